#include "src/lobby/story/UIStoryPanel.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/GameConfig.h"
#include "src/lobby/LobbyPanels.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/story/StorySound.h"
#include "src/lobby/story/UISimpleChoose.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(UIStoryPanel)

namespace {

constexpr float kBarTime = 0.2f;
constexpr float kVeilTime = 0.5f;
const char* const kBgFolder = "Texture/DialogBg/";
const char* const kMusicFolder = "Audio/DialogMusic/";
const char* const kSoundFolder = "Audio/DialogSound/";
const char* const kTypingFolder = "Audio/Sound/";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void SetAlpha(Engine::UI::Graphic* g, Engine::Color c, float alpha) {
    if (!g) return;
    c.a = alpha;
    g->SetColor(c);
}

} // namespace

std::string UIStoryPanel::SafeNickname(const std::string& nickname) {
    std::string safe = nickname;
    ReplaceAll(safe, "<", "＜");
    ReplaceAll(safe, ">", "＞");
    return safe;
}

size_t UIStoryPanel::CharacterCount(const std::string& text) {
    return TextTween::Characters(text).size();
}

void UIStoryPanel::OnAwake() {
    PanelText::Localise(gameObject());
    const bool tablet = GameConfig::IsIpad();
    _dialogTxt = tablet && _iPadText.Get() ? _iPadText : _phoneText;
    for (Engine::UI::Text* t : {_phoneText.Get(), _iPadText.Get()})
        if (t) t->gameObject()->SetActive(t == _dialogTxt.Get());
    if (Engine::UI::Text* t = _dialogTxt.Get()) {
        TextTween* tween = t->gameObject()->GetComponent<TextTween>();
        if (!tween) tween = t->gameObject()->AddComponent<TextTween>();
        tween->_text = t;
        _textTween = tween;
    }
    if (auto* b = _nextBtn.Get()) b->OnClick().AddListener({this, &UIStoryPanel::OnNext});
    if (auto* b = _skipBtn.Get()) b->OnClick().AddListener({this, &UIStoryPanel::OnSkip});
    Reset();
}

void UIStoryPanel::SetData(const UIArgs& args) {
    const auto* story = args.empty() ? nullptr : std::any_cast<std::shared_ptr<StoryBo>>(&args.front());
    // The panel is kept for its next use: nothing of the last story may stay pointed at.
    _dialog = nullptr;
    _story = story ? *story : nullptr;
    m_finishing = false;
    KillSequences();
    m_openSeq = Engine::Tween::NewSequence();
    m_openSeq.SetLink(gameObject());
    Engine::Handle<UIStoryPanel> self(this);
    if (!_calcMaskPosDone) {
        m_openSeq.AppendInterval(0.02f);
        m_openSeq.AppendCallback([self] {
            if (UIStoryPanel* me = self.Get()) me->CalcMaskPos();
        });
    }
    m_openSeq.AppendCallback([self] {
        if (UIStoryPanel* me = self.Get()) me->StartStory();
    });
}

void UIStoryPanel::CalcMaskPos() {
    if (_calcMaskPosDone) return;
    _calcMaskPosDone = true;
    if (auto* top = _topMask.Get()) _hideTopMaskLocalPos = top->transform()->LocalPosition();
    if (auto* bottom = _bottomMask.Get()) _hideBottomMaskLocalPos = bottom->transform()->LocalPosition();
    _showTopMaskLocalPos = {0, _hideTopMaskLocalPos.y - TopMaskHeight, _hideTopMaskLocalPos.z};
    _showBottomMaskLocalPos = {0, _hideBottomMaskLocalPos.y + BottomMaskHeight, _hideBottomMaskLocalPos.z};
}

void UIStoryPanel::ShowMask(Engine::Sequence& seq, float seconds) {
    auto* top = _topMask.Get();
    auto* bottom = _bottomMask.Get();
    if (top) seq.Append(Engine::DOLocalMoveY(top->transform(), _showTopMaskLocalPos.y, seconds));
    if (bottom) seq.Join(Engine::DOLocalMoveY(bottom->transform(), _showBottomMaskLocalPos.y, seconds));
}

