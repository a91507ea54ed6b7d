/*
 * Fills the panel for the player's current level and carries a play press through to a running
 * level. SetData resets what the last showing left, reads the form and streak, picks the theme,
 * and then builds goals or the gift, followed by the boosters. A press on play closes the valid
 * gate and starts a short delay in Update; RunStart then checks lives and sends the chosen
 * boosters, and Started launches the level once the reply comes. The boosters write their choices
 * into LevelHelper, which is where UsedProps reads them. Update also drives the tutorial delay,
 * the reward tip and the buff countdown.
 */
#include "src/level_ui/start/GameStartPanel.h"

#include <algorithm>
#include <any>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/app/DateTimeUtil.h"
#include "src/level_ui/GameTargetPanel.h"
#include "src/level_ui/UIGameLevel.h"
#include "src/level_ui/hud/GoalItem.h"
#include "src/level_ui/start/StartPanelTutorial.h"
#include "src/net/RpcLogic.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/LevelsManager.h"
#include "src/rules/SessionAssistant.h"
#include "src/storage/MLifeManager.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/RewardItemConst.h"
#include "src/storage/RewardType.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(Tavrin::Scripts::GameUI::Panel::GameStartPanel)

namespace Tavrin::Scripts::GameUI::Panel {

namespace {
constexpr const char* kRetryLabel = "重试";
constexpr const char* kStartLabel = "开始游戏";
constexpr const char* kRetrySound = "Audio/Sound/gameFail";
constexpr float kTipSeconds = 2.f;
// A bonus level shows this theme's art and play button whatever digit its number ends in.
constexpr int kBonusTheme = 5;

UserBo* Player() {
    UserLogic* user = UserLogic::Inst();
    return user && !user->User.IsEmpty() ? &user->User : nullptr;
}

// A null root gives an empty handle, so lookups below a missing parent need no check of their own,
// and SetShown skips the empty result.
Engine::Handle<Engine::GameObject> FindObject(Engine::GameObject* root, const std::string& path) {
    return Engine::Handle<Engine::GameObject>(root ? root->FindChild(path) : nullptr);
}

void SetShown(const Engine::Handle<Engine::GameObject>& go, bool shown) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(shown);
}

void SetText(Engine::GameObject* root, const std::string& path, const std::string& text) {
    Engine::GameObject* go = root ? root->FindChild(path) : nullptr;
    if (auto* t = go ? go->GetComponent<Engine::UI::Text>() : nullptr) t->SetText(text);
}

// Adds a listener without removing earlier ones, so a second call for the same button would run
// the method twice per press. The calls are all made from OnAwake.
void Bind(Engine::GameObject* root, const std::string& path, GameStartPanel* panel, void (GameStartPanel::*method)()) {
    Engine::GameObject* go = root ? root->FindChild(path) : nullptr;
    if (auto* b = go ? go->GetComponent<Engine::UI::Button>() : nullptr) b->OnClick().AddListener({panel, method});
}

// Without the meta logic this is 0, so no level counts as below the unlock and the gift is used
// instead of the goals.
int GiftUnlockLevel() {
    MetaLogic* meta = MetaLogic::Inst();
    return meta ? meta->Config.ConWinGiftUnlockLevel : 0;
}

// The form as the panel's openers pass it: the enum, or its number as the level rule sends it.
GameStartPanel::GameStartType ReadForm(const UIArgs& args) {
    using Type = GameStartPanel::GameStartType;
    if (args.empty()) {
        Engine::Log::Error("GameStartPanel: no form given, the start form is shown");
        return Type::Start;
    }
    // An enum value outside the two forms passes the cast but fails the inner check, and ends at
    // the error below like any other bad argument.
    if (const auto* t = std::any_cast<Type>(&args[0])) {
        if (*t == Type::Start || *t == Type::Retry) return *t;
    } else if (const auto* n = std::any_cast<int>(&args[0])) {
        if (*n == 0 || *n == 1) return static_cast<Type>(*n);
    }
    Engine::Log::Error("GameStartPanel: the form argument is not a start form, the start form is shown");
    return Type::Start;
}

// A missing streak is normal and gives 0 silently; a value of the wrong type is logged.
int ReadStreak(const UIArgs& args) {
    if (args.size() < 2) return 0;
    if (const auto* n = std::any_cast<int>(&args[1])) return *n;
    Engine::Log::Error("GameStartPanel: the streak argument is not a number, 0 is used");
    return 0;
}
} // namespace

