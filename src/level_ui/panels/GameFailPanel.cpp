/*
 * Shows what a lost level still needed and settles whether the player buys extra moves. SetData
 * clears the flags, fills the goal row and picks the offer; after that either buyAddMoves or a
 * close press gives the session its answer. The pending flag covers the time between a purchase
 * request and its reply, and the answered flag marks that the choice is made, so both paths test
 * them before acting. A successful purchase goes through OnPurchased, which charges the coins,
 * queues the boosters and records Use; a refusal goes through AcceptClose and OnClosePressed,
 * which records UnUse.
 */
#include "src/level_ui/panels/GameFailPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/app/GameConfig.h"
#include "src/boosters/goals/ILevelGoal.h"
#include "src/level_ui/hud/GoalItem.h"
#include "src/level_ui/start/LevelWinGift.h"
#include "src/net/RpcLogic.h"
#include "src/rules/BoosterAccess.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/DataManager.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(GameFailPanel)

namespace {

// A missing parameter reads as 0, which GoalEntries takes to mean a goal without colour targets.
int ParameterInt(const Match3::LevelGoalInfo& info, const std::string& name) {
    const Match3::LevelParameter* p = Match3::FindParameter(info.parameters, name);
    return p ? p->Int() : 0;
}

} // namespace

std::vector<GameFailPanel::GoalEntry> GameFailPanel::GoalEntries(const Match3::SessionInfo& session) {
    std::vector<GoalEntry> entries;
    for (const Match3::LevelGoalInfo& info : session.design().goals) {
        Match3::ILevelGoal* goal = session.GetGoal(info.goalId);
        if (!goal) {
            Engine::Log::Error("GameFailPanel: no live goal for goal id " + std::to_string(info.goalId));
            continue;
        }
        const int colours = ParameterInt(info, "targetColorCount");
        if (colours <= 0) {
            // The amount left comes from the live goal, not from the design record, and a finished
            // goal gets no entry.
            if (const int left = goal->GetCount(ItemColor::Unknown); left > 0)
                entries.push_back({info, ItemColor::Unknown, left});
            continue;
        }
        for (int j = 0; j < colours; ++j) {
            // Colour targets are numbered from 0: a targetColorCount of 2 reads "count_0" and
            // "count_1". Only the colour is taken from the parameter; a missing one asks the goal
            // for Unknown.
            const Match3::LevelParameter* p = Match3::FindParameter(info.parameters, "count_" + std::to_string(j));
            const ItemColor color = p ? p->ItemColor : ItemColor::Unknown;
            if (const int left = goal->GetCount(color); left > 0) entries.push_back({info, color, left});
        }
    }
    return entries;
}

float GameFailPanel::GoalSpacing(int items) {
    return items == 2 ? 30.f : items == 3 ? 20.f : 0.f;
}

void GameFailPanel::OnAwake() {
    GameEndPanel::OnAwake();
    // The panel's body is "bg": the enter and exit animations move it.
    if (!m_root) m_root = gameObject()->FindChild("bg");
    if (auto* b = extraMovesButton.Get()) b->OnClick().AddListener({this, &GameFailPanel::buyAddMoves});
    if (Engine::GameObject* figure = people.Get(); figure && GameConfig::IsIpad()) figure->SetActive(false);
}

void GameFailPanel::SetData(const UIArgs& args) {
    GameEndPanel::SetData(args);
    // The panel is pooled, so answers, warnings and the close count of the last showing have to be
    // wiped here.
    m_answered = false;
    m_pending = false;
    m_warned = false;
    _quitClickCount = 0;
    if (Engine::GameObject* gift = _levelWinGift.Get()) gift->SetActive(false);
    if (Engine::GameObject* tip = _goalTip.Get()) tip->SetActive(true);
    FillGoals();

    const Match3::LevelHelper* helper = Match3::LevelHelper::Inst();
    // A retryReliveCount of 0 gives row 301 and 2 gives row 303; a negative count is treated as 0,
    // so the id never falls below the first offer.
    const int32_t id = FirstOfferBundle + (helper ? std::max(0, helper->retryReliveCount) : 0);
    const auto* row = Table::GoodsBundle.Get(id);
    // Without a row both values become 0, which buyAddMoves refuses, and the button is hidden as
    // well.
    boosterBundle = row ? id : 0;
    price = row ? row->Price : 0;
    if (!row) Engine::Log::Error("GameFailPanel: no extra-moves offer in bundle row " + std::to_string(id));
    if (auto* b = extraMovesButton.Get()) b->gameObject()->SetActive(row != nullptr);
    if (row) ShowOffer(row->Icon.value_or(""));

    SoundPlay::PlaySFX(std::string(LoseSound));
    SoundPlay::StopMusic();
}

