/*
 * Shows the current grand task with its remaining time and offers to start a level. OnAwake finds
 * the parts and hooks the buttons, OnResume takes the current task and writes the time at once,
 * and FixedUpdate repeats that through RenderTime.
 */
#include "src/lobby/UIGrandTaskStartPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/DateTimeUtil.h"
#include "src/level_ui/start/GameStartPanel.h"
#include "src/lobby/GrandTaskLogic.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/RewardFx.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(UIGrandTaskStartPanel)

void UIGrandTaskStartPanel::OnAwake() {
    // The parts sit under the panel's animated "root".
    PanelText::Localise(gameObject());
    Engine::GameObject* go = m_root ? m_root.Get() : gameObject();
    // References already filled in are kept; the search by name serves only those still empty.
    if (!_startButton) _startButton = RewardFx::Find<Engine::UI::Button>(go, "StartButton");
    if (!_closeButton) _closeButton = RewardFx::Find<Engine::UI::Button>(go, "CloseButton");
    if (!_timeText) _timeText = RewardFx::Find<Engine::UI::Text>(go, "CountDownTime/TimeText");
    _taskBar = go->GetComponentInChildren<GrandTaskBar>(true);
    if (auto* bar = _taskBar.Get()) bar->IsInPanel = true;
    if (auto* b = _startButton.Get()) b->OnClick().AddListener({this, &UIGrandTaskStartPanel::OnStartButton});
    if (auto* b = _closeButton.Get()) b->OnClick().AddListener({this, &UIGrandTaskStartPanel::OnCloseButton});
}

void UIGrandTaskStartPanel::OnResume() {
    // Re-arms the start button for this showing; OnStartButton itself does not reset the flag.
    _started = false;
    GrandTaskLogic* logic = GrandTaskLogic::Inst();
    _grandTask = logic ? logic->CurrentGrandTask() : nullptr;
    _interval = 0;
    RenderTime();
}

void UIGrandTaskStartPanel::FixedUpdate() {
    _interval += Engine::Time::FixedDeltaTime();
    if (_interval < 1.0f) return;
    // The excess over one second is dropped. No error builds up in the text, because RenderTime
    // asks for the time left afresh.
    _interval = 0;
    RenderTime();
}

void UIGrandTaskStartPanel::RenderTime() {
    Engine::UI::Text* text = _timeText.Get();
    // Without a text or a current task nothing is written and the refresh is not counted.
    if (!text || !_grandTask) return;
    ++_refreshes;
    text->SetText(Tavrin::Scripts::Common::DateTimeUtil::TimeSpanToString(GrandTaskBar::TimeLeft(*_grandTask)));
}

void UIGrandTaskStartPanel::OnStartButton() {
    // A double press opens one start panel.
    if (_started) return;
    _started = true;
    if (UIManager* ui = UIManager::Inst())
        ui->ShowUI(GameStartPanel::Path, false, UIArgs{std::any(GameStartPanel::GameStartType::Start)});
}