// Level 35 gives 5, 49 gives 9 and 40 gives 0. Level 25 gives 0 although it ends in 5, because
// levels up to 30 have no theme.
int GameStartPanel::ThemeOf(int level) {
    if (level <= 30) return 0;
    for (int id : {5, 9, 0})
        if (id > 0 && id == level % 10) return id;
    return 0;
}

int GameStartPanel::Multiplier(int themeId) {
    return themeId == 5 ? 3 : themeId == 9 ? 5 : 1;
}

int GameStartPanel::CoinBonus(int themeId) {
    return themeId == 5 ? 100 : themeId == 9 ? 150 : 0;
}

// Collects the children by path and binds the buttons once; SetData later just switches them on
// and off. Themes whose objects are absent from the template get no map entry, so the loops over
// the maps skip them.
void GameStartPanel::OnAwake() {
    Engine::GameObject* root = m_root.Get() ? m_root.Get() : gameObject();
    Engine::GameObject* bg = root->FindChild("bg");
    if (!bg) Engine::Log::Error("GameStartPanel: the template has no \"bg\"");
    _buffLabel = FindObject(bg, "BuffLabel");
    if (Engine::GameObject* label = _buffLabel.Get())
        if (Engine::GameObject* t = label->FindChild("TimeInfo/Text")) _timeText = t->GetComponent<Engine::UI::Text>();
    _rewardLabel = FindObject(bg, "RewardLabel");
    _rewardTip = FindObject(bg, "RewardTip");
    _goalsImage0 = FindObject(bg, "LevelInfo/GoalsBg");
    _goalsImage2 = FindObject(bg, "LevelInfo/GoalsBg2");
    if (Engine::GameObject* gift = bg ? bg->FindChild("LevelWinGift") : nullptr)
        _levelWinGift = gift->GetComponent<LevelWinGift>();
    for (int id : _themeIds) {
        if (auto go = FindObject(root, "bg/PlayButton" + std::to_string(id)); go.Get()) {
            _playButtonDict[id] = go;
            Bind(root, "bg/PlayButton" + std::to_string(id), this, &GameStartPanel::PlayGameClick);
            SetShown(go, false);
        }
        if (auto go = FindObject(root, "bg/Theme" + std::to_string(id)); go.Get()) {
            _themeObjectDict[id] = go;
            SetShown(go, false);
        }
        // Theme 0 is the plain look and has no reward banner to look up.
        if (id <= 0) continue;
        if (auto go = FindObject(_rewardLabel.Get(), "Theme" + std::to_string(id)); go.Get()) {
            _rewardThemeObjectDict[id] = go;
            Bind(go.Get(), "RewardButton", this, &GameStartPanel::ShowRewardInfo);
        }
    }
    Bind(bg, "CloseButton", this, &GameStartPanel::CloseButtonClick);
    Bind(_buffLabel.Get(), "RewardButton", this, &GameStartPanel::ShowRewardInfo);
    SetShown(_buffLabel, false);
    // Goods without a table row are left out here, since a FrontBoosterItem made for them would
    // only log an error and hide itself.
    for (int id : {Table::GoodsId.Rocket(), Table::GoodsId.Bomb(), Table::GoodsId.RainbowBall()}) {
        if (Table::Goods.Get(id))
            _frontBoosterIDs.push_back(id);
        else
            Engine::Log::Error("GameStartPanel: no goods row " + std::to_string(id) + ", its front booster is left out");
    }
}