void GameFailPanel::ShowOffer(const std::string& icon) {
    // The price is written before the picture is looked up, so a missing picture still leaves the
    // right price on the button.
    if (auto* text = priceText.Get()) text->SetText(std::to_string(price));
    Engine::UI::Image* image = itemImage.Get();
    if (!image) return;
    std::shared_ptr<Engine::Sprite> sprite;
    if (!icon.empty()) sprite = UIRes::Load<Engine::Sprite>(Pictures + icon);
    if (!sprite) {
        Engine::Log::Error("GameFailPanel: no picture \"" + icon + "\" for bundle " + std::to_string(boosterBundle));
        return;
    }
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}

void GameFailPanel::FillGoals() {
    // Cleared before the early return, so a showing without a session has an empty row instead of
    // the previous level's goals.
    ClearGoals();
    const Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    Engine::Transform* container = goalContainer.Get();
    if (!session || !container) {
        if (!container) Engine::Log::Error("GameFailPanel: no goal row to list the goals in");
        return;
    }
    const std::vector<GoalEntry> entries = GoalEntries(*session);
    for (const GoalEntry& entry : entries) {
        Engine::GameObject* go = Engine::InstantiateTemplate(GoalItemPath, container->gameObject());
        if (!go) {
            Engine::Log::Error(std::string("GameFailPanel: no goal item template \"") + GoalItemPath + "\"");
            // Each item uses the same template, so the remaining entries are not tried once it
            // fails.
            break;
        }
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalScale({1, 1, 1});
        m_goalItems.emplace_back(go);
        if (auto* item = go->GetComponent<GoalItem>()) item->SetData(entry.info, entry.color, entry.count);
    }
    // Counts the items really created, which can be fewer than the entries if the template failed.
    if (auto* layout = goalHorizontalLayout.Get()) layout->SetSpacing(GoalSpacing(static_cast<int>(m_goalItems.size())));
}

void GameFailPanel::ClearGoals() {
    for (const auto& item : m_goalItems)
        if (Engine::GameObject* go = item.Get()) {
            // Out of the row at once, so the layout of this opening counts only its own items.
            go->SetParent(nullptr, false);
            Engine::Object::Destroy(go);
        }
    m_goalItems.clear();
}

void GameFailPanel::buyAddMoves() {
    // A press is ignored while a purchase is running, after the choice is made, or when there is
    // no priced offer.
    if (m_answered || m_pending || boosterBundle == 0 || price <= 0) return;
    UserLogic* user = UserLogic::Inst();
    if (!user || user->User.IsEmpty()) return;
    // Falling short of coins leaves the pending flag unset, so the player can get coins and press
    // again on the same showing.
    if (user->User.Coins() < price) {
        Engine::Log::Info("GameFailPanel: " + std::to_string(user->User.Coins()) + " coins, " +
                          std::to_string(price) + " needed for the extra moves");
        if (showGetMoreCoin)
            showGetMoreCoin();
        else
            Engine::Log::Warning("GameFailPanel: no get-more-coins offer to open");
        return;
    }
    // Raised before the request goes out, because the purchase hook may call done at once and
    // OnPurchased ignores a reply when nothing is pending.
    m_pending = true;
    // The reply can come after the panel is gone, so the callback holds a handle and does nothing
    // when it no longer resolves.
    Engine::Handle<GameFailPanel> self(this);
    auto done = [self] {
        if (GameFailPanel* panel = self.Get()) panel->OnPurchased();
    };
    if (purchase) {
        purchase(boosterBundle, done);
    } else if (RpcLogic* rpc = RpcLogic::Inst()) {
        rpc->BuyBundle(boosterBundle, 1, done);
    } else {
        Engine::Log::Error("GameFailPanel: no backend to buy the extra-moves offer");
        // No request was sent, so no reply will clear the flag; left set, it would make
        // AcceptClose refuse the close button.
        m_pending = false;
    }
}

