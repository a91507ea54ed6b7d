/*
 * Keeps one toggle's selection, badges and lock in step with the player's stock, level and buffs,
 * and mirrors the selection into the shared LevelHelper list that the start panel later sends.
 * SetData stores the ids and runs Initialize, which finds the children, checks the table rows,
 * binds the buttons and subscribes to the stock and purchase events. From then on presses, events
 * and the buff timer lead to setSelected, where goods enter or leave the list. Handlers for
 * presses and events do nothing until isInit is set, and OnDestroy undoes the subscriptions.
 */
#include "src/level_ui/start/FrontBoosterItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/DateTimeUtil.h"
#include "src/app/EventManager.h"
#include "src/app/EventManagerType.h"
#include "src/rules/LevelHelper.h"
#include "src/storage/RewardItemConst.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/ui/CommonPrefabs.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(FrontBoosterItem)

namespace {
constexpr const char* kPressSound = "Audio/Sound/button_normal";

// Null when there is no user logic or its user is still empty. The callers here read that as zero
// stock, no buff and a locked booster.
UserBo* Player() {
    UserLogic* user = UserLogic::Inst();
    return user && !user->User.IsEmpty() ? &user->User : nullptr;
}

// The flag is set on a miss and never cleared, so one flag can gather the result of a whole run of
// lookups.
template <class T> Engine::Handle<T> Find(Engine::GameObject* root, const char* path, bool& missing) {
    Engine::GameObject* go = root->FindChild(path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) missing = true;
    return Engine::Handle<T>(c);
}

Engine::Handle<Engine::GameObject> FindObject(Engine::GameObject* root, const char* path, bool& missing) {
    Engine::GameObject* go = root->FindChild(path);
    if (!go) missing = true;
    return Engine::Handle<Engine::GameObject>(go);
}

void SetShown(const Engine::Handle<Engine::GameObject>& go, bool shown) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(shown);
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a payload
// that is not an int reads as id 0.
int IdOf(const std::any& a) {
    if (const auto* v = std::any_cast<int>(&a)) return *v;
    return 0;
}
} // namespace

void FrontBoosterItem::SetData(int bundleId, int id) {
    goodsBundleId = bundleId;
    goodsId = id;
    Initialize();
}

// Looks up every child even after a miss. LockGameObject is used twice, as the object to show or
// hide and as the button that explains the lock.
bool FrontBoosterItem::FindChildren() {
    Engine::GameObject* root = gameObject();
    bool missing = false;
    button = Find<Engine::UI::Button>(root, "UnlockGameobject/Button", missing);
    selectImage = FindObject(root, "UnlockGameobject/Button/SelectedImage", missing);
    BoosterIcon = Find<Engine::UI::Image>(root, "BoosterIcon", missing);
    countImage = FindObject(root, "CountImage", missing);
    countText = Find<Engine::UI::Text>(root, "CountImage/Text", missing);
    plusImage = FindObject(root, "PlusImage", missing);
    lockGO = FindObject(root, "LockGameObject", missing);
    unlockGO = FindObject(root, "UnlockGameobject", missing);
    lockBUtton = Find<Engine::UI::Button>(root, "LockGameObject", missing);
    buffImage = FindObject(root, "BuffImage", missing);
    buffTimeText = Find<Engine::UI::Text>(root, "BuffImage/TimeText", missing);
    return !missing;
}

// Initialize returns through here before isInit is set and before it subscribes, so a hidden item
// reacts to no event.
void FrontBoosterItem::Hide(const std::string& why) {
    Engine::Log::Error("FrontBoosterItem " + std::to_string(goodsId) + ": " + why + ", the item is hidden");
    gameObject()->SetActive(false);
}

// Runs through once until OnDestroy clears isInit. The children and both table rows are checked
// first, because the later steps use the row and the handles without testing them.
void FrontBoosterItem::Initialize() {
    if (isInit) return;
    if (!FindChildren()) return Hide("a child is missing");
    const auto* goods = Table::Goods.Get(goodsId);
    if (!goods) return Hide("no goods row");
    if (!Table::GoodsBundle.Get(goodsBundleId)) return Hide("no bundle row " + std::to_string(goodsBundleId));
    m_unlockLevel = goods->UnlockLevel;
    if (goods->Icon && !goods->Icon->empty())
        if (auto sprite = UIRes::Load<Engine::Sprite>("Match3Submodule/Export/Texture/public/goods_" + *goods->Icon)) {
            BoosterIcon->SetSprite(std::move(sprite));
            BoosterIcon->SetNativeSize();
        }
    SetShown(buffImage, false);
    RefreshBadges();
    SetBoostersLock();
    // Listeners already on the button are dropped first, so one press toggles once. A second
    // toggle would cancel the first.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener({this, &FrontBoosterItem::OnClick});
    lockBUtton->OnClick().RemoveAllListeners();
    lockBUtton->OnClick().AddListener({this, &FrontBoosterItem::OnLockClick});
    Subscribe(true);
    buffName = RewardItemConst::GoodsIdToBuffName(goodsId);
    const UserBo* user = Player();
    // hasBuff has to be known before setSelected below, which would otherwise take a buffed
    // booster with zero stock for one that must be bought.
    hasBuff = user && !buffName.empty() && user->HasBuff(buffName);
    if (hasBuff) {
        SetShown(buffImage, true);
        RefreshBuffTime();
        selected = true;
    }
    // Also needed when nothing is selected: it takes these goods out of the chosen list and sets
    // the badges for the final hasBuff, which the earlier RefreshBadges did not know yet.
    setSelected(selected, false);
    isInit = true;
}

