/*
 * Plays the lobby's reward effects on demand. ShowBoxItem draws random rewards, puts a gift box at
 * the star counter and later sends its items off; DoStarFly launches a random number of stars on a
 * staggered timeline; ShowGrandRewardPanel opens the panel with one given reward. Both flights
 * start from StarIcon and are refused when it finds no visible counter. Their delayed steps hold
 * handles, so a step whose object is gone by then does nothing.
 */
#include "src/debug/TestUIAnimation.h"

#include <any>
#include <map>
#include <memory>

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "src/lobby/GiftBox.h"
#include "src/storage/RewardItemConst.h"
#include "src/ui/CurvePathTween.h"
#include "src/ui/TopBarItem.h"
#include "src/ui/TopBarManager.h"
#include "src/ui/UIManager.h"

namespace {

// While this is empty, ShowBoxItem uses the real GiftBox component.
TestUIAnimation::BoxShower& Shower() {
    static TestUIAnimation::BoxShower shower;
    return shower;
}

bool IsBuffName(const std::string& name) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "BuffLife" passes, "LifeBuff" does not.
    return name.rfind("Buff", 0) == 0;
}

} // namespace

const std::vector<int32_t>& TestUIAnimation::BoxCodes() {
    // DrawBoxRewards keeps up to eight codes, so the list must hold at least that many; a shorter
    // one would be padded with zeros. The codes must also stay distinct, and none may be 1, for
    // the drawn rewards not to repeat a code.
    static const std::vector<int32_t> codes{101, 102, 103, 201, 202, 203, 262, 263};
    return codes;
}

void TestUIAnimation::ShowGrandRewardPanel(const std::string& rewardType, int rewardAmount) {
    UIManager* ui = UIManager::Inst();
    if (!ui) return;
    // The panel has to take the argument out as exactly this map type, since std::any does not
    // convert.
    ui->ShowUI(GrandRewardPanelPath, false,
               UIArgs{std::any(std::map<std::string, int>{{rewardType, rewardAmount}})});
}

RewardLogic::Rewards TestUIAnimation::DrawBoxRewards() {
    // A copy, so that the shuffle leaves the shared list in its order.
    std::vector<int32_t> codes = BoxCodes();
    // Fisher-Yates through the seeded service.
    for (int i = static_cast<int>(codes.size()) - 1; i > 0; --i)
        std::swap(codes[i], codes[Engine::Random::Range(0, i + 1)]);
    // The upper bound is exclusive, as the shuffle's use of Range as an index also requires, so
    // this gives 2 to 8.
    const int n = Engine::Random::Range(2, 9);
    codes.resize(n);
    // Code 1 replaces the first drawn code, so each box holds the BoxCoin amount. With n = 4 the
    // box gets that entry and three shuffled codes.
    codes[0] = 1;
    RewardLogic::Rewards rewards;
    for (int32_t code : codes) {
        const std::string name = RewardItemConst::GoodsIdToGoodsName(code);
        // For a buff the amount is a length in minutes; other items, code 1 aside, come singly.
        const int amount = code == 1 ? BoxCoin : IsBuffName(name) ? BoxBuffMinutes : 1;
        rewards.Set(name, amount);
    }
    return rewards;
}

void TestUIAnimation::SetBoxShower(BoxShower shower) {
    Shower() = std::move(shower);
}

Engine::Transform* TestUIAnimation::StarIcon() {
    TopBarManager* bar = TopBarManager::Inst();
    TopBarItem* item = bar ? bar->GetItem(TopBarType::Star) : nullptr;
    // A counter hidden by itself or by a parent counts as absent, so effects do not start from an
    // invisible place.
    if (!item || !item->gameObject()->ActiveInHierarchy()) return nullptr;
    Engine::UI::RectTransform* icon = item->iconTransform.Get();
    // An item without its own icon still gives a usable starting point.
    return icon ? static_cast<Engine::Transform*>(icon) : item->transform();
}

namespace {

// A copy of `path` under the panel manager's tip layer at the star counter's place, unit scale.
Engine::GameObject* AtStarCounter(const char* path, Engine::Transform* star) {
    UIManager* ui = UIManager::Inst();
    Engine::UI::RectTransform* tips = ui ? ui->GetTipLayer() : nullptr;
    Engine::GameObject* go = Engine::InstantiateTemplate(path, tips ? tips->gameObject() : nullptr);
    if (!go) {
        Engine::Log::Error(std::string("Test tools: ") + path + " is missing");
        return nullptr;
    }
    go->transform()->SetLocalScale({1, 1, 1});
    // Set after parenting and in world space, so the copy lands on the counter although the two
    // have different parents.
    go->transform()->SetPosition(star->Position());
    return go;
}

} // namespace

