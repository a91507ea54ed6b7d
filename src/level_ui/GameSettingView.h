#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "src/rules/PlayingMode.h"
#include "src/ui/BaseUI.h"

// The level's settings fold-out: a gear button that opens a small group with the music and sound
// switches and the way home. It opens only while the board waits for a tap with no booster queued.
class GameSettingView : public BaseUI {
public:
    Engine::Handle<Engine::GameObject> buttons;
    Engine::Handle<Engine::UI::Button> musicButton;
    Engine::Handle<Engine::UI::Button> voiceButton;
    Engine::Handle<Engine::UI::Button> homeButton;
    Engine::Handle<Engine::UI::Button> settingButton;
    Engine::Handle<Engine::GameObject> musicOffImage;
    Engine::Handle<Engine::GameObject> soundOffImage;

    // Whether the fold-out may toggle: the board waits for a tap and no booster is queued.
    static bool CanToggle(Match3::PlayingMode mode, bool boosterQueued);

    void OnAwake() override;
    // Folded in, with the switches' pictures brought up to date.
    void SetData(const UIArgs& args) override;
    void OnSettingClick();
    void MusicButtonClick();
    void VoiceButtonClick();
    void SetBtnState();
    // The quit request without sound or guide check; true when the quit panel was asked for.
    bool HomeButtonClick();
    // The settings view stays with the level; the back key belongs to the level menu.
    void OnEscape() override {}

    bool Shown() const { return _show; }

private:
    void SetFolded(bool folded);
    bool _show = false;
};