void UIStoryPanel::HideMask(float seconds) {
    auto* top = _topMask.Get();
    auto* bottom = _bottomMask.Get();
    if (seconds <= 0 || !_calcMaskPosDone) {
        if (!_calcMaskPosDone) return;
        if (top) top->transform()->SetLocalPosition(_hideTopMaskLocalPos);
        if (bottom) bottom->transform()->SetLocalPosition(_hideBottomMaskLocalPos);
        return;
    }
    if (top) m_finishSeq.Join(Engine::DOLocalMoveY(top->transform(), _hideTopMaskLocalPos.y, seconds));
    if (bottom)
        m_finishSeq.Join(Engine::DOLocalMoveY(bottom->transform(), _hideBottomMaskLocalPos.y, seconds));
}

void UIStoryPanel::StartStory() {
    Engine::Log::Info("StartStory!");
    DialogBo* first = _story ? _story->GetCurrentDialog() : nullptr;
    if (!first) {
        // Nothing to play: the panel finishes, so whoever opened it goes on.
        Engine::Log::Warning(_story ? "story " + _story->StoryId + " has no dialogs"
                                    : "story panel opened without a story");
        FinishStory();
        return;
    }
    SetBg(first->Meta()->Bg.value_or(""), false);
    m_openSeq = Engine::Tween::NewSequence();
    m_openSeq.SetLink(gameObject());
    ShowMask(m_openSeq, kBarTime);
    if (BgIsPicture())
        if (auto* bg = _bgImage.Get()) m_openSeq.Join(Engine::DOFade(bg, 1.0f, kBarTime));
    m_openSeq.AppendInterval(kBarTime);
    if (auto* g = _dialogCanvasGroup.Get()) m_openSeq.Append(Engine::DOFade(g, 1.0f, kBarTime));
    Engine::Handle<UIStoryPanel> self(this);
    m_openSeq.AppendCallback([self, first] {
        if (UIStoryPanel* me = self.Get()) me->StartDialog(first, true);
    });
}

bool UIStoryPanel::BgIsPicture() const {
    return !_bgName.empty() && _bgName != "home" && _bgName != "Dark";
}

void UIStoryPanel::SetBg(const std::string& name, bool shown) { ShowBackground(_bgImage.Get(), _bgName, name, shown); }

void UIStoryPanel::ShowBackground(Engine::UI::Image* bg, std::string& current, const std::string& name, bool shown) {
    if (name.empty() || name == "home" || name == "Dark") {
        current = name;
        if (bg) {
            bg->SetSprite(nullptr);
            bg->SetColor({0, 0, 0, name == "Dark" ? 1.0f : 0.6f});
        }
        return;
    }
    if (name == current) return;
    current = name;
    auto sprite = UIRes::Load<Engine::Sprite>(kBgFolder + name);
    if (!sprite) Engine::Log::Error("background not found|" + std::string(kBgFolder) + name);
    if (bg) {
        bg->SetSprite(std::move(sprite));
        bg->SetColor({1, 1, 1, shown ? 1.0f : 0.0f});
    }
}