bool TestUIAnimation::ShowBoxItem() {
    Engine::Transform* star = StarIcon();
    if (!star) {
        Engine::Log::Error("ShowBoxItem refused: there is no star counter to start from outside the lobby");
        return false;
    }
    const RewardLogic::Rewards rewards = DrawBoxRewards();
    Engine::GameObject* box = AtStarCounter(GiftBoxPath, star);
    if (!box) return false;
    // A shower that has been set takes over the whole show, including the wait before the flight,
    // and the box then needs no GiftBox component.
    if (Shower()) {
        Shower()(box, rewards, BoxFlyDelay);
        return true;
    }
    GiftBox* giftBox = box->GetComponent<GiftBox>();
    if (!giftBox) {
        Engine::Log::Error(std::string("ShowBoxItem: ") + GiftBoxPath + " holds no gift box");
        return false;
    }
    giftBox->Show(rewards);
    // The box may be destroyed during the delay, so the callback checks a handle instead of
    // keeping the pointer.
    Engine::Handle<GiftBox> handle(giftBox);
    Engine::Sequence later = Engine::Tween::NewSequence();
    later.AppendInterval(BoxFlyDelay);
    later.AppendCallback([handle] {
        if (GiftBox* b = handle.Get()) b->FlyItemsToTarget({});
    });
    later.SetTarget(box);
    return true;
}

TestUIAnimation::StarTimes TestUIAnimation::StarTimeline(int index, int count, float pathDuration) {
    StarTimes t{};
    // Spreads the starts over 0.3 seconds. For index 2 of 3 with a one-second path: start 0.2,
    // trail 0.24, land 1.24, end 1.94. A count of zero would divide by zero, hence the check.
    t.start = count > 0 ? 0.3f / static_cast<float>(count) * static_cast<float>(index) : 0.0f;
    t.trail = t.start + 0.04f;
    t.land = t.trail + pathDuration;
    t.end = t.land + 0.7f;
    return t;
}

int TestUIAnimation::DrawStarCount() {
    // Gives 1 to 9, as the upper bound is exclusive.
    return Engine::Random::Range(1, 10);
}

bool TestUIAnimation::DoStarFly(Engine::Transform* iconStarTrans) {
    Engine::Transform* from = StarIcon();
    if (!from || !iconStarTrans) {
        Engine::Log::Error("DoStarFly refused: there is no star counter to start from outside the lobby");
        return false;
    }
    const int n = DrawStarCount();
    // Read once before the loop, so all stars of a run head for the same point even if the icon
    // moves meanwhile.
    const Engine::Vector3 target = iconStarTrans->Position();
    for (int i = 0; i < n; ++i) {
        Engine::GameObject* star = AtStarCounter(FlyingStarPath, from);
        if (!star) return false;
        Engine::Handle<Engine::GameObject> handle(star);
        auto* path = star->GetComponent<Tavrin::Scripts::Animation::UGUICurvePathTween>();
        // Without a path component the star does not fly, but a length of one second keeps its
        // timeline valid, so it is still removed at the end.
        const float duration = path ? path->duration : 1.0f;
        const StarTimes t = StarTimeline(i, n, duration);
        Engine::Transform* trail = star->transform()->Find("StarFly_FX");
        Engine::Transform* land = star->transform()->Find("Falldown_FX");
        Engine::Handle<Engine::GameObject> trailGo(trail ? trail->gameObject() : nullptr);
        Engine::Handle<Engine::GameObject> landGo(land ? land->gameObject() : nullptr);
        // Both effects start switched off, whatever the template says, and are turned on by the
        // sequence.
        if (auto* g = trailGo.Get()) g->SetActive(false);
        if (auto* g = landGo.Get()) g->SetActive(false);
        Engine::Sequence seq = Engine::Tween::NewSequence();
        seq.AppendInterval(t.start);
        seq.AppendCallback([handle, target, duration] {
            Engine::GameObject* go = handle.Get();
            if (!go) return;
            // Looked up again through the handle, because the star may have been destroyed during
            // its starting delay.
            if (auto* p = go->GetComponent<Tavrin::Scripts::Animation::UGUICurvePathTween>())
                p->Play(Engine::Vector2{target.x, target.y});
            Engine::DOScale(go->transform(), Engine::Vector3{0.5f, 0.5f, 0.5f}, duration);
        });
        // StarTimes counts from the start of the sequence, while intervals follow one another, so
        // each wait is the difference of two neighbouring times.
        seq.AppendInterval(t.trail - t.start);
        seq.AppendCallback([trailGo] {
            if (auto* g = trailGo.Get()) g->SetActive(true);
        });
        seq.AppendInterval(t.land - t.trail);
        seq.AppendCallback([trailGo, landGo] {
            if (auto* g = trailGo.Get()) g->SetActive(false);
            if (auto* g = landGo.Get()) g->SetActive(true);
        });
        // The last wait, about 0.7 seconds, gives the landing effect time to show before the star
        // is destroyed.
        seq.AppendInterval(t.end - t.land);
        seq.AppendCallback([handle] {
            if (auto* go = handle.Get()) Engine::Object::Destroy(go);
        });
        seq.SetTarget(star);
    }
    return true;
}
