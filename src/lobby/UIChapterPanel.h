#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

// The chapter list: one entry per chapter of the story, in chapter order, in a live copy of the
// panel's hidden scroll view (made afresh on every opening, gone on close).
class UIChapterPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/UILobby/UIChapterPanel";

    Engine::Handle<Engine::UI::Button> _closeButton;
    Engine::Handle<Engine::GameObject> _scrollTemplate;
    Engine::Handle<Engine::GameObject> _scrollRoot;
    Engine::Handle<Engine::GameObject> _scrollPanel;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnClose() override;

private:
    void PressClose() { Close(false); }
    void DropList();
};
