#include "src/level_ui/panels/GameEndPanel.h"

#include <algorithm>
#include <any>
#include <memory>

#include "engine/core/Log.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/net/RpcLogic.h"
#include "src/rules/BoosterAccess.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/ui/AnimatorPlus.h"

LV_REGISTER_COMPONENT(GameEndPanel)
LV_REGISTER_COMPONENT(GameWinPanel)
LV_REGISTER_COMPONENT(GameFailPanel)
LV_REGISTER_COMPONENT(AllGoalCompletePanel)

namespace {
int IntAt(const UIArgs& args, size_t index) {
    if (index >= args.size()) return 0;
    if (const auto* v = std::any_cast<int>(&args[index])) return *v;
    return 0;
}
} // namespace

void GameEndPanel::OnAwake() {
    if (auto* b = closeButton.Get()) b->OnClick().AddListener({this, &GameEndPanel::PressClose});
}

void GameEndPanel::PressClose() {
    if (m_closed || !AcceptClose()) return;
    OnClosePressed();
    m_closed = true;
    Close(false);
}

namespace {
using Tavrin::Scripts::Animation::AnimatorPlus;
}

void GameWinPanel::OnAwake() {
    GameEndPanel::OnAwake();
    if (auto* animator = GetComponent<AnimatorPlus>()) animator->AddEventListener("completed", [this] { OnOpened(); });
}

void GameWinPanel::SetData(const UIArgs& args) {
    GameEndPanel::SetData(args);
    score = IntAt(args, 0);
    stars = IntAt(args, 1);
    level = IntAt(args, 2);
    coins = IntAt(args, 3);
    m_bound = false;
    const int opening = ++m_opening;
    auto* animator = GetComponent<AnimatorPlus>();
    if (!animator) {
        OnOpened();
        return;
    }
    if (auto* b = closeButton.Get()) b->SetInteractable(false);
    // The state's end binds the close too, so a clip without the event cannot hold the level.
    Engine::Handle<GameWinPanel> self(this);
    animator->Play(OpenState, [self, opening] {
        if (GameWinPanel* panel = self.Get(); panel && panel->m_opening == opening) panel->OnOpened();
    });
}

void GameWinPanel::OnOpened() {
    if (m_bound) return;
    m_bound = true;
    if (auto* b = closeButton.Get()) b->SetInteractable(true);
}

void GameWinPanel::OnClosePressed() {
    UserLogic* user = UserLogic::Inst();
    if (!user || user->User.IsEmpty()) return;
    user->AddCoin(coins);
    user->AddStar(stars);
}

void GameFailPanel::OnAwake() {
    GameEndPanel::OnAwake();
    if (auto* b = extraMovesButton.Get()) b->OnClick().AddListener({this, &GameFailPanel::buyAddMoves});
}

void GameFailPanel::SetData(const UIArgs& args) {
    GameEndPanel::SetData(args);
    m_answered = false;
    m_pending = false;
    m_warned = false;
    _quitClickCount = 0;
    if (Engine::GameObject* gift = _levelWinGift.Get()) gift->SetActive(false);
    if (Engine::GameObject* tip = _goalTip.Get()) tip->SetActive(true);
    const Match3::LevelHelper* helper = Match3::LevelHelper::Inst();
    const int32_t id = FirstOfferBundle + (helper ? std::max(0, helper->retryReliveCount) : 0);
    const auto* row = Table::GoodsBundle.Get(id);
    boosterBundle = row ? id : 0;
    price = row ? row->Price : 0;
    if (!row) Engine::Log::Error("GameFailPanel: no extra-moves offer in bundle row " + std::to_string(id));
    if (auto* b = extraMovesButton.Get()) b->gameObject()->SetActive(row != nullptr);
}

void GameFailPanel::buyAddMoves() {
    if (m_answered || m_pending || boosterBundle == 0 || price <= 0) return;
    UserLogic* user = UserLogic::Inst();
    if (!user || user->User.IsEmpty() || user->User.Coins() < price) {
        Engine::Log::Info("GameFailPanel: too few coins for the extra-moves offer");
        return;
    }
    m_pending = true;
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
        m_pending = false;
    }
}

void GameFailPanel::OnPurchased() {
    if (!m_pending || m_answered) return;
    m_pending = false;
    m_answered = true;
    if (UserLogic* user = UserLogic::Inst(); user && !user->User.IsEmpty()) user->AddCoin(-price, true);
    AddItem();
    if (Match3::SessionInfo* session = Match3::SessionInfo::current.get())
        session->selectMoveBoosterResult = Match3::SessionInfo::SelectMoveBooster::Use;
    Close(false);
}

void GameFailPanel::AddItem() {
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    const auto* row = Table::GoodsBundle.Get(boosterBundle);
    if (!session || !row || row->Content.begin() == row->Content.end()) {
        Engine::Log::Error("GameFailPanel 道具读表错误");
        return;
    }
    for (const auto& [goodsId, count] : row->Content) {
        const auto* goods = Table::Goods.Get(goodsId);
        const std::string name = goods ? goods->AddBoosterLogicName.value_or("") : std::string();
        if (name.empty()) {
            Engine::Log::Error("GameFailPanel: goods " + std::to_string(goodsId) + " makes no booster");
            continue;
        }
        Match3::ILiveContent* booster = Match3::Boosters::Make(name);
        if (!booster) continue;
        if (auto* logic = Match3::Boosters::Logic(booster)) logic->source = Match3::IBoosterLogic::Source::BuyFiveMoves;
        session->mBooster.push_back(booster);
    }
}

bool GameFailPanel::AcceptClose() {
    if (m_pending) return false;
    if (m_answered || _quitClickCount++ > 0) return true;
    UserLogic* user = UserLogic::Inst();
    if (!user || user->User.IsEmpty() || !user->HasWinLevelInGaming()) return true;
    m_warned = true;
    if (Engine::GameObject* tip = _goalTip.Get()) tip->SetActive(false);
    if (Engine::GameObject* gift = _levelWinGift.Get()) gift->SetActive(true);
    return false;
}

void GameFailPanel::OnClosePressed() {
    if (m_answered) return;
    m_answered = true;
    if (Match3::SessionInfo* session = Match3::SessionInfo::current.get())
        session->selectMoveBoosterResult = Match3::SessionInfo::SelectMoveBooster::UnUse;
}

float AllGoalCompletePanel::getDuration() const {
    return std::clamp(duration, 1.f, 8.f);
}
