/*
 * Shoots bubbles onto free cells and counts them in a number shared by all instances. A match
 * nearby or a layer change leads to GenerateBubble, which draws a cell from Candidates, lowers the
 * static bubbleCount and starts the Shoot coroutine. Shoot flies a bubble object to the cell, then
 * adds the real element there. The static bubbleTarget holds the aimed cells until their flights
 * end, so that two flights do not share one. When the count reaches zero, BubbleFishDie makes the
 * subscribed instances show their finished face.
 */
#include "src/pieces/BubbleFishTriggerChip.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/EventManager.h"
#include "src/board/BoardHooks.h"
#include "src/board/Content.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ISlotModifier.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/field/FieldAssistant.h"
#include "src/board/field/FieldSource.h"
#include "src/pieces/PieceSupport.h"
#include "src/tables/Table.h"

namespace Match3 {
namespace {

// The fixed id serves as long as the tables are not loaded.
int BubbleElement() {
    return ::Table::Inited ? ::Table::MatchElementId.Bubble() : 42;
}

// Matches by element id or by object name, so a modifier named "Bubble" blocks the cell even when
// its id differs.
bool HasBubble(const Slot* s) {
    const int bubble = BubbleElement();
    return s->CheckModifier([bubble](ISlotModifier* m) {
        return m && (m->elementId == bubble || (m->gameObject() && m->gameObject()->Name() == "Bubble"));
    });
}

void SetActive(Engine::GameObject* root, const char* path, bool on) {
    if (!root) return;
    if (Engine::GameObject* part = root->FindChild(path)) part->SetActive(on);
}

// The bubbles the level's bubble goal asks for; the default when the level has no such goal.
int BubblesOfTheLevel() {
    LevelDesign* design = BoardHooks::Get().design();
    if (!design) design = LevelDesign::selected;
    if (!design) return BubbleFishTriggerChip::kCountWithoutGoal;
    LevelGoalInfo* goal = design->GetGoalInfo(BubbleFishTriggerChip::kGoal);
    return goal ? (*goal)["count"].Int() : BubbleFishTriggerChip::kCountWithoutGoal;
}

} // namespace

void BubbleFishTriggerChip::Initialize() {
    bubbleCount = 3;
    IBlock::Initialize();
    Project::onSlotContentPrepareToDestroy.Remove({this, &BubbleFishTriggerChip::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &BubbleFishTriggerChip::OnContentDestroyed});
    // The counter is static: several frogs set the same number from the goal, and their values do
    // not add up.
    bubbleCount = BubblesOfTheLevel();
    // The flag limits the object to one BubbleFishDie subscription; OnKill, OnDestroy and
    // OnFishDie clear it when they unsubscribe.
    if (!m_listening)
        EventManager::Subscribe(EventManagerType::BubbleFishDie, this, &BubbleFishTriggerChip::OnFishDie);
    m_listening = true;
    SetActive(gameObject(), kShooting, false);
    SetActive(gameObject(), kFinished, false);
}

void BubbleFishTriggerChip::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &BubbleFishTriggerChip::OnContentDestroyed});
    if (m_listening)
        EventManager::Unsubscribe(EventManagerType::BubbleFishDie, this, &BubbleFishTriggerChip::OnFishDie);
    m_listening = false;
    // Mirror may have made the x scale negative. Making it positive here lets the next setup start
    // from the unmirrored pose.
    if (Engine::GameObject* go = gameObject()) {
        Engine::Vector3 s = go->transform()->LocalScale();
        s.x = std::abs(s.x);
        go->transform()->SetLocalScale(s);
    }
    IBlock::OnKill();
}

void BubbleFishTriggerChip::OnDestroy() {
    if (m_listening)
        EventManager::Unsubscribe(EventManagerType::BubbleFishDie, this, &BubbleFishTriggerChip::OnFishDie);
    m_listening = false;
    IBlock::OnDestroy();
}

// The finished face needs setting only once, so the listener leaves after its first call.
void BubbleFishTriggerChip::OnFishDie(const std::any&) {
    SetActive(gameObject(), kFinished, true);
    if (m_listening)
        EventManager::Unsubscribe(EventManagerType::BubbleFishDie, this, &BubbleFishTriggerChip::OnFishDie);
    m_listening = false;
}

void BubbleFishTriggerChip::Mirror() {
    if (Direction != 2) return;
    Engine::Vector3 s = transform()->LocalScale();
    // Taking the absolute value first makes repeated setups harmless: x of 1 or -1 both end at -1
    // instead of flipping back.
    s.x = -std::abs(s.x);
    transform()->SetLocalScale(s);
}

void BubbleFishTriggerChip::OnSetupByContentInfo(Slot*, const SlotContent*) {
    Mirror();
}

void BubbleFishTriggerChip::OnSetup(Slot*) {
    Mirror();
}