void UIStoryPanel::StartDialog(DialogBo* dialog, bool first) {
    _dialog = dialog;
    const Framework::Tables::TableDialog* meta = dialog->Meta();
    const std::string bgName = meta->Bg.value_or("");
    const std::string music = meta->BgMusic.value_or("");
    const std::string roleId = meta->RoleId.value_or("");
    const Framework::Tables::TableRole* role = roleId.empty() ? nullptr : Table::Role.Get(roleId);

    _dialogTween.Kill();
    _dialogTween = Engine::Tween::NewSequence();
    _dialogTween.SetLink(gameObject());
    Engine::Handle<UIStoryPanel> self(this);
    if (!first && bgName != _bgName) {
        auto* mask = _mask.Get();
        _dialogTween.AppendCallback([self] {
            UIStoryPanel* me = self.Get();
            if (!me) return;
            Engine::Log::Info("Enter ChangeBg");
            if (auto* m = me->_mask.Get()) {
                m->gameObject()->SetActive(true);
                SetAlpha(m, m->Color(), 0);
            }
        });
        if (mask) _dialogTween.Append(Engine::DOFade(mask, 1.0f, kVeilTime));
        _dialogTween.AppendCallback([self, bgName] {
            if (UIStoryPanel* me = self.Get()) me->SetBg(bgName, true);
        });
        if (mask) _dialogTween.Append(Engine::DOFade(mask, 0.0f, kVeilTime));
        _dialogTween.AppendCallback([self] {
            UIStoryPanel* me = self.Get();
            if (!me) return;
            if (auto* m = me->_mask.Get()) m->gameObject()->SetActive(false);
            Engine::Log::Info("ChangeBg Done");
        });
    }

    if (music != _bgMusic) {
        _bgMusic = music;
        if (music.empty())
            StorySound::StopMusic();
        else
            StorySound::PlayMusic(kMusicFolder + music);
    }

    Engine::Log::Info(std::string("Set Speaker role|") + (role ? " " + role->Name.value_or("") : " null"));
    std::string plate = role ? role->Name.value_or("") : "";
    if (roleId == PlayerRoleId) plate = PlayerName;
    if (auto* t = _nameTxt.Get()) t->SetText(plate);
    if (auto* p = _nameComp.Get()) p->SetActive(!plate.empty());
    if (roleId == PlayerRoleId || roleId.empty())
        if (auto* f = _figure.Get()) f->SetActive(false);

    if (dialog->IsAnswer()) {
        std::optional<int> answer = _story ? _story->GetAnswer(dialog->QuestionId()) : std::nullopt;
        if (!answer) {
            Engine::Log::Error("question|" + dialog->QuestionId() +
                               " has no answer; variant 0 plays at dialog|" + dialog->Id());
            answer = 0;
        }
        dialog->ParseByAnswer(*answer);
    }
    if (dialog->Sections().empty()) {
        Engine::Log::Error("dialog without sections|" + dialog->Id());
        EndDialogWithArrow();
        return;
    }
    ExecuteSection(0);
}

void UIStoryPanel::EndDialogWithArrow() {
    Engine::Handle<UIStoryPanel> self(this);
    _dialogTween.AppendCallback([self] {
        UIStoryPanel* me = self.Get();
        if (!me) return;
        if (auto* s = me->_nextSign.Get()) s->SetActive(true);
        if (auto* b = me->_nextBtn.Get()) b->SetInteractable(true);
    });
}