// The flag makes repeated calls harmless, so the item is registered at most once and OnDestroy can
// call this even if Initialize never got that far.
void FrontBoosterItem::Subscribe(bool on) {
    if (on == m_subscribed) return;
    m_subscribed = on;
    if (on) {
        EventManager::Subscribe(EventManagerType::PropCountChanged, this, &FrontBoosterItem::CountChanged);
        EventManager::Subscribe(EventManagerType::BuyBoosterSuccess, this, &FrontBoosterItem::Bought);
    } else {
        EventManager::Unsubscribe(EventManagerType::PropCountChanged, this, &FrontBoosterItem::CountChanged);
        EventManager::Unsubscribe(EventManagerType::BuyBoosterSuccess, this, &FrontBoosterItem::Bought);
    }
}

void FrontBoosterItem::OnDestroy() {
    Subscribe(false);
    isInit = false;
}

// With stock or a buff, either the count or the tick shows, depending on the selection; with
// neither, the plus shows alone. For example, 2 in stock and selected gives the tick, while 0 in
// stock without a buff gives the plus.
void FrontBoosterItem::RefreshBadges() {
    UserBo* user = Player();
    const int count = user ? user->GetGoodsCount(goodsId) : 0;
    if (Engine::UI::Text* text = countText.Get()) text->SetText(std::to_string(count));
    SetShown(countImage, !selected && (count > 0 || hasBuff));
    SetShown(plusImage, count <= 0 && !hasBuff);
    SetShown(selectImage, selected && (count > 0 || hasBuff));
}

void FrontBoosterItem::UpdateBoosterView() {
    UserBo* user = Player();
    const int count = user ? user->GetGoodsCount(goodsId) : 0;
    SetShown(countImage, !selected && (count > 0 || hasBuff));
    SetShown(plusImage, count <= 0 && !hasBuff);
    SetShown(selectImage, selected && (count > 0 || hasBuff));
    SetBoostersLock();
}

// The unlock level itself is open: with an unlock level of 9, a player on level 8 sees the lock
// and one on level 9 does not. The preference is written on each call that finds the booster open.
void FrontBoosterItem::SetBoostersLock() {
    UserBo* user = Player();
    m_locked = !user || user->Level() < m_unlockLevel;
    if (!m_locked) Engine::PlayerPrefs::SetInt("unlock_goods_" + std::to_string(goodsId), 1);
    SetShown(lockGO, m_locked);
    SetShown(unlockGO, !m_locked);
}

void FrontBoosterItem::setSelected(bool select, bool manual) {
    (void)manual;
    UserBo* user = Player();
    const int count = user ? user->GetGoodsCount(goodsId) : 0;
    // Leaves before the selection or the chosen list is touched. Deselecting never comes this way,
    // and a buff stands in for stock.
    if (select && count <= 0 && !hasBuff) {
        if (UIManager* ui = UIManager::Inst()) ui->ShowUI(BuyPanelPath, false, UIArgs{goodsId, goodsBundleId});
        return;
    }
    selected = select;
    auto& chosen = Match3::LevelHelper::Inst()->FrontBoosters;
    // Erasing before adding keeps the goods in the list at most once and puts a new choice last,
    // so the list stays in choice order.
    chosen.erase(std::remove(chosen.begin(), chosen.end(), goodsId), chosen.end());
    if (selected) chosen.push_back(goodsId);
    SetShown(selectImage, selected);
    SetShown(countImage, !selected && (count > 0 || hasBuff));
    SetShown(plusImage, count <= 0 && !hasBuff);
}

void FrontBoosterItem::OnClick() {
    if (!isInit || hasBuff || m_locked) return;
    // Called before the toggle, so the start panel can close its tutorial overlay before
    // setSelected possibly opens the buy panel.
    if (OnSelectListener) OnSelectListener();
    setSelected(!selected, true);
    SoundPlay::PlaySFX(kPressSound);
}

void FrontBoosterItem::OnLockClick() {
    UIManager* ui = UIManager::Inst();
    if (ui && lockGO.Get())
        ui->ShowCustomMessage(CommonPrefabs::CustomMessage, "Lv." + std::to_string(m_unlockLevel), lockGO.Get(),
                              {0, 110, 0});
}

void FrontBoosterItem::CountChanged(const std::any& id) { OnBoosterCountChanged(IdOf(id)); }
void FrontBoosterItem::Bought(const std::any& id) { BuyBoosterSuccess(IdOf(id)); }

void FrontBoosterItem::OnBoosterCountChanged(int id) {
    if (id != goodsId || !isInit) return;
    RefreshBadges();
    SetBoostersLock();
}

// Counts on the stock having been raised before the event arrives; with a count still at 0 and no
// buff, setSelected would open the buy panel again.
void FrontBoosterItem::BuyBoosterSuccess(int id) {
    if (id != goodsId || !isInit) return;
    RefreshBadges();
    setSelected(true, true);
}

void FrontBoosterItem::RefreshBuffTime() {
    const UserBo* user = Player();
    if (!user) return;
    if (Engine::UI::Text* text = buffTimeText.Get())
        text->SetText(Tavrin::Scripts::Common::DateTimeUtil::ShortTimeSpanToString(user->GetBuffTimeSpan(buffName)));
}

// Checks the buff about once a second in unscaled time, so a changed time scale does not slow it.
void FrontBoosterItem::Update() {
    if (!hasBuff) return;
    updateInterval += Engine::Time::UnscaledDeltaTime();
    if (updateInterval < 1.f) return;
    updateInterval = 0;
    const UserBo* user = Player();
    if (user && user->HasBuff(buffName)) {
        RefreshBuffTime();
        return;
    }
    // Cleared before setSelected, so the badges fall back to the real stock. The booster ends up
    // deselected even with stock left, and a press can toggle it again.
    hasBuff = false;
    SetShown(buffImage, false);
    setSelected(false, false);
}
