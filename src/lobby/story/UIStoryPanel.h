#pragma once
#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/lobby/story/FigureElement.h"
#include "src/lobby/story/StoryBo.h"
#include "src/lobby/story/StoryShaker.h"
#include "src/lobby/story/TextTween.h"
#include "src/ui/BaseUI.h"

// Plays one story as a visual novel: background picture or veil, letter-box bars, the speaker's
// figure and name plate, and each dialog's sections typed one after another with their pauses,
// sounds, shakes, colours and choices. Whoever opened the panel records the story when it closes.
class UIStoryPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Dialog/UIStoryPanel";
    static constexpr float TopMaskHeight = 98;
    static constexpr float BottomMaskHeight = 174;
    static constexpr float DialogFadeOut = 0.1f;
    static constexpr float FinishDelay = 0.27f;
    static constexpr const char* PlayerRoleId = "player";
    static constexpr const char* PlayerName = "我";
    static constexpr const char* PlayerNameToken = "player_name";
    static constexpr const char* DefaultTypingSound = "sfx_da";

    Engine::Handle<Engine::GameObject> _dialogComp;
    Engine::Handle<Engine::UI::Text> _phoneText;
    Engine::Handle<Engine::UI::Text> _iPadText;
    Engine::Handle<Engine::UI::Text> _nameTxt;
    Engine::Handle<Engine::GameObject> _nameComp;
    Engine::Handle<FigureElement> _figure;
    Engine::Handle<Engine::UI::Button> _nextBtn;
    Engine::Handle<Engine::GameObject> _nextSign;
    Engine::Handle<Engine::UI::Button> _skipBtn;
    Engine::Handle<StoryShaker> _shakeFigure;
    Engine::Handle<StoryShaker> _shakeDialog;
    Engine::Handle<Engine::GameObject> _topMask;
    Engine::Handle<Engine::GameObject> _bottomMask;
    Engine::Handle<Engine::UI::Image> _mask;
    Engine::Handle<Engine::UI::CanvasGroup> _dialogCanvasGroup;
    Engine::Handle<Engine::UI::Image> _bgImage;

    void OnAwake() override;
    // [0] the story (std::shared_ptr<StoryBo>).
    void SetData(const UIArgs& args) override;
    void OnNext();
    void OnSkip();
    // The back key skips the story.
    void OnEscape() override { OnSkip(); }
    void OnClose() override;

    const std::shared_ptr<StoryBo>& Story() const { return _story; }
    bool Finishing() const { return m_finishing; }
    const std::string& BgName() const { return _bgName; }
    Engine::UI::Text* DialogText() const { return _dialogTxt.Get(); }
    // The nickname as the text shows it: markup brackets become their full-width forms.
    static std::string SafeNickname(const std::string& nickname);
    // Shows a dialog's background on `bg`: "", "home" and "Dark" are veils (no picture), any other name
    // a picture from the dialog backgrounds, loaded only when it differs from `current`, which is updated.
    static void ShowBackground(Engine::UI::Image* bg, std::string& current, const std::string& name, bool shown);
    // Characters of a text (UTF-8 code points).
    static size_t CharacterCount(const std::string& text);

    LV_FIELDS_DERIVED(UIStoryPanel, BaseUI, _dialogComp, _phoneText, _iPadText, _nameTxt, _nameComp, _figure,
                      _nextBtn, _nextSign, _skipBtn, _shakeFigure, _shakeDialog, _topMask, _bottomMask, _mask,
                      _dialogCanvasGroup, _bgImage)

private:
    void CalcMaskPos();
    void ShowMask(Engine::Sequence& seq, float seconds);
    void HideMask(float seconds);
    void StartStory();
    void SetBg(const std::string& name, bool shown);
    bool BgIsPicture() const;
    void StartDialog(DialogBo* dialog, bool first);
    void ExecuteSection(size_t index);
    void EndDialogWithArrow();
    void PlayTypingSound();
    void OpenChoice(const DialogCommandBo& command);
    void OnChoiceClosed();
    void FinishDialog();
    void FinishStory();
    void KillSequences();
    void SetShaking(bool on);
    void Reset();

    Engine::Handle<Engine::UI::Text> _dialogTxt;
    std::shared_ptr<StoryBo> _story;
    DialogBo* _dialog = nullptr;
    std::string _bgName;
    std::string _bgMusic;
    Engine::AudioSource _dialogAudioSource;
    Engine::Handle<BaseUI> _choosePanel;
    bool _calcMaskPosDone = false;
    Engine::Vector3 _hideTopMaskLocalPos, _hideBottomMaskLocalPos, _showTopMaskLocalPos,
        _showBottomMaskLocalPos;
    Engine::Handle<TextTween> _textTween;
    Engine::Sequence _dialogTween;
    Engine::Sequence m_openSeq;
    Engine::Sequence m_finishSeq;
    Engine::Tween m_shakeTimer;
    bool m_finishing = false;
    bool m_figureWasShown = false;
    bool m_dialogWasShown = false;
};