void UIStoryPanel::ExecuteSection(size_t index) {
    DialogBo* dialog = _dialog;
    const DialogSectionBo* section = dialog ? dialog->GetSection(index) : nullptr;
    if (!section) {
        EndDialogWithArrow();
        return;
    }
    // The colour of this section only: the dialog's sections keep their own colours in the text.
    std::string color;
    const std::string roleId = dialog->Meta()->RoleId.value_or("");
    const std::string position = dialog->Meta()->Position.value_or("");
    Engine::Handle<UIStoryPanel> self(this);
    const DialogCommandBo* choice = nullptr;
    for (const DialogCommandBo& command : section->Commands()) {
        const std::string& type = command.Type();
        if (type == DialogCommandBo::LabelTime) {
            const float pause = static_cast<float>(DialogCommandBo::ToNumber(command.Value()));
            if (pause > 0) _dialogTween.AppendInterval(pause);
        } else if (type == DialogCommandBo::LabelEmoji) {
            const bool withRole = !command.Extra().empty();
            const std::string role = withRole ? command.Value() : roleId;
            const std::string emoji = withRole ? command.Extra() : command.Value();
            _dialogTween.AppendCallback([self, role, emoji, position] {
                UIStoryPanel* me = self.Get();
                if (!me) return;
                if (FigureElement* f = me->_figure.Get()) {
                    f->SetActive(true);
                    f->ShowFeature(role, emoji, position);
                }
            });
        } else if (type == DialogCommandBo::LabelSfx && !command.Value().empty()) {
            const std::string path = kSoundFolder + command.Value();
            _dialogTween.AppendCallback([self, path] {
                if (UIStoryPanel* me = self.Get()) me->_dialogAudioSource = StorySound::Play(path);
            });
        } else if (command.IsColor() && !command.Value().empty()) {
            color = command.Value();
        } else if (type == DialogCommandBo::LabelShake) {
            const std::string value = command.Value();
            const float seconds = static_cast<float>(DialogCommandBo::ToNumber(value));
            _dialogTween.AppendCallback([self, value, seconds] {
                UIStoryPanel* me = self.Get();
                if (!me) return;
                me->m_shakeTimer.Kill();
                if (value == "end") {
                    me->SetShaking(false);
                    return;
                }
                me->SetShaking(true);
                if (value == "start") return;
                me->m_shakeTimer = Engine::Tween::DelayedCall(seconds > 0 ? seconds : 0, [self] {
                    if (UIStoryPanel* p = self.Get()) p->SetShaking(false);
                });
                me->m_shakeTimer.SetLink(me->gameObject());
            });
        } else if (type == DialogCommandBo::LabelChoose) {
            if (!command.IsValidChoice()) {
                Engine::Log::Error("choice without a question id or options at dialog|" + dialog->Id());
                EndDialogWithArrow();
                return;
            }
            choice = &command;
            if (FigureElement* f = _figure.Get()) m_figureWasShown = f->IsActive();
            if (auto* d = _dialogComp.Get()) m_dialogWasShown = d->ActiveSelf();
            if (FigureElement* f = _figure.Get()) f->SetActive(false);
            if (auto* d = _dialogComp.Get()) d->SetActive(false);
            const DialogCommandBo copy = command;
            _dialogTween.AppendCallback([self, copy] {
                if (UIStoryPanel* me = self.Get()) me->OpenChoice(copy);
            });
            break;
        }
    }
    if (choice) return;
    if (section->RawContent == DialogSectionBo::ChooseText) {
        Engine::Log::Error("\"choose\" without a choice at dialog|" + dialog->Id());
        EndDialogWithArrow();
        return;
    }
    std::string text = section->RawContent;
    ReplaceAll(text, PlayerNameToken, SafeNickname(UserLogic::Inst()->User.NickName()));
    const float duration = static_cast<float>(CharacterCount(text)) / section->Speed;
    _dialogTween.AppendCallback([self, text, duration, color, index] {
        UIStoryPanel* me = self.Get();
        TextTween* tween = me ? me->_textTween.Get() : nullptr;
        if (!tween) return;
        if (me->_dialog) me->_dialog->Text().AppendText(text);
        tween->Play(
            text, duration, color,
            [self](int) {
                if (UIStoryPanel* p = self.Get()) p->PlayTypingSound();
            },
            [self, index] {
                UIStoryPanel* p = self.Get();
                if (!p || p->m_finishing) return;
                p->_dialogTween = Engine::Tween::NewSequence();
                p->_dialogTween.SetLink(p->gameObject());
                p->ExecuteSection(index + 1);
            });
    });
}

void UIStoryPanel::PlayTypingSound() {
    const FigureElement* f = _figure.Get();
    const Framework::Tables::TableRole* role = f ? f->Role() : nullptr;
    const std::string sound =
        role && role->Sound && !role->Sound->empty() ? *role->Sound : DefaultTypingSound;
    StorySound::Play(kTypingFolder + sound);
}

void UIStoryPanel::OpenChoice(const DialogCommandBo& command) {
    BaseUI* panel =
        LobbyPanels::Open(UISimpleChoose::Path, true, UIArgs{std::any(_story), std::any(command)});
    if (!panel) {
        Engine::Log::Error("the choice panel did not open; the story goes on");
        OnChoiceClosed();
        return;
    }
    _choosePanel = panel;
    panel->OnCloseLister.Add({this, &UIStoryPanel::OnChoiceClosed});
}

void UIStoryPanel::OnChoiceClosed() {
    if (BaseUI* panel = _choosePanel.Get())
        panel->OnCloseLister.Remove({this, &UIStoryPanel::OnChoiceClosed});
    _choosePanel = nullptr;
    if (m_finishing) return;
    if (FigureElement* f = _figure.Get()) f->SetActive(m_figureWasShown);
    if (auto* d = _dialogComp.Get()) d->SetActive(m_dialogWasShown);
    OnNext();
}

