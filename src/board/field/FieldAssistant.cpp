/*
 * Builds the board from a level design, adds and replaces pieces on it, and takes it down again.
 * CreateField is a coroutine: it sets up the scene folder and the centring offsets, makes the
 * slots with their content cell by cell, and announces the field once the slots are initialised.
 * Later pieces come through Add, which passes a new piece to AddEntry to choose a cell and clear
 * what it replaces, and from there to CreateNewContent. Pieces are made by EmitFeature, whose null
 * result callers have to check.
 */
#include "src/board/field/FieldAssistant.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Abilities.h"
#include "src/board/BoardHooks.h"
#include "src/board/BoardLayers.h"
#include "src/board/Content.h"
#include "src/board/GoalFactory.h"
#include "src/board/IBlock.h"
#include "src/board/IChip.h"
#include "src/board/IChipModifier.h"
#include "src/board/ISlotMask.h"
#include "src/board/ISlotModifier.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/field/FieldSource.h"
#include "src/board/field/SlotGeometry.h"
#include "src/board/generation/ElementCode.h"
#include "src/tables/Table.h"

namespace Match3 {
namespace {

// Grants its first query, then one every `interval` seconds of the game's clock, so a long build
// hands a frame back now and then without pausing a short one more than once.
class PacingGate {
public:
    explicit PacingGate(double interval) : m_interval(interval) {}
    bool Access() {
        const double now = Engine::Time::RealtimeSinceStartup();
        // With an interval of 2, queries at 10.0, 11.5 and 12.1 seconds give true, false and true.
        // A refused query leaves `m_last` alone, so frequent asking does not push the next grant
        // back.
        if (m_granted && now - m_last < m_interval) return false;
        m_granted = true;
        m_last = now;
        return true;
    }

private:
    double m_interval;
    double m_last = 0;
    bool m_granted = false;
};

void PutOnContentLayer(ISlotContent* content) {
    if (content) SetLayerRecursively(content->gameObject(), BoardLayers::kField2);
}

bool IsColored(ISlotContent* content) {
    return content && content->colored() != nullptr;
}

// The plain chip keeps a given colour without set-up; the board knows it by its element.
bool IsPlainChip(ISlotContent* content) {
    return dynamic_cast<IChip*>(content) && content->elementId == kSimpleChipId;
}

void RunSetup(ISlotContent* content, Slot* slot, ItemColor color) {
    auto* setup = dynamic_cast<INeedToBeSetup*>(content);
    // A plain chip skips OnSetup when its colour is known and gets it when the colour is Unknown;
    // other content with a set-up gets it either way.
    if (setup && (!IsPlainChip(content) || color == ItemColor::Unknown)) setup->OnSetup(slot);
}

} // namespace

// Turns an exception from the factory into a logged error and a null, so one bad name costs a
// single piece and not the whole build.
ISlotContent* FieldAssistant::EmitFeature(const std::string& name) {
    try {
        return Content::Emit<ISlotContent>(name, ContentType::Feature);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(e.what()) + " (" + name + ")");
        return nullptr;
    }
}

// Gives the centre of a cell on a board centred on the origin. With a slot offset of 1 and a width
// of 8, `slotOffsetX` is 4, so column 0 lies at -3.5 and column 7 at 3.5.
Engine::Vector3 FieldAssistant::GetSlotPostion(int2 position) const {
    const float offset = CurrentSlotOffset();
    return {(static_cast<float>(position.x) + 0.5f) * offset - slotOffsetX,
            (static_cast<float>(position.y) + 0.5f) * offset - slotOffsetY, 0};
}

Slot* FieldAssistant::GetSlot(int2 position) const {
    return Slot::all.Get(position);
}