// Each layer gets a band of 30 orders: layer 2 gives 180, 181, 182 and so on, and layer 3 starts
// at 210. More than 30 renderers would run into the next band. Inactive children are numbered too,
// so parts switched on later already have their place.
void BubbleFishTriggerChip::sortingLayer(int layer) {
    int index = 0;
    for (Engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
        r->SetSortingOrder(layer * 30 + index++ + 120);
}

void BubbleFishTriggerChip::OnContentDestroyed(ISlotContent* content) {
    if (!content || content == this) return;
    Slot* own = slot.Get();
    if (!own || own->cage()) return;
    if (Neighbours::Counts(Neighbours::Describe(content), own->position, NeighbourRule{})) GenerateBubble();
}

// The argument is not used: setLayer does nothing and layer() stays at kLayers, so a layer change
// only triggers a shot.
void BubbleFishTriggerChip::OnChangeLayer(int) {
    GenerateBubble();
}

std::vector<Slot*> BubbleFishTriggerChip::Candidates() {
    std::vector<Slot*> found;
    for (Slot* s : Slot::allActive.Slots()) {
        if (!s || s->block() || HasBubble(s)) continue;
        if (std::any_of(bubbleTarget.begin(), bubbleTarget.end(),
                        [s](const auto& h) { return h.Get() == s; }))
            continue;
        found.push_back(s);
    }
    return found;
}

bool BubbleFishTriggerChip::GenerateBubble() {
    if (bubbleCount <= 0) return false;
    std::vector<Slot*> candidates = Candidates();
    if (candidates.empty()) return false;
    // The count falls at the shot and not at the landing, so a bubble whose cell vanishes on the
    // way is still spent.
    --bubbleCount;
    Slot* target =
        candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // With a count of 10 the tenth shot brings it to 0 and fires the event, before that last
    // bubble has begun its flight.
    if (bubbleCount == 0) EventManager::Fire(EventManagerType::BubbleFishDie);
    // The cell is reserved before the coroutine starts, so the next call to Candidates already
    // leaves it out.
    bubbleTarget.emplace_back(target);
    StartCoroutine(Shoot(Engine::Handle<Slot>(target)));
    return true;
}

Engine::Routine BubbleFishTriggerChip::Shoot(Engine::Handle<Slot> target) {
    // However the flight ends (landed, the frog gone, the level quit), its cell is free to aim at
    // again and the flying bubble goes.
    struct Flight {
        Engine::Handle<Slot> target;
        Engine::Handle<Engine::GameObject> bubble;
        ~Flight() {
            // Entries whose slot no longer exists are swept out together with this flight's own
            // cell.
            auto& aimed = bubbleTarget;
            aimed.erase(std::remove_if(aimed.begin(), aimed.end(),
                                       [this](const auto& h) { return !h || h.Get() == target.Get(); }),
                        aimed.end());
            // Ended early (its frog or its board went): the flying bubble goes at the frame's end.
            if (Engine::GameObject* go = bubble.Get()) Engine::Object::Destroy(go);
        }
    } flight{target, nullptr};

    if (ContentAnimator* a = animator.Get()) a->Play(kShootState);
    SetActive(gameObject(), kShooting, true);
    co_await Engine::WaitForSeconds(kAim);

    Engine::Vector3 from = transform()->Position();
    // Without an own slot or a template instance there is nothing to draw, but the wait below
    // still runs and the element is still placed at its end.
    if (Slot* own = slot.Get()) {
        from = own->transform()->Position();
        if (Engine::GameObject* go = Content::GetTemplateInstance(kBubble, ContentType::Feature)) {
            go->SetParent(own->gameObject(), false);
            go->transform()->SetLocalPosition(Engine::Vector3::Zero());
            for (Engine::SpriteRenderer* r : go->GetComponentsInChildren<Engine::SpriteRenderer>(true))
                r->SetSortingOrder(1000);
            flight.bubble = go;
        }
    }
    for (float t = 0; t < kFlight;) {
        co_await Engine::NextFrame{};
        t += Engine::Time::DeltaTime();
        Slot* to = target.Get();
        Engine::GameObject* go = flight.bubble.Get();
        if (!to) break;
        if (go) {
            // Progress is linear: 0.55 s of 1.1 gives 0.5, halfway. The last frame usually passes
            // 1.1, and the limit of 1 stops the bubble from overshooting.
            const float k = std::min(t / kFlight, 1.f);
            // The end point is read anew each frame, so the bubble follows a cell that moves.
            const Engine::Vector3 end = to->transform()->Position();
            go->transform()->SetPosition({from.x + (end.x - from.x) * k, from.y + (end.y - from.y) * k,
                                          from.z + (end.z - from.z) * k});
        }
    }
    SetActive(gameObject(), kShooting, false);
    if (Engine::GameObject* go = flight.bubble.Get()) FieldSource::Recycle(go);
    // The handle must be emptied after recycling, or the Flight destructor would destroy an object
    // that has already been handed back.
    flight.bubble.Reset();
    // A cell that vanished in flight takes nothing: the bubble just ends.
    Slot* to = target.Get();
    FieldAssistant* field = FieldAssistant::main();
    // About 1.4 s (kAim plus kFlight) have passed since the cell was chosen, so its state is
    // checked again before anything is placed.
    if (!to || !to->isActiveSlot || !field) co_return;
    if (ISlotContent* placed = field->Add(BubbleElement(), to, ItemColor::Unknown, HitReason::Unknown))
        placed->transform()->SetLocalPosition(Engine::Vector3::Zero());
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::BubbleFishTriggerChip)
