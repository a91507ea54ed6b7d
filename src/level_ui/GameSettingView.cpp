/*
 * Runs the fold-out with the music, sound and home buttons during a level. OnAwake finds the parts
 * by path and hooks up the clicks, and SetData folds the group and brings the switch pictures up
 * to date. The switches keep no state here: a click flips the flag in SoundPlay, and SetBtnState
 * reads it back.
 */
#include "src/level_ui/GameSettingView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/level_ui/hud/LevelTop.h"
#include "src/rules/LevelRule.h"
#include "src/rules/SessionInfo.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(GameSettingView)

namespace {

// A missing child is logged and returned as null; its handle stays empty and the code that uses it
// skips it.
Engine::GameObject* Child(Engine::GameObject* root, const char* path) {
    Engine::GameObject* child = root->FindChild(path);
    if (!child) Engine::Log::Error(std::string("GameSettingView: no \"") + path + "\" in the settings view");
    return child;
}

Engine::UI::Button* ButtonAt(Engine::GameObject* root, const char* path) {
    Engine::GameObject* child = Child(root, path);
    return child ? child->GetComponent<Engine::UI::Button>() : nullptr;
}

} // namespace

bool GameSettingView::CanToggle(Match3::PlayingMode mode, bool boosterQueued) {
    return !boosterQueued && mode == Match3::PlayingMode::Wait;
}

void GameSettingView::OnAwake() {
    Engine::GameObject* root = gameObject();
    buttons = Child(root, "Buttons");
    musicButton = ButtonAt(root, "Buttons/container/MusicButton");
    voiceButton = ButtonAt(root, "Buttons/container/VoiceButton");
    homeButton = ButtonAt(root, "Buttons/container/HomeButton");
    settingButton = ButtonAt(root, "SettingButton");
    musicOffImage = Child(root, "Buttons/container/MusicButton/off");
    soundOffImage = Child(root, "Buttons/container/VoiceButton/off");
    if (auto* b = settingButton.Get()) b->OnClick().AddListener({this, &GameSettingView::OnSettingClick});
    if (auto* b = musicButton.Get()) b->OnClick().AddListener({this, &GameSettingView::MusicButtonClick});
    if (auto* b = voiceButton.Get()) b->OnClick().AddListener({this, &GameSettingView::VoiceButtonClick});
    // HomeButtonClick returns a bool and the listener takes no result, so a lambda drops it.
    if (auto* b = homeButton.Get())
        b->OnClick().AddListener(Engine::Delegate<void()>([this] { HomeButtonClick(); }));
}

void GameSettingView::SetData(const UIArgs&) {
    SetFolded(true);
    SetBtnState();
}

void GameSettingView::SetFolded(bool folded) {
    _show = !folded;
    if (Engine::GameObject* group = buttons.Get()) group->SetActive(_show);
}

void GameSettingView::OnSettingClick() {
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    if (!session) return;
    Match3::LevelRule* rule = session->rule.Get();
    // The check covers folding in as well as opening, so an open group stays open while the board
    // is busy or a booster is queued.
    if (!rule || !CanToggle(rule->GetMode(), !session->mBooster.empty())) return;
    // Passing the current state flips it: with _show true the group is told to fold, and _show
    // becomes false.
    SetFolded(_show);
}

void GameSettingView::MusicButtonClick() {
    SoundPlay::SetIsMusicOpen(!SoundPlay::isMusicOpen());
    SetBtnState();
}

void GameSettingView::VoiceButtonClick() {
    SoundPlay::SetIsSoundOpen(!SoundPlay::isSoundOpen());
    SetBtnState();
}

void GameSettingView::SetBtnState() {
    // The pictures mark the off state, so each is active while its flag is false.
    if (Engine::GameObject* off = musicOffImage.Get()) off->SetActive(!SoundPlay::isMusicOpen());
    if (Engine::GameObject* off = soundOffImage.Get()) off->SetActive(!SoundPlay::isSoundOpen());
}

bool GameSettingView::HomeButtonClick() {
    return LevelTop::GotoLabby();
}