Slot* FieldAssistant::CreateASlot(int2 position) {
    // A big piece may have created this cell before the build loop reaches it; returning the same
    // slot keeps one slot per cell and preserves its colonizer.
    if (Slot* existing = Slot::all.Get(position)) return existing;
    Engine::GameObject* node = FieldSource::Load(kSlotTemplate, false);
    if (!node) {
        Engine::Log::Error("FieldAssistant: no slot template " + std::string(kSlotTemplate));
        return nullptr;
    }
    auto* slot = node->GetComponent<Slot>();
    if (!slot) {
        Engine::Log::Error("FieldAssistant: the slot template holds no slot");
        Engine::Object::Destroy(node);
        return nullptr;
    }
    node->SetName("Slot_" + std::to_string(position.x) + "x" + std::to_string(position.y));
    node->transform()->SetPosition(GetSlotPostion(position));
    if (Engine::GameObject* folder = sceneFolder.Get()) node->SetParent(folder, true);
    slot->position = position;
    slot->Initialize();
    // Registered last, so the failure paths above leave no entry in Slot::all.
    Slot::all.Set(position, slot);
    return slot;
}

// Extends a big piece over a two by two block whose upper left cell is `slot`. From (3,5) it
// claims (4,5), (3,4) and (4,4), creating slots that do not exist yet, even where the design lists
// none.
void FieldAssistant::PlaceBigSize(ISlotContent* content, Slot* slot) {
    if (!dynamic_cast<IBigSize*>(content) || !slot) return;
    const int2 p = slot->position;
    for (int2 cell : {p + int2{1, 0}, p + int2{0, -1}, p + int2{1, -1}})
        if (Slot* colony = CreateASlot(cell)) colony->SetColonizer(slot);
}

Engine::Routine FieldAssistant::CreateField() {
    LevelDesign* design = BoardHooks::Get().design();
    if (!design) {
        Engine::Log::Error("FieldAssistant.CreateField: no level design to build");
        co_return;
    }
    co_await CreateField(*design);
}

