/*
 * Shows the player's lives with a timer, and opens the panels behind the lives and settings
 * entries. RefreshData reads the account into fields and RefreshDisplay writes those fields to the
 * screen; a change of lives runs both in that order, while the tick of each second runs only the
 * display. The buff is therefore kept as an end time, which lets the countdown go on without
 * asking the account again.
 */
#include "src/lobby/EnergyTopBarItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/DateTimeUtil.h"
#include "src/app/EventManager.h"
#include "src/app/SystemClock.h"
#include "src/storage/MLifeManager.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/TimeLogic.h"
#include "src/storage/UserLogic.h"
#include "src/tables/LanguageTool.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(EnergyTopBarItem)
LV_REGISTER_COMPONENT(SettingTopBarItem)

namespace {
template <class T> T* Find(Engine::GameObject* root, const char* path) {
    Engine::GameObject* go = root->FindChild(path);
    return go ? go->GetComponent<T>() : nullptr;
}
int64_t Now() {
    return TimeLogic::Inst() ? TimeLogic::Inst()->Now() : 0;
}
} // namespace

void EnergyTopBarItem::Awake() {
    TopBarItem::Awake();
    Engine::GameObject* root = gameObject();
    if (!_energyCountText) _energyCountText = Find<Engine::UI::Text>(root, "EnergyCountText");
    // Without a text of its own, the count is written to the number text of the base class.
    if (!_energyCountText) _energyCountText = numText;
    if (!_timeText) _timeText = Find<Engine::UI::Text>(root, "TimeText");
    if (!_infiniteImage) _infiniteImage = Find<Engine::UI::Image>(root, "InfiniteImage");
    // Looked up once and kept, because the display may need it every second.
    _fullTextValue = Framework::Tables::LanguageTool::Get(std::string_view("full"));
    RefreshData();
    RefreshDisplay();
    SystemClock::AddListener(this, &EnergyTopBarItem::OnSecond);
    EventManager::Subscribe(EventManagerType::LifeChanged, this, &EnergyTopBarItem::OnLifeChanged);
}

void EnergyTopBarItem::Start() {
    if (auto* icon = iconTransform.Get()) GameRuntimeGlobal::TopLifeRectTransform = icon;
    UserLogic* user = UserLogic::Inst();
    _energyCount = user ? user->User.Energy() : 0;
}

void EnergyTopBarItem::OnDestroy() {
    // Both subscriptions made in Awake are dropped here, so neither source calls into a destroyed
    // component.
    SystemClock::RemoveListener(this, &EnergyTopBarItem::OnSecond);
    EventManager::Unsubscribe(EventManagerType::LifeChanged, this, &EnergyTopBarItem::OnLifeChanged);
}

void EnergyTopBarItem::OnSecond() {
    RefreshDisplay();
}

void EnergyTopBarItem::OnLifeChanged(const std::any&) {
    RefreshData();
    RefreshDisplay();
}

void EnergyTopBarItem::RefreshData() {
    UserLogic* user = UserLogic::Inst();
    _energyCount = user ? user->User.Energy() : 0;
    const int64_t left = user ? user->User.GetBuffTimeLeftSeconds("BuffLife") : 0;
    _hasEnergyBuff = left > 0;
    if (_hasEnergyBuff) {
        if (auto* image = _infiniteImage.Get()) image->gameObject()->SetActive(true);
        // Seconds left become a fixed end: 90 left at time 1000 gives 1090, and at 1030 the
        // display works out 60.
        _buffLifeEndTime = left + Now();
    }
}

void EnergyTopBarItem::RefreshDisplay() {
    namespace DT = Tavrin::Scripts::Common;
    auto* time = _timeText.Get();
    if (_hasEnergyBuff) {
        const int64_t left = _buffLifeEndTime - Now();
        if (left > 0) {
            if (time) time->SetText(DT::DateTimeUtil::ShortSecondsToString(left));
            // While the buff runs only the time is written; the life count keeps its last text.
            return;
        }
        // The first refresh at or past the end clears the buff and goes on below, so the normal
        // time and count appear in that same refresh.
        _hasEnergyBuff = false;
        if (auto* image = _infiniteImage.Get()) image->gameObject()->SetActive(false);
    }
    MetaLogic* meta = MetaLogic::Inst();
    // With no configuration the maximum is 0, so a count of 0 or more shows the "full" text.
    const int max = meta ? meta->Config.LifeMaxCount : 0;
    if (time) {
        if (_energyCount < max) {
            MLifeManager* lives = MLifeManager::Inst();
            time->SetText(DT::DateTimeUtil::ShortSecondsToString(lives ? lives->RemainRecoverSecond : 0));
        } else {
            time->SetText(_fullTextValue);
        }
    }
    if (auto* count = _energyCountText.Get()) count->SetText(std::to_string(_energyCount));
}

void EnergyTopBarItem::onClick() {
    if (topBarType != TopBarType::Energy) return;
    // The panel for buying lives opens only at zero lives with no buff running.
    if (_energyCount > 0 || _hasEnergyBuff) {
        Engine::Log::Info("No need buy life");
        return;
    }
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(BuyLifePanelPath);
}

void SettingTopBarItem::Awake() {
    if (!button) button = gameObject()->GetComponent<Engine::UI::Button>();
    // The listener names the base method, but onClick is virtual, so a press reaches the override
    // below.
    if (auto* b = button.Get()) b->OnClick().AddListener({this, &TopBarItem::onClick});
}

void SettingTopBarItem::onClick() {
    if (topBarType != TopBarType::Setting) return;
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(SettingPath);
}
