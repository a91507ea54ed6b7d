#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/lobby/story/FigureElement.h"
#include "src/lobby/story/StoryBo.h"
#include "src/lobby/story/StoryShaker.h"
#include "src/ui/BaseUI.h"

// A second player for the same stories: it types a dialog's content a character per period, once per
// frame, and runs each bracketed command when the typing reaches it.
class UIDialogPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Dialog/UIDialogPanel";
    static constexpr float DefaultSpeed = 0.05f;
    static constexpr const char* LabelSpeed = "speed";
    static constexpr const char* LabelTime = "time";
    static constexpr const char* LabelEmoji = "emoji";
    static constexpr const char* LabelSfx = "sfx";
    static constexpr const char* LabelShake = "shake";
    static constexpr const char* LabelChoose = "choose";
    static constexpr const char* LabelShakeStart = "shake:start";
    static constexpr const char* LabelShakeEnd = "shake:end";
    static constexpr const char* LabelColor = "color";
    static constexpr const char* LeftSign = "[";
    static constexpr const char* RightSign = "]";
    static constexpr const char* LabelSplitSign = ":";
    static constexpr float TopMaskHeight = 98;
    static constexpr float BottomMaskHeight = 174;
    static constexpr float ShakeStartTime = 100;

    Engine::Handle<Engine::GameObject> _dialogComp;
    Engine::Handle<Engine::UI::Text> _dialogTxt;
    Engine::Handle<Engine::UI::Text> _nameTxt;
    Engine::Handle<Engine::GameObject> _nameComp;
    Engine::Handle<FigureElement> _figure;
    Engine::Handle<Engine::UI::Button> _nextBtn;
    Engine::Handle<Engine::GameObject> _nextSign;
    Engine::Handle<Engine::UI::Button> _skipBtn;
    Engine::Handle<StoryShaker> _shakeFigure;
    Engine::Handle<StoryShaker> _shakeDialog;
    Engine::Handle<Engine::UI::Image> _bgImage;
    Engine::Handle<Engine::GameObject> _topMask;
    Engine::Handle<Engine::GameObject> _bottomMask;
    Engine::Handle<Engine::UI::CanvasGroup> _dialogCanvasGroup;
    Engine::Handle<Engine::UI::Image> _mask;

    void OnAwake() override;
    // [0] the story (std::shared_ptr<StoryBo>).
    void SetData(const UIArgs& args) override;
    void Update() override;
    void OnNext();
    void OnSkip();
    void OnEscape() override { OnSkip(); }
    void OnClose() override;

    bool Over() const { return _over; }
    bool Shaking() const { return _shakeTime > 0; }
    const std::string& BgName() const { return _bgName; }

    LV_FIELDS_DERIVED(UIDialogPanel, BaseUI, _dialogComp, _dialogTxt, _nameTxt, _nameComp, _figure, _nextBtn,
                      _nextSign, _skipBtn, _shakeFigure, _shakeDialog, _bgImage, _topMask, _bottomMask,
                      _dialogCanvasGroup, _mask)

private:
    // A step of the typing: one character, or one command.
    struct Step {
        std::string text;
        bool command = false;
    };

    Engine::Routine StartRoutine();
    Engine::Routine StartDialogRoutine(DialogBo* dialog);
    Engine::Routine FinishRoutine();
    void SetBg(const std::string& name, bool shown);
    void BuildSteps(const std::string& content);
    void TypeOne();
    void RunCommand(const std::string& text);
    void SetOver(bool over);
    void SetShaking(bool on);
    void OnChoiceClosed();
    void StopAll();

    std::string _dialogSourceText;
    std::string _dialogStringBuilder;
    int _curDialogIndex = 0;
    const Framework::Tables::TableDialog* _curDialog = nullptr;
    const Framework::Tables::TableRole* _curRole = nullptr;
    std::string _bgName;
    std::string _bgMusic;
    Engine::Handle<BaseUI> _choosePanel;
    Engine::Vector3 _topOriginLocalPos, _bottomOriginLocalPos, _hideTopOriginLocalPos,
        _hideBottomOriginLocalPos;
    bool _hasRecordMaskLocalPos = false;
    int _labelCharCount = 0;
    int _totalCharCount = 0;
    int _curIndex = -1;
    float _passedTime = 0, _pauseTime = 0, _shakeTime = 0, _curSpeed = DefaultSpeed;
    bool _inColorScope = false;
    bool _over = true;
    std::shared_ptr<StoryBo> _story;
    std::vector<Step> _steps;
    bool m_finishing = false;
    bool m_figureWasShown = false, m_dialogWasShown = false;
    Engine::Tween m_fade;
};