// The design is held by reference across the frame waits, so it has to outlive the whole build.
Engine::Routine FieldAssistant::CreateField(LevelDesign& design) {
    Engine::GameObject* folder = Engine::GameObject::Create("SceneFolder");
    if (Engine::GameObject* fight = Engine::GameObject::Find("Fight")) folder->SetParent(fight, false);
    folder->transform()->SetLocalPosition(Engine::Vector3::Zero());
    folder->transform()->SetLocalRotation(Engine::Quaternion::Identity());
    folder->transform()->SetLocalScale(Engine::Vector3::One());
    sceneFolder = folder;
    Engine::GameObject* background = Engine::GameObject::Create("displayCell", folder);
    displayCell = background->AddComponent<Display::DisplayCell>();
    lightGroupHelper = std::make_unique<LightGroupHelper>();
    // When a group closes, its cells are hit first and its background is removed afterwards.
    lightGroupHelper->onGroupClosed = [this](int groupId, const std::vector<int2>& positions) {
        HitSlots(positions, HitReason::LightGroup);
        DestroyLightGroupBg(groupId);
    };

    m_width = design.width();
    m_height = design.height();
    // Size and offsets have to be set before the first CreateASlot, because GetSlotPostion
    // subtracts them when it places a slot.
    const float offset = CurrentSlotOffset();
    slotOffsetX = offset * static_cast<float>(m_width) * 0.5f;
    slotOffsetY = offset * static_cast<float>(m_height) * 0.5f;

    GoalFactory::CreateAll(design.goals, folder->transform());

    PacingGate gate(2.0);

    std::vector<int2> positions;
    positions.reserve(design.slots.size());
    for (const auto& entry : design.slots)
        positions.push_back(entry.position);
    displayCell->Build(m_width, m_height, positions, background, "CellSpine", 0);

    // CreateASlot returns whatever is registered for a cell, so entries left from an earlier board
    // would be reused if they were not cleared here.
    Slot::all.Clear();

    // Index based: a content's set-up may read the design, never resize its lists.
    for (size_t s = 0; s < design.slots.size(); ++s) {
        SlotSettings& entry = design.slots[s];
        Slot* slot = CreateASlot(entry.position);
        // The gate grants its first query, so the build always gives up a frame after the first
        // slot; later waits come at least two seconds apart.
        if (gate.Access()) co_await Engine::NextFrame{};
        if (!slot) continue;

        // Light groups are collected in a pass of their own, before any content of this cell is
        // set up. The entry is not used up here: the next loop still emits it as content unless
        // its type is ChipModifier. A group of -3 is logged and joins group 0.
        for (size_t c = 0; c < entry.content.size(); ++c) {
            SlotContent& info = entry.content[c];
            if (info.name == "LightGroup") {
                int group = info["group"].Int();
                if (group < 0) {
                    Engine::Log::Error("Level " + std::to_string(design.number) + ", cell " + entry.position.ToString() +
                                       ", LightGroup: group " + std::to_string(group) + " is below 0, group 0 is used");
                    group = 0;
                }
                lightGroupHelper->Add(group, entry.position);
            }
        }
        for (size_t c = 0; c < entry.content.size(); ++c) {
            SlotContent& info = entry.content[c];
            if (info.type == SlotContent::Type::ChipModifier) continue;
            ISlotContent* content = EmitFeature(info.name);
            if (!content) {
                Engine::Log::Error("no feature:" + info.name);
                continue;
            }
            // The element and direction are assigned before Setup, so Setup can already read them
            // from the content.
            content->elementId = info.elementId;
            content->Direction = info["direction"].Direction;
            content->Setup(slot, &info);
            PutOnContentLayer(content);
            if (gate.Access()) co_await Engine::NextFrame{};
            PlaceBigSize(content, slot);
            if (auto* setup = dynamic_cast<INeedToBeSetup*>(content))
                setup->OnSetupByContentInfo(slot, &info);
        }
        // Chip modifiers go on the chip whatever their place among the entries.
        for (size_t c = 0; c < entry.content.size(); ++c) {
            SlotContent& info = entry.content[c];
            if (info.type != SlotContent::Type::ChipModifier) continue;
            ISlotContent* content = EmitFeature(info.name);
            if (!content) {
                Engine::Log::Error("no feature:" + info.name);
                continue;
            }
            content->elementId = info.elementId;
            // The chip exists by now because the previous loop has placed the cell's other
            // content. It is looked up again for each modifier, since set-up code and frame waits
            // run in between.
            IChip* chip = slot->chip();
            auto* modifier = dynamic_cast<IChipModifier*>(content);
            if (chip && modifier) {
                content->gameObject()->SetParent(chip->gameObject(), false);
                content->transform()->SetLocalPosition(Engine::Vector3::Zero());
                content->transform()->SetLocalScale(Engine::Vector3::One());
                chip->setChipModifier(modifier);
                PutOnContentLayer(content);
                if (gate.Access()) co_await Engine::NextFrame{};
            }
            if (auto* setup = dynamic_cast<INeedToBeSetup*>(content))
                setup->OnSetupByContentInfo(slot, &info);
        }
    }

    // Groups gather members from the whole design, so their backgrounds can only be built after
    // the last cell.
    CreateLightGroupBg(m_width, m_height);
    Slot::InitializeAll();
    Slot::dirty = true;
    // Raised last, so listeners meet a board whose slots and contents are all in place.
    Project::onSlotContentGenerated.Invoke();
}

void FieldAssistant::RemoveField() {
    // Content is killed before the folder its slots hang under is destroyed. The light group nodes
    // were created under that folder too, so below only their map needs emptying.
    ILiveContent::KillEverything();
    if (Engine::GameObject* folder = sceneFolder.Get()) Engine::Object::Destroy(folder);
    sceneFolder.Reset();
    displayCell.Reset();
    lightGroupBg.clear();
}

// Each slot is looked up just before its hit, and a cell without a slot is passed over.
void FieldAssistant::HitSlots(const std::vector<int2>& positions, HitReason reason) {
    for (int2 p : positions)
        if (Slot* slot = GetSlot(p)) slot->HitAndScore(reason, nullptr);
}