void GameFailPanel::OnPurchased() {
    // A repeated reply stops here, since the first one cleared the pending flag; the coins are
    // taken once.
    if (!m_pending || m_answered) return;
    m_pending = false;
    m_answered = true;
    if (UserLogic* user = UserLogic::Inst(); user && !user->User.IsEmpty()) user->AddCoin(-price, true);
    // The boosters are queued and the purchase is counted before the result turns to Use, so
    // whatever acts on that result finds them on the session.
    AddItem();
    if (DataManager* data = DataManager::Inst()) data->ChangedDataInLevel().AddBuyLifeCount();
    if (Match3::SessionInfo* session = Match3::SessionInfo::current.get())
        session->selectMoveBoosterResult = Match3::SessionInfo::SelectMoveBooster::Use;
    Close(false);
    SoundPlay::PlayMusic(LevelMusic, true);
    SoundPlay::PlaySFX(std::string(TryAgainSound));
}

void GameFailPanel::AddItem() {
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    const auto* row = Table::GoodsBundle.Get(boosterBundle);
    if (!session || !row || row->Content.begin() == row->Content.end()) {
        // The logged text says that reading the item table failed.
        Engine::Log::Error("GameFailPanel 道具读表错误");
        return;
    }
    for (const auto& [goodsId, count] : row->Content) {
        const auto* goods = Table::Goods.Get(goodsId);
        const std::string name = goods ? goods->AddBoosterLogicName.value_or("") : std::string();
        if (name.empty()) {
            Engine::Log::Error("GameFailPanel: goods " + std::to_string(goodsId) + " makes no booster");
            // One unusable goods entry is skipped and the rest of the bundle is still handed out.
            continue;
        }
        Match3::ILiveContent* booster = Match3::Boosters::Make(name);
        if (!booster) continue;
        // The source is set before the booster joins the session's queue, so it is never queued
        // without it.
        if (auto* logic = Match3::Boosters::Logic(booster)) logic->source = Match3::IBoosterLogic::Source::BuyFiveMoves;
        session->mBooster.push_back(booster);
    }
}

bool GameFailPanel::AcceptClose() {
    // Refused before the click count is touched, so a press during a purchase does not use up the
    // streak warning.
    if (m_pending) return false;
    // The first press sees 0 and goes on to the streak check, leaving the count at 1; the second
    // sees 1 and closes.
    if (m_answered || _quitClickCount++ > 0) return true;
    UserLogic* user = UserLogic::Inst();
    if (!user || user->User.IsEmpty() || !user->HasWinLevelInGaming()) return true;
    m_warned = true;
    if (Engine::GameObject* tip = _goalTip.Get()) tip->SetActive(false);
    if (Engine::GameObject* gift = _levelWinGift.Get()) {
        gift->SetActive(true);
        // The gift widget sits on the gift object or inside it.
        if (auto* widget = gift->GetComponentInChildren<LevelWinGift>(true)) widget->SetState(user->WinCountInGaming());
    }
    // Refusing keeps Closed unraised, so the next press comes through here again and is accepted
    // by the count.
    return false;
}

void GameFailPanel::OnClosePressed() {
    // After a purchase the answer is already Use, and a later close press must not replace it with
    // UnUse.
    if (m_answered) return;
    m_answered = true;
    if (Match3::SessionInfo* session = Match3::SessionInfo::current.get())
        session->selectMoveBoosterResult = Match3::SessionInfo::SelectMoveBooster::UnUse;
}
