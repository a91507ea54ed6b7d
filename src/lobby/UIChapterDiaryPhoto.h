#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/ui/BaseUI.h"

// One diary photo full size.
class UIChapterDiaryPhoto : public BaseUI {
public:
    Engine::Handle<Engine::UI::Button> _closeButton;
    Engine::Handle<Engine::UI::Image> _photo;

    void OnAwake() override;
    // Arguments: the photo (std::shared_ptr<Engine::Sprite>); anything else shows none.
    void SetData(const UIArgs& args) override;

private:
    void PressClose() { Close(false); }
};