// Can run again on the same panel, so it first clears the timers, labels and items of the last
// showing. The level and the buff flag must be set before UpdateTheme, which reads both.
void GameStartPanel::SetData(const UIArgs& args) {
    _interval = 0;
    SetShown(_buffLabel, false);
    SetShown(_rewardLabel, false);
    SetShown(_rewardTip, false);
    m_tipShown = -1;
    ClearItems();
    // Has to come before SetBoosterItem: the new items write their selection, such as a booster
    // held as a buff, into this same helper as they initialise.
    Match3::LevelHelper::Inst()->Reset();
    startType = ReadForm(args);
    m_fromValue = ReadStreak(args);
    // The label of every play button follows the form, not only the plain one's.
    const char* label = startType == GameStartType::Retry ? kRetryLabel : kStartLabel;
    if (playText) playText->SetText(label);
    for (auto& [id, button] : _playButtonDict) SetText(button.Get(), "Text", label);
    if (startType == GameStartType::Retry) SoundPlay::PlaySFX(kRetrySound);
    UserBo* user = Player();
    _level = user ? user->Level() : 1;
    if (LevelWinGift* gift = _levelWinGift.Get()) gift->gameObject()->SetActive(false);
    _hasBuff = user && user->HasBuff(RewardType::BuffReward);
    UpdateTheme();
    if (titleText) titleText->SetText("关卡 " + std::to_string(_level));

    const auto* info = Table::LevelInfo.Get(_level);
    // A bonus level replaces the theme art and play button UpdateTheme has just chosen, then
    // returns early, so it gets no goals, gift, tutorial or boosters.
    if (info && info->bonusLevel > 0) {
        SetShown(LevelInfoRoot, false);
        SetShown(BonusInfoRoot, true);
        for (auto& [id, go] : _themeObjectDict) SetShown(go, id == kBonusTheme);
        for (auto& [id, go] : _playButtonDict) SetShown(go, id == kBonusTheme);
        return;
    }
    SetShown(LevelInfoRoot, true);
    SetShown(BonusInfoRoot, false);
    const int unlock = GiftUnlockLevel();
    // Below the unlock level the goals are listed; from that level on the streak gift takes their
    // place.
    if (_level < unlock) {
        SetGoalsItem();
    } else if (LevelWinGift* gift = _levelWinGift.Get()) {
        gift->gameObject()->SetActive(true);
        const int to = user ? user->ContinuedWinCount() : 0;
        // A retry after a lost streak passes both ends: with 4 wins before and 0 now the gift gets
        // 4, 0 and true. In all other cases both numbers are the current streak and the flag is
        // false.
        if (startType == GameStartType::Retry && m_fromValue > 0)
            gift->SetState(m_fromValue, to, true);
        else
            gift->SetState(to, to, false);
    }
    m_tutorial = Tutorial::None;
    // If both tutorials fall on the same level, the booster one wins, because it is assigned last.
    if (_level == unlock) m_tutorial = Tutorial::Gift;
    if (_level == FrontBoosterTutorialLevel) m_tutorial = Tutorial::FrontBooster;
    m_tutorialIn = TutorialDelay;
    SetBoosterItem();
}

// Works everything out afresh from the level, so calling it again does not double the multiplier
// twice. The reward banner and the buff label exclude each other.
void GameStartPanel::UpdateTheme() {
    _themeId = ThemeOf(_level);
    m_multiplier = Multiplier(_themeId);
    m_coin = CoinBonus(_themeId);
    if (_themeId > 0 && !_hasBuff) SetShown(_rewardLabel, true);
    if (_hasBuff) {
        SetShown(_buffLabel, true);
        RefreshBuffTime();
        // On level 39 with the buff, theme 9 gives 5, doubled to 10, and the label offers 150
        // coins. On level 12 it gives 1, doubled to 2, and the coin part is hidden because the
        // bonus is 0.
        m_multiplier *= 2;
        Engine::GameObject* label = _buffLabel.Get();
        SetText(label, "RewardButton/Text", "奖励X" + std::to_string(m_multiplier));
        if (Engine::GameObject* coin = label ? label->FindChild("Coin") : nullptr) coin->SetActive(m_coin != 0);
        SetText(label, "Coin/Text", "+" + std::to_string(m_coin));
    }
    SetText(_rewardTip.Get(), "Text", "活动和比赛的奖励乘" + std::to_string(m_multiplier) + "!");
    SetText(_rewardTip.Get(), "numText", "x" + std::to_string(m_multiplier));
    for (auto& [id, go] : _themeObjectDict) SetShown(go, id == _themeId);
    for (auto& [id, go] : _playButtonDict) SetShown(go, id == _themeId);
    for (auto& [id, go] : _rewardThemeObjectDict) SetShown(go, id == _themeId);
    SetShown(_goalsImage0, _themeId == 0);
    SetShown(_goalsImage2, _themeId != 0);
}

void GameStartPanel::RefreshBuffTime() {
    const UserBo* user = Player();
    if (Engine::UI::Text* text = _timeText.Get(); text && user)
        text->SetText(Tavrin::Scripts::Common::DateTimeUtil::ShortTimeSpanToString(user->GetBuffTimeSpan(RewardType::BuffReward)));
}

