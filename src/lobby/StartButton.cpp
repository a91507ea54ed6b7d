/*
 * Drives the lobby's start button: shows the level and a timed buff, and opens a panel on a press.
 * Awake finds the child objects by name and hides the buff's parts; RenderUI then fills in the
 * level and shows or hides the buff from the user record. While the buff is showing, Update keeps
 * its remaining time current and hides it when the time runs out. A press goes through OnPress to
 * the static StartGame, which reads the level afresh instead of trusting the label.
 */
#include "src/lobby/StartButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/DateTimeUtil.h"
#include "src/level_ui/start/GameStartPanel.h"
#include "src/level_ui/start/GameTasPanel.h"
#include "src/lobby/PanelText.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/tables/TableBI.h"
#include "src/ui/AnimatorPlus.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(StartButton)

void StartButton::Awake() {
    if (!_btn) {
        if (Engine::GameObject* root = gameObject()->FindChild("root"))
            _btn = root->GetComponent<Engine::UI::Button>();
    }
    if (!_levelText) {
        if (Engine::GameObject* text = gameObject()->FindChild("root/Text"))
            _levelText = text->GetComponent<Engine::UI::Text>();
    }
    // Only handles still empty are looked up, so a reference set beforehand wins over the child's
    // name. A child that is not found leaves its handle empty, and later uses skip it.
    Engine::GameObject* root = gameObject()->FindChild("root");
    if (root) {
        if (!_buttonLightImage) _buttonLightImage = root->FindChild("ButtonLight");
        if (!_rewardFx) _rewardFx = root->FindChild("BuffRewardFx");
        if (!_showFx) _showFx = root->FindChild("BuffShowFx");
        if (!_buffTrans) _buffTrans = root->FindChild("BuffReward");
        if (Engine::GameObject* t = root->FindChild("BuffReward/Text"); t && !_buffText)
            _buffText = t->GetComponent<Engine::UI::Text>();
    }
    for (Engine::GameObject* go : {_buffTrans.Get(), _buttonLightImage.Get(), _rewardFx.Get(), _showFx.Get()})
        if (go) go->SetActive(false);
    if (auto* b = _btn.Get()) b->OnClick().AddListener({this, &StartButton::OnPress});
}

// Without a user record this gives 0, which RenderUI and Update both take as no buff.
int64_t StartButton::BuffSecondsLeft() {
    UserLogic* user = UserLogic::Inst();
    return user ? user->User.GetBuffTimeLeftSeconds("BuffReward") : 0;
}

// Setting the flag is what makes Update start counting; HideBuff clears it again.
void StartButton::ShowBuff(bool collecting) {
    _hasBuffReward = true;
    if (auto* go = _buffTrans.Get()) go->SetActive(true);
    if (auto* go = _buttonLightImage.Get()) go->SetActive(true);
    if (collecting) {
        if (auto* go = _rewardFx.Get()) go->SetActive(true);
        if (auto* go = _showFx.Get()) go->SetActive(true);
        if (auto* light = _buttonLightImage.Get())
            if (auto* a = light->GetComponent<Tavrin::Scripts::Animation::AnimatorPlus>())
                a->Play("StartButtonBuffAnim_Show", nullptr);
    } else if (auto* go = _showFx.Get()) {
        go->SetActive(true);
    }
}

void StartButton::HideBuff() {
    _hasBuffReward = false;
    for (Engine::GameObject* go : {_buffTrans.Get(), _buttonLightImage.Get(), _showFx.Get()})
        if (go) go->SetActive(false);
}

void StartButton::Update() {
    if (!_hasBuffReward) return;
    const int64_t left = BuffSecondsLeft();
    // Tested before the text is set, so the label never shows zero or a negative time.
    if (left <= 0) {
        HideBuff();
        return;
    }
    if (auto* t = _buffText.Get())
        t->SetText(Tavrin::Scripts::Common::DateTimeUtil::ShortSecondsToString(left));
}

// A missing user record and a stored level below 1 both read as 1, so a stored 0 is shown and
// started as level 1.
int StartButton::CurrentLevel() {
    UserLogic* user = UserLogic::Inst();
    const int level = user ? user->User.Level() : 1;
    return level < 1 ? 1 : level;
}

void StartButton::RenderUI() {
    if (auto* t = _levelText.Get()) t->SetText(PanelText::Format("level_n", std::to_string(CurrentLevel())));
    if (BuffSecondsLeft() > 0)
        ShowBuff(false);
    else
        HideBuff();
}

void StartButton::StartGame() {
    const int level = CurrentLevel();
    // Reported before the UI manager is looked up, so the press counts even when no panel can
    // open.
    Framework::Tables::TableBI::Click_Level(level);
    UIManager* ui = UIManager::Inst();
    if (!ui) return;
    // Past the last level there is nothing to start: the panel says more levels are coming.
    if (level > Table::GameConst.levelMax()) {
        ui->ShowUI(GameTasPanel::Path);
        return;
    }
    // The last level itself still starts: if levelMax() gave 100, level 100 would come here and
    // 101 would take the branch above.
    ui->ShowUI(GameStartPanel::Path, false, UIArgs{std::any(GameStartPanel::GameStartType::Start)});
}

void StartButton::OnPress() {
    StartGame();
}