void UIStoryPanel::OnNext() {
    if (m_finishing || !_story) return;
    FinishDialog();
    DialogBo* next = _story->GoNextDialog();
    if (next) {
        Engine::Log::Info("OnNext Dialog, nextRoleId|" + next->Meta()->RoleId.value_or(""));
        StartDialog(next, false);
        return;
    }
    Engine::Log::Info("Finish Story");
    FinishStory();
}

void UIStoryPanel::SetShaking(bool on) {
    if (auto* s = _shakeFigure.Get()) s->SetEnabled(on);
    if (auto* s = _shakeDialog.Get()) s->SetEnabled(on);
}

void UIStoryPanel::FinishDialog() {
    if (_dialogAudioSource.IsValid()) StorySound::Stop(_dialogAudioSource);
    _dialogAudioSource = {};
    m_shakeTimer.Kill();
    SetShaking(false);
    if (_dialog)
        _dialog->Reset();
    else
        Engine::Log::Info("dialog is null");
    _dialogTween.Kill();
    if (TextTween* t = _textTween.Get()) t->Clear();
    if (auto* s = _nextSign.Get()) s->SetActive(false);
    if (auto* b = _nextBtn.Get()) b->SetInteractable(false);
    if (FigureElement* f = _figure.Get()) f->SetActive(false);
    if (auto* p = _nameComp.Get()) p->SetActive(false);
    if (auto* t = _dialogTxt.Get()) t->SetText("");
}

void UIStoryPanel::KillSequences() {
    m_openSeq.Kill();
    _dialogTween.Kill();
    m_finishSeq.Kill();
    m_shakeTimer.Kill();
    if (TextTween* t = _textTween.Get()) t->Clear();
}

void UIStoryPanel::FinishStory() {
    if (m_finishing) return;
    m_finishing = true;
    KillSequences();
    SetShaking(false);
    if (BaseUI* panel = _choosePanel.Get()) {
        panel->OnCloseLister.Remove({this, &UIStoryPanel::OnChoiceClosed});
        panel->Close(true);
    }
    _choosePanel = nullptr;
    if (auto* t = _dialogTxt.Get()) t->SetText("");
    m_finishSeq = Engine::Tween::NewSequence();
    m_finishSeq.SetLink(gameObject());
    if (auto* g = _dialogCanvasGroup.Get()) m_finishSeq.Join(Engine::DOFade(g, 0.0f, DialogFadeOut));
    HideMask(kBarTime);
    StorySound::StopMusic();
    _bgMusic.clear();
    Engine::Handle<UIStoryPanel> self(this);
    m_finishSeq.InsertCallback(FinishDelay, [self] {
        if (UIStoryPanel* me = self.Get()) me->Close(false);
    });
}

void UIStoryPanel::OnSkip() {
    if (m_finishing) return;
    Engine::Log::Info("SkipStory");
    FinishDialog();
    FinishStory();
}

void UIStoryPanel::OnClose() {
    // Closing by any way stops every step of the story, the opening included.
    m_openSeq.Kill();
    _dialogTween.Kill();
    m_shakeTimer.Kill();
    if (BaseUI* panel = _choosePanel.Get())
        panel->OnCloseLister.Remove({this, &UIStoryPanel::OnChoiceClosed});
    _choosePanel = nullptr;
    if (!m_finishing) StorySound::StopMusic();
    m_finishing = true;
    _dialog = nullptr;
    Reset();
}

void UIStoryPanel::Reset() {
    HideMask(0);
    if (auto* bg = _bgImage.Get()) bg->SetColor({1, 1, 1, 0});
    if (FigureElement* f = _figure.Get()) f->Reset();
    if (auto* p = _nameComp.Get()) p->SetActive(false);
    if (auto* g = _dialogCanvasGroup.Get()) g->SetAlpha(0.0f);
    if (auto* s = _nextSign.Get()) s->SetActive(false);
    if (auto* b = _nextBtn.Get()) b->SetInteractable(false);
    if (TextTween* t = _textTween.Get()) t->Clear();
    for (Engine::UI::Text* t : {_phoneText.Get(), _iPadText.Get()})
        if (t) t->SetText("");
    if (auto* m = _mask.Get()) m->gameObject()->SetActive(false);
    Engine::Log::Info("RESET! DONE");
}