// Runs four independent timers. The buff check stays last because it returns early, which would
// skip any timer placed after it.
void GameStartPanel::Update() {
    const float dt = Engine::Time::DeltaTime();
    // A value above zero means a start is pending. RunStart fires in the frame that takes it to
    // zero or below, and the test then fails, so it fires once per press.
    if (m_startIn > 0) {
        m_startIn -= dt;
        if (m_startIn <= 0) RunStart();
    }
    if (m_tutorial != Tutorial::None) {
        m_tutorialIn -= dt;
        if (m_tutorialIn <= 0) {
            const Tutorial which = m_tutorial;
            // Cleared before the tutorial is shown, so the next frame does not open it again.
            m_tutorial = Tutorial::None;
            ShowTutorial(which);
        }
    }
    // A negative value means the tip is not being timed; zero or more is the time it has been
    // visible.
    if (m_tipShown >= 0) {
        m_tipShown += dt;
        if (m_tipShown >= kTipSeconds) {
            m_tipShown = -1;
            SetShown(_rewardTip, false);
        }
    }
    if (!_hasBuff) return;
    _interval += dt;
    if (_interval < 1.f) return;
    _interval = 0;
    const UserBo* user = Player();
    if (user && user->HasBuff(RewardType::BuffReward)) {
        RefreshBuffTime();
        return;
    }
    _hasBuff = false;
    // Once the buff has ended, a themed level gets back the reward banner that the buff label had
    // replaced.
    if (_themeId > 0) SetShown(_rewardLabel, true);
    SetShown(_buffLabel, false);
}

// Toggles the tip. Each opening restarts its two seconds, and a second press hides it at once and
// stops the timer.
void GameStartPanel::ShowRewardInfo() {
    Engine::GameObject* tip = _rewardTip.Get();
    if (!tip) return;
    const bool show = !tip->ActiveSelf();
    tip->SetActive(show);
    m_tipShown = show ? 0.f : -1.f;
}

void GameStartPanel::SetGoalsItem() {
    LevelsManager* levels = LevelsManager::Inst();
    // Loads the design only when the manager holds another level, so a level that is already
    // current is not loaded again.
    if (levels->CurrentLevel() != _level) levels->loadLevel(_level);
    Match3::LevelDesign* design = levels->currLevelDesign();
    Engine::GameObject* container = goalContainer.Get();
    if (!design || !container) return;
    for (const GameTargetPanel::Entry& entry : GameTargetPanel::Entries(*design)) {
        Engine::GameObject* go = Engine::InstantiateTemplate(GoalItemPath, container);
        if (!go) {
            Engine::Log::Error(std::string("GameStartPanel: no goal item template \"") + GoalItemPath + "\"");
            return;
        }
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalScale({1, 1, 1});
        // Kept so that ClearItems can destroy it before the panel is filled again; otherwise the
        // goals of two showings would pile up in the container.
        m_goals.emplace_back(go);
        if (auto* item = go->GetComponent<GoalItem>()) item->SetData(entry.info, entry.color, entry.count);
    }
    // A row of exactly three goals gets its own spacing and left padding; for other counts the
    // layout is not touched.
    if (m_goals.size() == 3)
        if (auto* layout = goalHorizontalLayout.Get()) {
            layout->SetSpacing(30);
            Engine::RectOffset padding = layout->Padding();
            padding.left = 75;
            layout->SetPadding(padding);
        }
}

// Creates one item per id gathered in OnAwake. A template that fails to load or lacks the
// component ends the loop, since the remaining ids use the same template.
void GameStartPanel::SetBoosterItem() {
    Engine::UI::RectTransform* container = boosterContainer.Get();
    if (!container) {
        Engine::Log::Error("GameStartPanel: no booster container, no front boosters shown");
        return;
    }
    for (int id : _frontBoosterIDs) {
        Engine::GameObject* go = Engine::InstantiateTemplate(FrontBoosterItem::Path, container->gameObject());
        auto* item = go ? go->GetComponent<FrontBoosterItem>() : nullptr;
        if (!item) {
            Engine::Log::Error(std::string("GameStartPanel: no front booster template \"") + FrontBoosterItem::Path + "\"");
            if (go) Engine::Object::Destroy(go);
            return;
        }
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalScale({1, 1, 1});
        // The same id serves as bundle and goods, so each front booster needs a bundle row under
        // its own goods id or the item hides itself.
        item->SetData(id, id);
        // The callback holds a handle and not a bare pointer, so a press that comes after the
        // panel is gone does nothing.
        Engine::Handle<GameStartPanel> self(this);
        item->OnSelectListener = [self] {
            if (GameStartPanel* panel = self.Get()) panel->OnSelect();
        };
        m_boosters.emplace_back(item);
    }
}

// An item may already have been destroyed elsewhere, so each handle is resolved first. Destroying
// a booster also ends its event subscriptions through its OnDestroy.
void GameStartPanel::ClearItems() {
    for (auto& item : m_boosters)
        if (FrontBoosterItem* b = item.Get()) Engine::Object::Destroy(b->gameObject());
    for (auto& go : m_goals)
        if (Engine::GameObject* g = go.Get()) Engine::Object::Destroy(g);
    m_boosters.clear();
    m_goals.clear();
}