ISlotContent* FieldAssistant::Add(int elementId, Slot* slot, ItemColor color, HitReason /*hitReason*/) {
    const auto* row = Table::MatchElement.Get(elementId);
    if (!row || !row->prefabName || row->prefabName->empty()) {
        Engine::Log::Error("未找到MatchElement：" + std::to_string(elementId));
        return nullptr;
    }
    ISlotContent* content = EmitFeature(*row->prefabName);
    if (!content) return nullptr;
    // Set before AddEntry because RunSetup recognises a plain chip by this id; left for later, a
    // coloured chip would not be taken for a plain one.
    content->elementId = elementId;
    ISlotContent* placed = AddEntry(content, slot, color, HitReason::Replace);
    // Nowhere to go: the new piece goes back to its pool instead of lingering off the board.
    if (!placed) content->Kill();
    return placed;
}

// Puts an existing piece on `slot`, or on a random suitable cell when `slot` is null. A slot given
// by the caller is taken as it is: the reservation, mask and content checks apply only to the
// random search.
ISlotContent* FieldAssistant::AddEntry(ISlotContent* reference, Slot* slot, ItemColor color,
                                       HitReason hitReason) {
    if (!reference) return nullptr;
    const bool chipOrBlock = dynamic_cast<IChip*>(reference) || dynamic_cast<IBlock*>(reference);
    if (!slot) {
        std::vector<Slot*> candidates;
        const auto& hooks = BoardHooks::Get();
        for (Slot* s : Slot::allActive.Slots()) {
            if (hooks.isCellReserved(s->position) || s->mask()) continue;
            // A chip or block needs a cell with a default chip and no block. A slot modifier
            // avoids cells that already hold one of exactly its own class, so a derived class
            // counts as different. Other content accepts any cell that passed the check above.
            if (chipOrBlock) {
                if (s->block() || !s->chip() || !dynamic_cast<IDefaultSlotContent*>(s->chip())) continue;
            } else if (dynamic_cast<ISlotModifier*>(reference)) {
                const std::type_info& kind = typeid(*reference);
                if (s->CheckModifier([&](ISlotModifier* m) { return m && typeid(*m) == kind; })) continue;
            }
            candidates.push_back(s);
        }
        if (!candidates.empty())
            slot = candidates[static_cast<size_t>(
                Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    }
    // Still null only when no cell qualified. Nothing has been killed or attached yet, and the
    // piece remains the caller's to deal with.
    if (!slot) return nullptr;

    ISlotContent* replaced = nullptr;
    if (dynamic_cast<IChip*>(reference))
        replaced = slot->chip();
    else if (dynamic_cast<IBlock*>(reference))
        replaced = slot->block();
    // A block on a randomly chosen cell replaces nothing here, because the search skipped cells
    // with a block.
    if (replaced) {
        // Read before the kill: a piece added with Unknown takes the old one's colour, so
        // replacing a red chip gives a red piece.
        if (color == ItemColor::Unknown && replaced->colored()) color = replaced->colored()->color();
        // The reason is set before the event so that listeners can read it. An exception from a
        // listener is only logged, and the old piece is killed all the same.
        replaced->hitReason = hitReason;
        try {
            Project::onSlotContentPrepareToDestroy.Invoke(replaced);
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Project.onSlotContentPrepareToDestroy error :") + e.what());
        }
        replaced->Kill();
    }
    return CreateNewContent(reference, slot, Engine::Vector3::Zero(), color);
}

// Places a piece that already exists; the overload below makes its own from a prefab name.
ISlotContent* FieldAssistant::CreateNewContent(ISlotContent* reference, Slot* slot,
                                               Engine::Vector3 positionOffset, ItemColor color) {
    if (!slot || !reference) return nullptr;
    try {
        if (IsColored(reference)) ISlotContent::Repaint(reference, color);
        IChip* current = slot->chip();
        // A chip already in the cell gives the starting point, wherever it is at that moment, and
        // `positionOffset` counts only without one. This is worked out before AttachContent, after
        // which the slot's chip may be the new piece itself.
        const Engine::Vector3 at = current && current != reference
                                       ? current->transform()->Position()
                                       : slot->transform()->Position() + positionOffset;
        reference->transform()->SetPosition(at);
        PutOnContentLayer(reference);
        slot->AttachContent(reference);
        reference->gameObject()->SetParent(slot->gameObject(), true);
        reference->slot = slot;
        // Set-up comes after attaching, parenting and setting `slot`, so OnSetup finds the piece
        // in its place on the board.
        RunSetup(reference, slot, color);
        PlaceBigSize(reference, slot);
    } catch (const std::exception& e) {
        // After an exception the remaining steps are skipped but the piece is still returned, so
        // Add does not kill it as it would a piece with nowhere to go.
        BoardHooks::Get().matchLog(std::string("FieldAssistant.CreateNewContent Error:") + e.what());
    }
    return reference;
}

ISlotContent* FieldAssistant::CreateNewContent(int elementId, const std::string& prefabName, Slot* slot,
                                               Engine::Vector3 positionOffset, ItemColor color,
                                               const SlotContent* slotContent) {
    if (!slot) return nullptr;
    ISlotContent* content = EmitFeature(prefabName);
    if (!content) return nullptr;
    content->elementId = elementId;
    if (IsColored(content)) ISlotContent::Repaint(content, color);
    IChip* current = slot->chip();
    content->transform()->SetPosition(current ? current->transform()->Position()
                                              : slot->transform()->Position() + positionOffset);
    slot->AttachContent(content);
    content->gameObject()->SetParent(slot->gameObject(), true);
    PutOnContentLayer(content);
    content->slot = slot;
    RunSetup(content, slot, color);
    // Random element data is applied after the ordinary set-up, so it has the last word over what
    // OnSetup chose.
    if (auto* random = dynamic_cast<ISetRandomElementData*>(content))
        random->OnSetupRandomElementInfo(slot, slotContent);
    PlaceBigSize(content, slot);
    return content;
}

// Counts active cells with a default chip and no block. Unlike the search in AddEntry it ignores
// masks and reservations: of ten such cells with two masked, this returns 10 while AddEntry has at
// most 8 to choose from.
int FieldAssistant::getRemainChipCount() const {
    int count = 0;
    for (Slot* s : Slot::allActive.Slots())
        if (!s->block() && s->chip() && dynamic_cast<IDefaultSlotContent*>(s->chip())) ++count;
    return count;
}

Engine::Vector2 FieldAssistant::GetSlotWorldPositionOfUI(int2 position) const {
    const Engine::Vector3 p = GetSlotPostion(position);
    // Without a converter the board coordinates are returned unchanged, with z dropped.
    if (boardToUI) return boardToUI(p);
    return {p.x, p.y};
}

// Makes one node per group under the scene folder, named like "lightgroup_2", and keeps it by
// group id for DestroyLightGroupBg. It needs the helper that CreateField sets up.
void FieldAssistant::CreateLightGroupBg(int width, int height) {
    lightGroupBg.clear();
    Engine::GameObject* folder = sceneFolder.Get();
    for (const auto& [groupId, members] : lightGroupHelper->LightGroups()) {
        Engine::GameObject* node =
            Engine::GameObject::Create("lightgroup_" + std::to_string(groupId), folder);
        auto* cell = node->AddComponent<Display::DisplayCell>();
        std::vector<int2> positions;
        for (const auto& m : members)
            positions.push_back(m.first);
        cell->Build(width, height, positions, node, "CellSpine_lightGroup", 1);
        lightGroupBg[groupId] = cell;
    }
}

void FieldAssistant::DestroyLightGroupBg(int groupId) {
    auto it = lightGroupBg.find(groupId);
    if (it == lightGroupBg.end()) return;
    // An unknown group has returned already, so a second call for the same id does nothing. The
    // node itself may be gone by now, and the entry is erased in either case.
    if (Display::DisplayCell* cell = it->second.Get()) Engine::Object::Destroy(cell->gameObject());
    lightGroupBg.erase(it);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::FieldAssistant)
