/*
 * Plays a story dialog by dialog, with typed text, figures, sounds, choices and a change of
 * background. SetData resets the panel and starts StartRoutine, which slides the bars in and hands
 * the first dialog to StartDialogRoutine. That one splits the text into steps, and Update then
 * types them at the current speed. At the end of the steps the next button, or a closed choice
 * panel, leads through OnNext to the following dialog or to FinishRoutine, which closes the panel.
 * `_over` keeps Update still between dialogs, and `m_finishing` keeps the ending from being
 * started twice.
 */
#include "src/lobby/story/UIDialogPanel.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/LobbyPanels.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/story/StorySound.h"
#include "src/lobby/story/TextTween.h"
#include "src/lobby/story/UISimpleChoose.h"
#include "src/lobby/story/UIStoryPanel.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(UIDialogPanel)

namespace {
constexpr float kBarTime = 0.2f;
constexpr float kVeilTime = 0.5f;
constexpr float kFinishTime = 0.27f;
// TypeOne steps back over this many bytes to write inside the colour tag that was opened last.
constexpr size_t kColorCloseLength = 8; // "</color>"
} // namespace

void UIDialogPanel::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = _nextBtn.Get()) b->OnClick().AddListener({this, &UIDialogPanel::OnNext});
    if (auto* b = _skipBtn.Get()) b->OnClick().AddListener({this, &UIDialogPanel::OnSkip});
    if (auto* g = _dialogCanvasGroup.Get()) g->SetAlpha(0);
    if (auto* s = _nextSign.Get()) s->SetActive(false);
    if (auto* b = _nextBtn.Get()) b->SetInteractable(false);
}

void UIDialogPanel::SetData(const UIArgs& args) {
    // Comes first, so that a routine or tween left from an earlier use cannot touch the new story.
    // It also sets `_over`, which keeps Update idle until the first dialog is ready.
    StopAll();
    m_finishing = false;
    if (FigureElement* f = _figure.Get()) f->Reset();
    if (auto* t = _dialogTxt.Get()) t->SetText("");
    if (auto* t = _nameTxt.Get()) t->SetText("");
    // The panel is kept for its next use: it starts from its closed look.
    if (auto* s = _nextSign.Get()) s->SetActive(false);
    if (auto* b = _nextBtn.Get()) b->SetInteractable(false);
    if (auto* d = _dialogComp.Get()) d->SetActive(true);
    if (auto* m = _mask.Get()) m->gameObject()->SetActive(false);
    // No arguments or one of another type leave the story empty; StartRoutine then logs a warning
    // and goes straight to the finish.
    const auto* story = args.empty() ? nullptr : std::any_cast<std::shared_ptr<StoryBo>>(&args.front());
    _story = story ? *story : nullptr;
    StartCoroutine(StartRoutine());
}

void UIDialogPanel::SetBg(const std::string& name, bool shown) {
    UIStoryPanel::ShowBackground(_bgImage.Get(), _bgName, name, shown);
}

