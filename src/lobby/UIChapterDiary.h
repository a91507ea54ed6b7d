#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/storage/ChapterBo.h"
#include "src/ui/BaseUI.h"

// The diary of a rewarded chapter: its text and two photos; a photo pressed opens full size.
class UIChapterDiary : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/UILobby/UIChapterDiary";
    static constexpr const char* PhotoPath = "Prefab/GameUI/UILobby/UIChapterDiaryPhoto";

    Engine::Handle<Engine::UI::Button> _closeButton;
    Engine::Handle<Engine::UI::Button> _photo1Button;
    Engine::Handle<Engine::UI::Button> _photo2Button;
    Engine::Handle<Engine::UI::Image> _photo1;
    Engine::Handle<Engine::UI::Image> _photo2;
    Engine::Handle<Engine::UI::Text> _text;

    void OnAwake() override;
    // Arguments: the chapter (std::shared_ptr<ChapterBo>); without one the panel stays empty.
    void SetData(const UIArgs& args) override;
    void OnClose() override { _chapter.reset(); }

private:
    void PressClose() { Close(false); }
    void OpenPhoto1() { OpenPhoto(1); }
    void OpenPhoto2() { OpenPhoto(2); }
    void OpenPhoto(int index);
    std::shared_ptr<ChapterBo> _chapter;
};
