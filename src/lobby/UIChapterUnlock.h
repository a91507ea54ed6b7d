#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/storage/ChapterBo.h"
#include "src/ui/BaseUI.h"

// The poster of the next chapter with its unlock button. Unlocking moves the game on to that chapter
// once per opening, however often the button is pressed; on reaching chapter 2 a player who never
// chose a name is asked for one.
class UIChapterUnlock : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/UILobby/UIChapterUnlock";
    static constexpr const char* ChangeNamePanelPath = "Prefab/GameUI/Panel/UIChangeNamePanel";
    static constexpr const char* DefaultNickname = "玩家";
    static constexpr int UnlockSound = 200025;

    Engine::Handle<Engine::UI::Button> _unlockButton;
    Engine::Handle<Engine::UI::Image> _storyImage;
    Engine::Handle<Engine::UI::Text> _nameText;
    Engine::Handle<Engine::GameObject> _lockImage;
    Engine::Handle<Engine::UI::Button> _closeButton;

    void OnAwake() override;
    // Arguments: the next chapter (std::shared_ptr<ChapterBo>); without one the poster stays empty.
    void SetData(const UIArgs& args) override;
    void OnClose() override { _chapter.reset(); }

    void OnUnlock();
    // Whether a player with that name is asked for one on reaching chapter 2.
    static bool AsksForName(const std::string& nickname);

private:
    void PressClose() { Close(false); }
    std::shared_ptr<ChapterBo> _chapter;
    bool _unlocking = false;
};