Engine::Routine UIDialogPanel::StartRoutine() {
    // The routines carry this raw pointer across their waits, while the panel's shared pointer
    // keeps the story alive. OnClose therefore stops them before it lets go of the story.
    DialogBo* first = _story ? _story->GetCurrentDialog() : nullptr;
    if (!first) {
        Engine::Log::Warning(_story ? "story " + _story->StoryId + " has no dialogs"
                                    : "dialog panel opened without a story");
        StartCoroutine(FinishRoutine());
        co_return;
    }
    SetBg(first->Meta()->Bg.value_or(""), false);
    if (FigureElement* f = _figure.Get()) f->SetActive(false);
    if (auto* p = _nameComp.Get()) p->SetActive(false);
    co_await Engine::NextFrame{};
    auto* top = _topMask.Get();
    auto* bottom = _bottomMask.Get();
    // Recorded only at the first opening. FinishRoutine leaves the bars at their hidden places, so
    // reading them again at a later opening would take those for the resting places.
    if (!_hasRecordMaskLocalPos) {
        _hasRecordMaskLocalPos = true;
        if (top) _topOriginLocalPos = top->transform()->LocalPosition();
        if (bottom) _bottomOriginLocalPos = bottom->transform()->LocalPosition();
        _hideTopOriginLocalPos = _topOriginLocalPos + Engine::Vector3{0, TopMaskHeight, 0};
        _hideBottomOriginLocalPos = _bottomOriginLocalPos - Engine::Vector3{0, BottomMaskHeight, 0};
    }
    if (auto* g = _dialogCanvasGroup.Get()) g->SetAlpha(0);
    if (top) {
        top->transform()->SetLocalPosition(_hideTopOriginLocalPos);
        Engine::DOLocalMoveY(top->transform(), _topOriginLocalPos.y, kBarTime).SetLink(gameObject());
    }
    if (bottom) {
        bottom->transform()->SetLocalPosition(_hideBottomOriginLocalPos);
        Engine::DOLocalMoveY(bottom->transform(), _bottomOriginLocalPos.y, kBarTime).SetLink(gameObject());
    }
    const bool picture = !_bgName.empty() && _bgName != "home" && _bgName != "Dark";
    if (auto* bg = _bgImage.Get(); bg && picture) Engine::DOFade(bg, 1.0f, kBarTime).SetLink(gameObject());
    // The bars take the first 0.2 seconds and the text box the next 0.2, so the first dialog
    // starts about 0.4 seconds after the bars begin to move.
    co_await Engine::WaitForSeconds(kBarTime);
    if (auto* g = _dialogCanvasGroup.Get()) Engine::DOFade(g, 1.0f, kBarTime).SetLink(gameObject());
    co_await Engine::WaitForSeconds(kBarTime);
    StartCoroutine(StartDialogRoutine(first));
}

// Update types nothing while this waits, because `_over` is still true from StopAll or OnNext and
// is cleared only near the end.
Engine::Routine UIDialogPanel::StartDialogRoutine(DialogBo* dialog) {
    if (auto* s = _nextSign.Get()) s->SetActive(false);
    if (auto* b = _nextBtn.Get()) b->SetInteractable(false);
    _curDialog = dialog->Meta();
    const std::string roleId = _curDialog->RoleId.value_or("");
    _curRole = roleId.empty() ? nullptr : Table::Role.Get(roleId);
    _dialogStringBuilder.clear();
    if (auto* t = _dialogTxt.Get()) t->SetText("");
    const std::string music = _curDialog->BgMusic.value_or("");
    // Music is touched only when the name changes, so dialogs in a row with the same music play on
    // without a restart. A row without music stops it.
    if (music != _bgMusic) {
        _bgMusic = music;
        if (music.empty())
            StorySound::StopMusic();
        else
            StorySound::PlayMusic("Audio/DialogMusic/" + music);
    }
    const std::string bgName = _curDialog->Bg.value_or("");
    // A change of background takes a second before the text starts: half a second for the veil to
    // darken and half a second for it to clear. Dialogs with the same background skip both waits.
    if (bgName != _bgName) {
        if (auto* m = _mask.Get()) {
            m->gameObject()->SetActive(true);
            m->SetColor({0, 0, 0, 0});
            Engine::DOFade(m, 1.0f, kVeilTime).SetLink(gameObject());
        }
        SetBg(bgName, true);
        co_await Engine::WaitForSeconds(kVeilTime);
        if (auto* m = _mask.Get()) Engine::DOFade(m, 0.0f, kVeilTime).SetLink(gameObject());
        co_await Engine::WaitForSeconds(kVeilTime);
        if (auto* m = _mask.Get()) m->gameObject()->SetActive(false);
    }
    std::string content = dialog->Content();
    if (dialog->IsAnswer()) {
        std::optional<int> answer = _story ? _story->GetAnswer(dialog->QuestionId()) : std::nullopt;
        const std::vector<std::string> variants = DialogBo::AnswerVariants(content, dialog->QuestionId());
        if (!answer || *answer < 0 || static_cast<size_t>(*answer) >= variants.size()) {
            Engine::Log::Error("question|" + dialog->QuestionId() +
                               " has no answer with a variant; variant 0 plays at dialog|" + dialog->Id());
            answer = 0;
        }
        content = variants[static_cast<size_t>(*answer)];
    }
    _dialogSourceText = content;
    BuildSteps(content);
    // TypeOne moves the index before it reads, so -1 makes step 0 the first one typed.
    _curIndex = -1;
    _passedTime = _pauseTime = _shakeTime = 0;
    _labelCharCount = 0;
    _curSpeed = DefaultSpeed;
    _inColorScope = false;
    // Lets Update start typing. Nothing below waits, so the name plate and the figure are set as
    // well before the next frame.
    _over = false;
    std::string plate = _curRole ? _curRole->Name.value_or("") : "";
    if (roleId == UIStoryPanel::PlayerRoleId) plate = UIStoryPanel::PlayerName;
    if (auto* t = _nameTxt.Get()) t->SetText(plate);
    if (auto* p = _nameComp.Get()) p->SetActive(!plate.empty());
    if (roleId == UIStoryPanel::PlayerRoleId || roleId.empty())
        if (FigureElement* f = _figure.Get()) f->SetActive(false);
}