// The first booster press ends the tutorial overlay. Emptying the handle keeps a later press or
// OnClose from closing it a second time.
void GameStartPanel::OnSelect() {
    if (BaseUI* overlay = tutorialPanel.Get()) overlay->Close(false);
    tutorialPanel = Engine::Handle<BaseUI>();
}

// Closing during the start delay cancels the start, so nothing is sent. The play gate is opened
// again for the next showing.
void GameStartPanel::OnClose() {
    valid = true;
    m_startIn = 0;
    m_tutorial = Tutorial::None;
    if (BaseUI* overlay = tutorialPanel.Get()) overlay->Close(false);
    tutorialPanel = Engine::Handle<BaseUI>();
}

// In the retry form this leaves for the home scene; in the start form it just closes the panel.
void GameStartPanel::CloseButtonClick() {
    if (startType == GameStartType::Retry) {
        // Going home ends the level that still runs under the panel, so nothing of it reaches the next.
        QuitLevel();
        if (UIGameLevel::LoadScene) UIGameLevel::LoadScene("HomeScene");
    }
    Close(false);
}

// The hook comes first when set, otherwise the session assistant quits. With neither there is
// nothing to end and the call does nothing.
void GameStartPanel::QuitLevel() {
    if (quitLevel)
        quitLevel();
    else if (Match3::SessionAssistant* assistant = Match3::SessionAssistant::main())
        assistant->Quit();
}

// With the rocket and the bomb chosen and the bomb held as a buff, the result is the rocket alone.
// Buffs are checked at the time of the call, and the choice order is kept.
std::vector<int32_t> GameStartPanel::UsedProps() {
    std::vector<int32_t> used;
    const UserBo* user = Player();
    for (int32_t id : Match3::LevelHelper::Inst()->FrontBoosters) {
        const std::string buff = RewardItemConst::GoodsIdToBuffName(id);
        if (user && !buff.empty() && user->HasBuff(buff)) continue;
        used.push_back(id);
    }
    return used;
}

// The gate lets one press through until OnResume, OnClose or a failed buy-life panel opens it
// again, so quick double presses send one start.
void GameStartPanel::PlayGameClick() {
    if (!valid) return;
    valid = false;
    m_startIn = StartDelay;
}

void GameStartPanel::RunStart() {
    UserBo* user = Player();
    MLifeManager* lives = MLifeManager::Inst();
    // Infinite life passes without a look at the energy or even the player. Otherwise a player
    // with at least 1 energy is needed.
    if (!(lives && lives->InfiniteLife()) && (!user || user->Energy() <= 0)) {
        UIManager* ui = UIManager::Inst();
        if (!ui || !ui->ShowUI(BuyLifePanelPath)) {
            // The play button must come back, or the panel could only be closed.
            Engine::Log::Error("GameStartPanel: the buy-life panel cannot open, the play button is live again");
            valid = true;
        }
        // When the buy-life panel did open, valid stays false and OnResume is what makes the play
        // button live again.
        return;
    }
    const std::vector<int32_t> used = UsedProps();
    Engine::Handle<GameStartPanel> self(this);
    // The form is copied at the time of sending, because SetData could change startType before the
    // reply arrives. The handle covers a panel destroyed in the meantime.
    const GameStartType form = startType;
    auto done = [self, form] {
        if (GameStartPanel* panel = self.Get()) panel->Started(form);
    };
    if (sendStartLevel)
        sendStartLevel(used, done);
    else if (RpcLogic* rpc = RpcLogic::Inst())
        rpc->StartLevel(used, done);
}

// Runs once the start has been accepted. In the retry form the old level must quit before the new
// one starts, since it has been running under the panel until now.
void GameStartPanel::Started(GameStartType form) {
    Match3::LevelHelper* helper = Match3::LevelHelper::Inst();
    if (form == GameStartType::Retry) {
        ++helper->retryCount;
        QuitLevel();
        // The rest of the method uses only locals and statics, so it does not depend on the panel
        // surviving this call.
        if (UIManager* ui = UIManager::Inst()) ui->Clear(2);
    } else {
        helper->retryCount = 0;
    }
    // The level is read from the player again at this point and not taken from the number shown on
    // the panel.
    const UserBo* user = Player();
    const int level = user ? user->Level() : 1;
    if (startLevel)
        startLevel(level);
    else
        LevelsManager::Inst()->StartLevel(level);
    SoundPlay::PlayMusic("bg_game", true);
}

// Update calls this with Gift or FrontBooster, never None, so the flag alone tells the two
// tutorials apart.
void GameStartPanel::ShowTutorial(Tutorial which) {
    StartPanelTutorial::Show(*this, which == Tutorial::Gift);
}

} // namespace Tavrin::Scripts::GameUI::Panel
