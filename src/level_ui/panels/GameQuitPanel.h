#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/rules/PlayingMode.h"
#include "src/ui/BaseUI.h"

// Asks before leaving a running level. With a win streak in play the first quit press only swaps the
// heart for the streak gift (a short animation under a click block) and warns; the next press quits:
// the level's record ends as a quit, lives change, the panel closes and the start panel opens in its
// retry form with the kept streak. The level goes on under the start panel until it is retried or left.
class GameQuitPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/PlayUI/Panel/GameQuitPanel";
    static constexpr float StepSeconds = 0.1f;
    enum class Stage { Ask, Swapping, Warned, Quit };

    Engine::Handle<Engine::UI::Button> _quitButton;
    Engine::Handle<Engine::UI::Button> _continueButton;
    Engine::Handle<Engine::UI::Button> _closeButton;
    Engine::Handle<Engine::GameObject> _levelWinGift;
    Engine::Handle<Engine::GameObject> _heartImage;
    Engine::Handle<Engine::UI::Text> _descText;
    // Hidden on a tablet-shaped screen.
    Engine::Handle<Engine::GameObject> people;

    // Whether a level in this mode may be left: not in the bonus phase, not once won or lost, and not
    // with every goal met (the win is on its way).
    static bool CanQuit(Match3::PlayingMode mode, bool allGoalsMet);

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void Update() override;
    void OnClose() override;
    void OnEscape() override { CloseButtonClick(); }
    void QuitButtonClick();
    void CloseButtonClick() { Close(false); }

    Stage stage() const { return m_stage; }
    int32_t keptWinCount() const { return _currentWinCount; }

    LV_FIELDS_DERIVED(GameQuitPanel, BaseUI, _quitButton, _continueButton, _closeButton, _levelWinGift,
                      _heartImage, _descText, people)

private:
    void SetScale(Engine::GameObject* go, float scale);
    void EndSwap();
    void BlockClicks(bool block);

    Stage m_stage = Stage::Ask;
    float m_elapsed = 0.f;
    bool m_blocking = false;
    int32_t _currentWinCount = 0;
    bool _valid = true;
};