// Cuts the text into steps that each cost one typing period, whether a character or a whole
// command: "Hi[[x]]!" becomes four steps, "H", "i", the command "x" and "!".
void UIDialogPanel::BuildSteps(const std::string& content) {
    _steps.clear();
    const std::string nickname = UIStoryPanel::SafeNickname(UserLogic::Inst()->User.NickName());
    size_t i = 0;
    while (i < content.size()) {
        if (content.compare(i, 2, "[[") == 0) {
            const size_t close = content.find("]]", i + 2);
            if (close != std::string::npos) {
                _steps.push_back({content.substr(i + 2, close - i - 2), true});
                i = close + 2;
                continue;
            }
            // An unclosed "[[" is typed as it stands.
        }
        if (content.compare(i, std::string_view(UIStoryPanel::PlayerNameToken).size(),
                            UIStoryPanel::PlayerNameToken) == 0) {
            // The nickname goes in as plain characters after the search for commands, so brackets
            // in a name are typed and never run as a command.
            for (std::string_view c : TextTween::Characters(nickname))
                _steps.push_back({std::string(c), false});
            i += std::string_view(UIStoryPanel::PlayerNameToken).size();
            continue;
        }
        // Four bytes hold the longest UTF-8 character, so there is no need to split the whole rest
        // of the text for each step. Only the first piece is used; the window may cut through a
        // later character.
        const std::vector<std::string_view> one =
            TextTween::Characters(std::string_view(content).substr(i, 4));
        _steps.push_back({std::string(one.front()), false});
        i += one.front().size();
    }
    _totalCharCount = static_cast<int>(_steps.size());
}

void UIDialogPanel::Update() {
    if (_over) return;
    const float dt = Engine::Time::DeltaTime();
    // Counted down ahead of the pause check, so a shake ends on time even while the typing is
    // paused.
    if (_shakeTime > 0) {
        _shakeTime -= dt;
        if (_shakeTime <= 0) {
            _shakeTime = 0;
            SetShaking(false);
        }
    }
    // Passed time does not grow during a pause, so the text does not catch up in a burst
    // afterwards. Typing resumes in the frame after the one in which the pause runs out.
    if (_pauseTime > 0) {
        _pauseTime -= dt;
        return;
    }
    _passedTime += dt;
    // Each step costs a period; at most the steps that are left, so nothing loops within a frame.
    for (int left = _totalCharCount + 1; left > 0 && !_over && _pauseTime <= 0 && _passedTime >= _curSpeed;
         --left) {
        // Only one period is taken off and the rest carries over: with a period of 0.05 seconds, a
        // frame of 0.12 seconds runs two steps and keeps 0.02. A command that sets a pause or ends
        // the dialog stops the loop at once.
        _passedTime -= _curSpeed;
        TypeOne();
    }
}

void UIDialogPanel::TypeOne() {
    ++_curIndex;
    // Going one step past the last one ends the dialog. Only here does the next button become
    // usable, so a dialog cannot be left by it halfway through its text.
    if (_curIndex >= static_cast<int>(_steps.size())) {
        if (auto* s = _nextSign.Get()) s->SetActive(true);
        if (auto* b = _nextBtn.Get()) b->SetInteractable(true);
        SetOver(true);
        return;
    }
    const Step& step = _steps[static_cast<size_t>(_curIndex)];
    if (step.command) {
        ++_labelCharCount;
        RunCommand(step.text);
        return;
    }
    // The closing tag is already in the text, so a new character goes in front of it.
    // "<color=red></color>" is 19 bytes long, and inserting "A" at 19 - 8 = 11 gives
    // "<color=red>A</color>".
    if (_inColorScope && _dialogStringBuilder.size() >= kColorCloseLength)
        _dialogStringBuilder.insert(_dialogStringBuilder.size() - kColorCloseLength, step.text);
    else
        _dialogStringBuilder += step.text;
    if (auto* t = _dialogTxt.Get()) t->SetText(_dialogStringBuilder);
    const std::string sound = _curRole && _curRole->Sound && !_curRole->Sound->empty()
                                  ? *_curRole->Sound
                                  : UIStoryPanel::DefaultTypingSound;
    StorySound::Play("Audio/Sound/" + sound);
}

