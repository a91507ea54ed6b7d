/*
 * Moves one booster button through its states: locked, idle with a stock, free or plus badge, and
 * selected. setData binds the children and table data and, once that succeeds, subscribes the item
 * to the level events. UseBooster puts a booster in the session's mBooster queue; BoosterLaunch
 * then charges the item that is selected, and BoosterFailed returns that charge. Stock lives in
 * UserLogic and the free-use flag in LevelHelper, so the badges are recomputed from those two.
 * Items exclude one another through the shared queue, which must be empty before a selection.
 */
#include "src/level_ui/booster/BoosterItem.h"

#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/DebugUtil.h"
#include "src/app/EventManager.h"
#include "src/app/EventManagerType.h"
#include "src/net/RpcLogic.h"
#include "src/rules/BoosterAccess.h"
#include "src/rules/BoosterAssistant.h"
#include "src/rules/ControlAssistant.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/LevelRule.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/DataManager.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/ui/BackEventManager.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"
#include "src/ui/CommonPrefabs.h"
#include "src/ui/SoundPlay.h"
#include "engine/anim/TransformTweens.h"
#include "engine/render/Sprite.h"

LV_REGISTER_COMPONENT(BoosterItem)

namespace {
// The sound row a selection plays.
constexpr int kSelectSound = 100106;

// The flag is set on a failed lookup and never cleared here, so one flag can collect the result of
// a whole run of lookups and be tested once at the end.
template <class T> Engine::Handle<T> Find(Engine::GameObject* root, const char* path, bool& missing) {
    Engine::GameObject* go = root->FindChild(path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) missing = true;
    return Engine::Handle<T>(c);
}

void SetShown(Engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// Without a loaded user the level reads as 0, which keeps a booster with a positive unlock level
// locked.
int PlayerLevel() {
    UserLogic* user = UserLogic::Inst();
    return user && !user->User.IsEmpty() ? user->User.Level() : 0;
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so an event
// with an empty or non-int payload reads as id 0.
int IdOf(const std::any& a) {
    if (const auto* v = std::any_cast<int>(&a)) return *v;
    return 0;
}
} // namespace

// The failure checks come before the listeners and the subscription, so a first call that fails
// leaves a hidden item that reacts to no event. The texts and badges are filled last because they
// depend on the unlock level and the free-use flag read from the tables.
bool BoosterItem::setData(int id, int bundleId, int index) {
    boosterId = id;
    goodsBundleId = bundleId;
    Engine::GameObject* root = gameObject();
    bool missing = false;
    boosterIcon = Find<Engine::UI::Image>(root, "BoosterIcon", missing);
    // The button sits on the icon's own object, and the lock button on the lock image's. Showing
    // one image and hiding the other in ShowBoosters therefore also switches which press is
    // possible.
    button = Find<Engine::UI::Button>(root, "BoosterIcon", missing);
    lockImage = Find<Engine::UI::Image>(root, "LockImage", missing);
    lockButton = Find<Engine::UI::Button>(root, "LockImage", missing);
    selectBG = Find<Engine::UI::Image>(root, "selectBG", missing);
    _countImage = Find<Engine::UI::Image>(root, "CountImage", missing);
    _countText = Find<Engine::UI::Text>(root, "CountImage/Count", missing);
    _tagImage = Find<Engine::UI::Image>(root, "TagImage", missing);
    _plusImage = Find<Engine::UI::Image>(root, "BoosterIcon/PlusImage", missing);
    if (missing) {
        Hide("a child is missing");
        return false;
    }
    const auto* goods = Table::Goods.Get(id);
    if (!goods) {
        Hide("no goods row");
        return false;
    }
    if (!Table::GoodsBundle.Get(bundleId)) {
        Hide("no bundle row " + std::to_string(bundleId));
        return false;
    }
    m_unlockLevel = goods->UnlockLevel;
    m_prefab = goods->Prefab.value_or("");
    // Worked out once here from the current player level. HasFree later combines it with the
    // session's used flag and does not ask for the level again.
    _hasFreeOnce = Match3::LevelHelper::IsPropFreeOnce(PlayerLevel(), id);
    if (goods->Icon && !goods->Icon->empty()) {
        if (auto sprite = UIRes::Load<Engine::Sprite>("Match3Submodule/Export/Texture/public/goods_" + *goods->Icon)) {
            boosterIcon->SetSprite(std::move(sprite));
            boosterIcon->SetNativeSize();
        }
    }
    // The rest position is taken before any bounce has moved the item. The bounce goes 5 units
    // down, so a start at y 40 gives an end at y 35.
    startPos = transform()->LocalPosition();
    endPos = startPos - Engine::Vector3{0, 5, 0};
    m_positionsKnown = true;
    // Remembered so that hightLight can put the item back in the bar after it was moved under
    // highlightParent.
    if (Engine::Transform* parent = transform()->Parent()) m_barParent = Engine::Handle<Engine::GameObject>(parent->gameObject());
    // Clearing first keeps a repeated setData from adding a second listener, which would make one
    // press select and cancel at once.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener({this, &BoosterItem::PressIcon});
    lockButton->OnClick().RemoveAllListeners();
    lockButton->OnClick().AddListener({this, &BoosterItem::OnLockClick});
    SetShown(selectBG.Get(), false);
    RefreshBoosterCountShow();
    // Runs after the badge refresh and has the last word: a locked item gets its badges hidden, an
    // unlocked one gets them refreshed.
    SetBoosterLock();
    Subscribe(true);
    (void)index;
    return true;
}

void BoosterItem::Hide(const std::string& why) {
    DebugUtil::LogError("BoosterItem {0}: {1}, the button is hidden", boosterId, why);
    gameObject()->SetActive(false);
}

// Does nothing when the state already matches, so OnDestroy may call it for an item that never
// subscribed. Both lists must name the same events and methods. The back handler is removed by
// name, for example UseBooster201, so boosterId must be the same at both calls.
void BoosterItem::Subscribe(bool on) {
    if (on == m_subscribed) return;
    m_subscribed = on;
    const std::string backName = "UseBooster" + std::to_string(boosterId);
    if (on) {
        BackEventManager::Subscribe(BackEventManager::Handler([this] { return OnBack(); }), 1, backName);
        EventManager::Subscribe(EventManagerType::BoosterOver, this, &BoosterItem::BoosterOver);
        EventManager::Subscribe(EventManagerType::BoosterLaunch, this, &BoosterItem::BoosterLaunch);
        EventManager::Subscribe(EventManagerType::PropCountChanged, this, &BoosterItem::BoosterCountChange);
        EventManager::Subscribe(EventManagerType::BoosterFailed, this, &BoosterItem::BoosterFailed);
        EventManager::Subscribe(EventManagerType::BuyBoosterSuccess, this, &BoosterItem::BuyBoosterSuccess);
        EventManager::Subscribe(EventManagerType::LevelComplete, this, &BoosterItem::LevelEnded);
    } else {
        BackEventManager::UnSubscribe(backName);
        EventManager::Unsubscribe(EventManagerType::BoosterOver, this, &BoosterItem::BoosterOver);
        EventManager::Unsubscribe(EventManagerType::BoosterLaunch, this, &BoosterItem::BoosterLaunch);
        EventManager::Unsubscribe(EventManagerType::PropCountChanged, this, &BoosterItem::BoosterCountChange);
        EventManager::Unsubscribe(EventManagerType::BoosterFailed, this, &BoosterItem::BoosterFailed);
        EventManager::Unsubscribe(EventManagerType::BuyBoosterSuccess, this, &BoosterItem::BuyBoosterSuccess);
        EventManager::Unsubscribe(EventManagerType::LevelComplete, this, &BoosterItem::LevelEnded);
    }
}

void BoosterItem::OnDestroy() { Subscribe(false); }

// A missing LevelHelper counts as the free use not yet taken.
bool BoosterItem::HasFree() const {
    Match3::LevelHelper* helper = Match3::LevelHelper::Inst();
    return _hasFreeOnce && !(helper && helper->FreePropUsed);
}

// Picks one badge. With a free use and a stock of 3 only the tag shows; once the free use is gone
// the count shows 3; at 0 the plus shows. A locked item is left alone, because ShowBoosters has
// hidden its badges.
void BoosterItem::RefreshBoosterCountShow() {
    if (m_locked) return;
    UserLogic* user = UserLogic::Inst();
    const int stock = user && !user->User.IsEmpty() ? user->User.GetGoodsCount(boosterId) : 0;
    const bool free = HasFree();
    SetShown(_plusImage.Get(), !free && stock <= 0);
    SetShown(_countImage.Get(), !free && stock > 0);
    if (auto* t = _countText.Get()) t->SetText(std::to_string(stock));
    SetShown(_tagImage.Get(), free);
}

void BoosterItem::SetBoosterLock() { ShowBoosters(m_unlockLevel); }

void BoosterItem::ShowBoosters(int unlockLevel) {
    // The unlock level itself is enough: at level 10 a booster with unlock level 10 is open, at
    // level 9 it is locked.
    m_locked = PlayerLevel() < unlockLevel;
    SetShown(lockImage.Get(), m_locked);
    SetShown(boosterIcon.Get(), !m_locked);
    if (m_locked) {
        SetShown(_plusImage.Get(), false);
        SetShown(_countImage.Get(), false);
        SetShown(_tagImage.Get(), false);
        return;
    }
    Engine::PlayerPrefs::SetInt("unlock_goods_" + std::to_string(boosterId), 1);
    RefreshBoosterCountShow();
}

void BoosterItem::OnLockClick() {
    if (UIManager* ui = UIManager::Inst(); ui && lockImage)
        ui->ShowCustomMessage(CommonPrefabs::CustomMessage, "Lv." + std::to_string(m_unlockLevel),
                              lockImage->gameObject(), Engine::Vector3{0, 69, 0});
    ClickLockAnimation();
}

// A press during a running bounce is ignored, so bounces do not stack. The item always returns to
// the stored startPos, which keeps repeated presses from shifting it.
void BoosterItem::ClickLockAnimation() {
    if (sequence.IsActive() && sequence.IsPlaying()) return;
    if (!m_positionsKnown) {
        startPos = transform()->LocalPosition();
        endPos = startPos - Engine::Vector3{0, 5, 0};
        m_positionsKnown = true;
    }
    sequence = Engine::Tween::NewSequence().SetTarget(this);
    sequence.Append(Engine::DOLocalMove(transform(), endPos, 0.1f)).Append(Engine::DOLocalMove(transform(), startPos, 0.05f));
}

// Toggles the selection. The result tells OnBack whether a selection was cancelled, so selecting,
// opening the buy panel and every refusal return false.
bool BoosterItem::UseBooster() {
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    if (!selected) {
        if (m_locked) return false;
        Match3::LevelRule* rule = session ? session->rule.Get() : nullptr;
        // A new selection needs a session whose rule is in Wait mode and a queue that holds no
        // other booster.
        if (!session || !rule || !session->mBooster.empty() || rule->GetMode() != Match3::PlayingMode::Wait) return false;
        UserLogic* user = UserLogic::Inst();
        const int stock = user && !user->User.IsEmpty() ? user->User.GetGoodsCount(boosterId) : 0;
        // The free use lets an item with a stock of 0 through; otherwise the buy panel opens and
        // the item stays unselected. BuyBoosterSuccess calls this method again after the purchase.
        if (stock <= 0 && !HasFree()) {
            if (UIManager* ui = UIManager::Inst()) ui->ShowUI(BuyPanelPath, false, UIArgs{boosterId, goodsBundleId});
            return false;
        }
        // Made before any state changes, so a failure here leaves the item, the queue and the use
        // count as they were.
        Match3::ILiveContent* booster = Match3::Boosters::Make(m_prefab);
        if (!booster) return false; // Make has said why.
        selected = true;
        // Forgets what an earlier launch took, so a failure before this booster's own launch
        // returns nothing.
        m_spent = Spent::Nothing;
        SoundPlay::PlaySFX(kSelectSound);
        SetShown(selectBG.Get(), true);
        session->mBooster.push_back(booster);
        EventManager::Fire(EventManagerType::BoosterSelected, boosterId);
        // Counted at selection, not at launch; the cancel branch below takes the same count back.
        DataManager::Inst()->ChangedDataInLevel().AddInLevelGoodsUseCount(boosterId);
        hightLight(true);
        return false;
    }
    // While the guide leads the shuffle the selection cannot be cancelled, and the back key is
    // reported as not consumed.
    if (session && session->rule && session->rule->guidingShuffle) return false;
    Unmark();
    if (auto* assistant = Match3::BoosterAssistant::main()) assistant->Cancel();
    if (session) session->mBooster.clear();
    DataManager::Inst()->ChangedDataInLevel().ReduceInLevelGoodsUseCount(boosterId);
    // BoosterTip listens for this event and slides its box away.
    EventManager::Fire(EventManagerType::BoosterCancle);
    return true;
}

bool BoosterItem::OnBack() { return selected ? UseBooster() : false; }

// Clears only the item's own selection state. The session queue and the assistant are left to the
// callers that need them reset.
void BoosterItem::Unmark() {
    selected = false;
    SetShown(selectBG.Get(), false);
    hightLight(false);
}

void BoosterItem::ResetSelection() {
    if (!selected) return;
    Unmark();
    if (auto* assistant = Match3::BoosterAssistant::main()) assistant->Cancel();
    if (Match3::SessionInfo* session = Match3::SessionInfo::current.get()) session->mBooster.clear();
    // A targeted booster took the taps over; the next level starts with the board's own control.
    if (auto* control = Match3::ControlAssistant::main.Get();
        control && control->GetMode() == Match3::ControlAssistant::ControlMode::Click)
        control->ChangeMode(Match3::ControlAssistant::ControlMode::Regular);
}

void BoosterItem::LevelEnded(const std::any&) { ResetSelection(); }

bool BoosterItem::GuideKeepsBarQuiet() {
    if (!guideMessage) return false;
    const std::optional<std::string> msg = guideMessage();
    return msg && (*msg == "hammer" || *msg == "weight" || *msg == "cropper");
}

// The guide check covers both directions, so while it holds the item neither changes parent nor
// has its badges touched.
void BoosterItem::hightLight(bool light) {
    if (GuideKeepsBarQuiet()) return;
    if (light) {
        if (auto* tip = highlightParent.Get()) gameObject()->SetParent(tip, true);
        SetShown(_plusImage.Get(), false);
        SetShown(_countImage.Get(), false);
        SetShown(_tagImage.Get(), false);
        return;
    }
    // The item moves back only if a highlightParent exists, since without one it never left the
    // bar.
    if (auto* bar = m_barParent.Get(); bar && highlightParent) gameObject()->SetParent(bar, true);
    RefreshBoosterCountShow();
}

void BoosterItem::BoosterOver(const std::any&) {
    if (selected) Unmark();
}

// The event carries no id, so selected alone decides which item pays. The free use goes before the
// stock: with 3 in stock and a free use, the stock stays 3 and nothing is reported; the next
// launch takes it to 2 and reports one use.
void BoosterItem::BoosterLaunch(const std::any&) {
    if (!selected) return;
    Unmark();
    if (HasFree()) {
        Match3::LevelHelper::Inst()->FreePropUsed = true;
        m_spent = Spent::FreeUse;
        RefreshBoosterCountShow();
        return;
    }
    m_spent = Spent::Stock;
    if (UserLogic* user = UserLogic::Inst()) user->AddGoods(boosterId, -1);
    if (reportUse)
        reportUse(boosterId);
    else
        RpcLogic::Inst()->UseProp(boosterId, 1);
    RefreshBoosterCountShow();
}

// Covers two moments. Before the launch the item is still selected and m_spent is Nothing, so only
// the selection ends. After the launch selected is already false and m_spent says what to return.
void BoosterItem::BoosterFailed(const std::any&) {
    // Only the item whose booster was selected or launched answers; it gives back what the launch took.
    if (!selected && m_spent == Spent::Nothing) return;
    if (auto* assistant = Match3::BoosterAssistant::main()) assistant->Cancel();
    if (Match3::SessionInfo* session = Match3::SessionInfo::current.get()) session->mBooster.clear();
    if (m_spent == Spent::Stock) {
        if (UserLogic* user = UserLogic::Inst()) user->AddGoods(boosterId, 1);
    } else if (m_spent == Spent::FreeUse) {
        Match3::LevelHelper::Inst()->FreePropUsed = false;
    }
    // Reset so that a second failure event cannot return the same charge twice. Unmark comes last
    // because its badge refresh has to see the returned stock or free use.
    m_spent = Spent::Nothing;
    Unmark();
}

void BoosterItem::BoosterCountChange(const std::any& id) {
    if (IdOf(id) == boosterId) RefreshBoosterCountShow();
    // Runs for any goods id, so each count change also checks the lock against the current player
    // level.
    SetBoosterLock();
}

// The buy panel adds the goods before it raises this event, so the stock check in UseBooster
// passes and the bought booster can be selected at once.
void BoosterItem::BuyBoosterSuccess(const std::any& id) {
    if (IdOf(id) == boosterId) UseBooster();
}