void UIDialogPanel::RunCommand(const std::string& text) {
    const std::string id = _curDialog && _curDialog->Id ? *_curDialog->Id : "";
    // The faulty command is logged and passed over; the typing goes on with the next step.
    if (text.find(':') == std::string::npos) {
        Engine::Log::Error("script error|command without \":\"|" + text + " at dialog|" + id);
        return;
    }
    const DialogCommandBo command = DialogCommandBo::Parse(id, text);
    const std::string& type = command.Type();
    const std::string roleId = _curDialog ? _curDialog->RoleId.value_or("") : "";
    const std::string position = _curDialog ? _curDialog->Position.value_or("") : "";
    // The value counts steps per second and is turned into a period: 20 gives 0.05 seconds. It
    // lasts until the next speed command or the next dialog, which starts from DefaultSpeed again.
    if (type == LabelSpeed) {
        _curSpeed = static_cast<float>(1.0 / DialogCommandBo::ToNumber(command.Value()));
    } else if (type == LabelTime) {
        _pauseTime = static_cast<float>(DialogCommandBo::ToNumber(command.Value()));
    } else if (type == LabelEmoji) {
        const bool withRole = !command.Extra().empty();
        if (FigureElement* f = _figure.Get())
            StartCoroutine(f->AnimChangeEmoji(withRole ? command.Value() : roleId,
                                              withRole ? command.Extra() : command.Value(), position));
    } else if (type == LabelShake) {
        // "start" shakes for ShakeStartTime, a positive number shakes for that many seconds, and
        // "end" stops at once. Any other value changes nothing.
        if (command.Value() == "start") {
            _shakeTime = ShakeStartTime;
            SetShaking(true);
        } else if (command.Value() == "end") {
            _shakeTime = 0;
            SetShaking(false);
        } else if (const double s = DialogCommandBo::ToNumber(command.Value()); s > 0) {
            _shakeTime = static_cast<float>(s);
            SetShaking(true);
        }
    } else if (type == LabelSfx && !command.Value().empty()) {
        StorySound::Play("Audio/DialogSound/" + command.Value());
    } else if (type == LabelChoose) {
        // The choice panel takes the same command record as in the story panel: Q and the options.
        if (!command.IsValidChoice()) {
            Engine::Log::Error("choice without a question id or options at dialog|" + id);
            return;
        }
        // Both states are read before anything is hidden, because OnChoiceClosed restores exactly
        // these.
        if (FigureElement* f = _figure.Get()) m_figureWasShown = f->IsActive();
        if (auto* d = _dialogComp.Get()) m_dialogWasShown = d->ActiveSelf();
        if (FigureElement* f = _figure.Get()) f->SetActive(false);
        if (auto* d = _dialogComp.Get()) d->SetActive(false);
        // Stops the typing for good in this dialog: once the choice closes the story moves on, so
        // steps that follow the choice command are not typed.
        SetOver(true);
        BaseUI* panel =
            LobbyPanels::Open(UISimpleChoose::Path, true, UIArgs{std::any(_story), std::any(command)});
        // Without a panel there is no close event to wait for, so the handler is called directly
        // and the story goes on without an answer.
        if (!panel) {
            OnChoiceClosed();
            return;
        }
        _choosePanel = panel;
        panel->OnCloseLister.Add({this, &UIDialogPanel::OnChoiceClosed});
    } else if (type == LabelColor) {
        if (command.Value() == "end") {
            // Nothing needs to be written: the closing tag already stands at the end, and later
            // characters are simply appended behind it.
            _inColorScope = false;
        } else if (DialogBo::IsMarkupColor(command.Value())) {
            // Opened and closed in one go, so the text shown after each step has matching tags.
            _dialogStringBuilder += "<color=" + command.Value() + "></color>";
            _inColorScope = true;
        } else {
            _inColorScope = false;
        }
    }
}

void UIDialogPanel::SetOver(bool over) {
    _over = over;
    // Update returns early once `_over` is set and no longer counts the shake down, so the shake
    // has to be ended here.
    if (over) {
        _shakeTime = 0;
        SetShaking(false);
    }
}

void UIDialogPanel::SetShaking(bool on) {
    if (auto* s = _shakeFigure.Get()) s->SetEnabled(on);
    if (auto* s = _shakeDialog.Get()) s->SetEnabled(on);
}

void UIDialogPanel::OnChoiceClosed() {
    if (BaseUI* panel = _choosePanel.Get())
        panel->OnCloseLister.Remove({this, &UIDialogPanel::OnChoiceClosed});
    _choosePanel = nullptr;
    if (m_finishing) return;
    if (FigureElement* f = _figure.Get()) f->SetActive(m_figureWasShown);
    if (auto* d = _dialogComp.Get()) d->SetActive(m_dialogWasShown);
    OnNext();
}

void UIDialogPanel::OnNext() {
    // Also reached from OnChoiceClosed, not just from the button. After OnClose both conditions
    // hold, so a late call does nothing.
    if (m_finishing || !_story) return;
    SetOver(true);
    DialogBo* next = _story->GoNextDialog();
    if (next) {
        ++_curDialogIndex;
        StartCoroutine(StartDialogRoutine(next));
        return;
    }
    StartCoroutine(FinishRoutine());
}

void UIDialogPanel::OnSkip() {
    if (m_finishing) return;
    // Ends the intro, a running veil or the typing, whichever is under way. It has to come before
    // FinishRoutine is started, as it would stop that routine too.
    StopAll();
    StartCoroutine(FinishRoutine());
}

Engine::Routine UIDialogPanel::FinishRoutine() {
    if (m_finishing) co_return;
    // Set before the first wait, so that a next, a skip or a closed choice during the ending
    // cannot move the story on or start a second ending.
    m_finishing = true;
    SetOver(true);
    if (BaseUI* panel = _choosePanel.Get()) {
        // The listener goes first, so closing the choice panel from here does not come back into
        // OnChoiceClosed.
        panel->OnCloseLister.Remove({this, &UIDialogPanel::OnChoiceClosed});
        panel->Close(true);
    }
    _choosePanel = nullptr;
    if (FigureElement* f = _figure.Get()) f->Hide(kFinishTime);
    if (auto* t = _dialogTxt.Get()) t->SetText("");
    co_await Engine::WaitForSeconds(kFinishTime);
    if (auto* g = _dialogCanvasGroup.Get()) Engine::DOFade(g, 0.0f, 0.1f).SetLink(gameObject());
    // A story without dialogs finishes before any positions are recorded, and the bars then stay
    // where they are.
    if (_hasRecordMaskLocalPos) {
        if (auto* top = _topMask.Get())
            Engine::DOLocalMoveY(top->transform(), _hideTopOriginLocalPos.y, kBarTime).SetLink(gameObject());
        if (auto* bottom = _bottomMask.Get())
            Engine::DOLocalMoveY(bottom->transform(), _hideBottomOriginLocalPos.y, kBarTime)
                .SetLink(gameObject());
    }
    // Long enough for the 0.2 second slide of the bars and the 0.1 second fade of the text box.
    // With the wait for the figure the ending takes about 0.54 seconds.
    co_await Engine::WaitForSeconds(kFinishTime);
    Close(false);
}

void UIDialogPanel::StopAll() {
    StopAllCoroutines();
    // The panel's fades and slides are linked to this object, which is what lets one call end them
    // together.
    Engine::Tween::Kill(gameObject());
    SetOver(true);
}

void UIDialogPanel::OnClose() {
    StopAll();
    // A choice panel that is still open is left open here but no longer reports back to this
    // panel.
    if (BaseUI* panel = _choosePanel.Get())
        panel->OnCloseLister.Remove({this, &UIDialogPanel::OnChoiceClosed});
    _choosePanel = nullptr;
    // Stays set while the panel is closed and is cleared by the next SetData.
    m_finishing = true;
    // Forgotten together with stopping the music; otherwise a next story with the same music would
    // see no change and start in silence.
    _bgMusic.clear();
    StorySound::StopMusic();
    _story.reset();
    _curDialog = nullptr;
    _curRole = nullptr;
}
