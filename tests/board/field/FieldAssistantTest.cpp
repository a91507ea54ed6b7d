/*
 * Builds boards from small level designs and checks the slots, pieces, generators and background
 * that come out, then spawns and hits pieces on a finished board. FieldBoard supplies the scene,
 * the pieces and the error log, and its Build runs the CreateField coroutine to its end. Slots,
 * live pieces and the hit list are static state shared by the tests, so each test relies on a
 * fresh FieldBoard to clear them. Where a piece is destroyed, a frame is stepped before its handle
 * is checked.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FieldBoard.h"
#include "engine/core/Transform.h"
#include "src/board/BoardLayers.h"
#include "src/board/Project.h"
#include "src/board/generation/SlotGenerator.h"

using namespace FieldTest;

namespace {

// Looks at direct children only. rfind with position 0 can match nowhere but at the start, which
// makes it a prefix test.
int CountNamed(Engine::GameObject* parent, const std::string& prefix) {
    int n = 0;
    for (const auto& child : parent->Children())
        n += child->Name().rfind(prefix, 0) == 0;
    return n;
}

class FieldBuild : public ::testing::Test {
protected:
    FieldBoard board;
};

TEST_F(FieldBuild, NineByNineLevelBecomesSlotsWithChipsGeneratorsAndBackground) {
    LevelDesign design = FilledDesign(9, 9);
    ASSERT_TRUE(board.Build(design));
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();

    Engine::GameObject* folder = board.field->sceneFolder.Get();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->Parent(), board.fight);
    EXPECT_EQ(Slot::all.size(), 81u);
    EXPECT_EQ(Slot::allActive.size(), 81u);
    struct Case {
        int2 cell;
        float x, y;
    };
    // The board is centred on the origin with 0.77 between cells: column 0 of 9 lies at (0 - 4) *
    // 0.77 = -3.08, and column 4 at 0.
    for (const Case& c :
         {Case{{0, 0}, -3.08f, -3.08f}, Case{{8, 8}, 3.08f, 3.08f}, Case{{4, 0}, 0, -3.08f}}) {
        Slot* slot = Slot::HasSlot(c.cell);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->gameObject()->Name(),
                  "Slot_" + std::to_string(c.cell.x) + "x" + std::to_string(c.cell.y));
        EXPECT_NEAR(slot->transform()->Position().x, c.x, 1e-5f);
        EXPECT_NEAR(slot->transform()->Position().y, c.y, 1e-5f);
        EXPECT_EQ(slot->gameObject()->Parent(), folder);
    }
    // The filled design colours by (x + y) % 4, so (2, 3) gives 5 % 4 = 1, which is Green.
    auto* chip = dynamic_cast<PaintedChip*>(Slot::HasSlot({2, 3})->chip());
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->c, ItemColor::Green);
    EXPECT_EQ(chip->gameObject()->Layer(), BoardLayers::kField2);
    EXPECT_EQ(Slot::HasSlot({0, 1})->nearSlot[Side::Bottom].Get(), Slot::HasSlot({0, 0}));

    // One generator per column, each bound to the level's group.
    ASSERT_EQ(board.registered.size(), 9u);
    for (int x = 0; x < 9; ++x) {
        EXPECT_EQ(board.registered[x].first, x);
        auto* g = dynamic_cast<SlotGenerator*>(board.registered[x].second);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->generatorGroup, &design.generatorGroups[0]);
        EXPECT_EQ(g->slot.Get(), Slot::HasSlot({x, 8}));
    }
    Engine::GameObject* background = board.field->displayCell->gameObject();
    // A full tile per slot and a corner piece on every corner of the outline.
    EXPECT_EQ(CountNamed(background, "cell_"), 81 + 4 * 9);
    // The prefix "cell_" matches these pieces too, so the 117 counted above are 81 tiles plus
    // these 36.
    EXPECT_EQ(CountNamed(background, "cell_mask_"), 4 * 9);
    EXPECT_TRUE(Slot::dirty);
}

// The modifier's entry stands before the chip's, so the builder cannot attach it simply in list
// order: the chip has to exist first.
TEST_F(FieldBuild, ChipModifierIsAttachedToTheChipThoughItsEntryComesFirst) {
    LevelDesign design;
    design.SetWidth(2);
    design.SetHeight(1);
    SlotSettings s({0, 0});
    s.content.push_back(Named("Sticker", SlotContent::Type::ChipModifier));
    s.content.push_back(Chip(ItemColor::Blue));
    design.slots.push_back(s);
    SlotSettings bare({1, 0});
    bare.content.push_back(Named("Sticker", SlotContent::Type::ChipModifier));
    design.slots.push_back(bare);
    ASSERT_TRUE(board.Build(design));

    IChip* chip = Slot::HasSlot({0, 0})->chip();
    ASSERT_NE(chip, nullptr);
    auto* sticker = dynamic_cast<Sticker*>(chip->chipModifier());
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->gameObject()->Parent(), chip->gameObject());
    EXPECT_EQ(sticker->slotContent.Get(), chip);
    // Sticker counts only its set-up from a content record, so 1 means that the record reached it
    // exactly once.
    EXPECT_EQ(sticker->setups, 1);
    EXPECT_EQ(sticker->gameObject()->Layer(), BoardLayers::kField2);
    // On a slot without a chip the modifier is made and set up but attached to nothing.
    EXPECT_EQ(Slot::HasSlot({1, 0})->chip(), nullptr);
    EXPECT_EQ(ILiveContent::Count<Sticker>(), 2);
}

// BigChip has size 2 and is anchored at its top left cell, so from (0, 2) it covers (1, 2), (0, 1)
// and (1, 1). The design lists only the anchor and (1, 1); the other two slots have to be made for
// the piece.
TEST_F(FieldBuild, BigPieceColonisesItsThreeNeighboursAndTheirEntriesReuseTheSlots) {
    LevelDesign design;
    design.SetWidth(3);
    design.SetHeight(3);
    SlotSettings big({0, 2});
    big.content.push_back(Named("BigChip", SlotContent::Type::Chip, 21));
    design.slots.push_back(big);
    SlotSettings later({1, 1});
    later.content.push_back(Named("Box", SlotContent::Type::Block));
    design.slots.push_back(later);
    ASSERT_TRUE(board.Build(design));

    Slot* anchor = Slot::HasSlot({0, 2});
    for (int2 cell : {int2{1, 2}, int2{0, 1}, int2{1, 1}}) {
        ASSERT_NE(Slot::HasSlot(cell), nullptr) << cell.ToString();
        EXPECT_EQ(Slot::HasSlot(cell)->Colonizer(), anchor) << cell.ToString();
    }
    // Four slots, not five: the entry for (1, 1) must find the slot already made for the big piece
    // instead of making a second one.
    EXPECT_EQ(Slot::all.size(), 4u);
    EXPECT_EQ(CountNamed(board.field->sceneFolder.Get(), "Slot_1x1"), 1);
}

TEST_F(FieldBuild, MissingFeatureIsSkippedWithAnErrorLine) {
    LevelDesign design;
    design.SetWidth(1);
    design.SetHeight(1);
    SlotSettings s({0, 0});
    s.content.push_back(Named("NoSuchPiece", SlotContent::Type::Block));
    s.content.push_back(Chip(ItemColor::Red));
    design.slots.push_back(s);
    ASSERT_TRUE(board.Build(design));
    EXPECT_TRUE(board.Logged("no feature:NoSuchPiece"));
    // The chip's entry follows the bad one, so its presence shows that the builder went on with
    // the rest of the slot.
    EXPECT_NE(Slot::HasSlot({0, 0})->chip(), nullptr);
}

TEST_F(FieldBuild, ContentNamesNeverReachAPathAndTemplatesWithoutAPieceAreRefused) {
    LevelDesign design;
    design.SetWidth(1);
    design.SetHeight(1);
    SlotSettings s({0, 0});
    s.content.push_back(Named("../../Main/Slot", SlotContent::Type::Block));
    // A template that exists but holds no board piece.
    board.makers["Plain"] = [] { return Engine::GameObject::Create("Plain"); };
    s.content.push_back(Named("Plain", SlotContent::Type::Block));
    design.slots.push_back(s);
    ASSERT_TRUE(board.Build(design));
    EXPECT_TRUE(board.Logged("no feature:../../Main/Slot"));
    EXPECT_TRUE(board.Logged("This is a wrong name"));
    // featureLoads records a name before a maker is looked up, so a name missing from it was
    // turned down before the loader saw it under the feature folder.
    for (const auto& name : board.featureLoads)
        EXPECT_NE(name, "../../Main/Slot");
    EXPECT_EQ(Slot::all.size(), 1u);
}

// Starts the coroutine by hand, because Build would step the frames itself and hide the pause.
// StartCoroutine runs up to the first yield at once, hence one slot before any frame has passed.
TEST_F(FieldBuild, BuildPausesOnceAfterItsFirstSlotThenFinishesInTheNextFrame) {
    LevelDesign design = FilledDesign(5, 5);
    LevelDesign::selected = &design;
    Engine::Coroutine c = board.field->StartCoroutine(board.field->CreateField(design));
    EXPECT_TRUE(c.IsRunning());
    EXPECT_EQ(Slot::all.size(), 1u);
    board.runtime.StepFrames(1);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(Slot::all.size(), 25u);
}

// Columns 0 and 1 carry lamps of group 4, while column 2 has only a chip and stays outside the
// group.
TEST_F(FieldBuild, LightGroupIsHitOnceWhenItsLastLightGoesOutAndLosesItsBackground) {
    LevelDesign design;
    design.SetWidth(3);
    design.SetHeight(1);
    for (int x = 0; x < 3; ++x) {
        SlotSettings s({x, 0});
        if (x < 2) {
            SlotContent lamp = Named("LightGroup", SlotContent::Type::Block, 19);
            lamp["group"].SetInt(4);
            s.content.push_back(lamp);
        }
        s.content.push_back(Chip(ItemColor::Red));
        design.slots.push_back(s);
    }
    ASSERT_TRUE(board.Build(design));
    ASSERT_EQ(board.field->lightGroupBg.count(4), 1u);
    Engine::GameObject* groupNode = board.field->lightGroupBg[4]->gameObject();
    EXPECT_EQ(groupNode->Name(), "lightgroup_4");
    EXPECT_EQ(CountNamed(groupNode, "cell_"), 2 + 6);

    board.field->lightGroupHelper->CloseOne({1, 0});
    // The lamp at (0, 0) is still lit, so closing (1, 0) alone must hit nothing.
    EXPECT_TRUE(Hits().empty());
    // Closing the same cell again must not add hits. Once both cells are out, each lamp is hit
    // once with the LightGroup reason, and the group's background entry goes.
    board.field->lightGroupHelper->CloseOne({1, 0});
    board.field->lightGroupHelper->CloseOne({0, 0});
    EXPECT_EQ(Hits(), (std::vector<std::string>{"lamp (0, 0) light", "lamp (1, 0) light"}));
    EXPECT_EQ(board.field->lightGroupBg.count(4), 0u);
    // The group is finished by now, so a late call leaves the hit list at two.
    board.field->lightGroupHelper->CloseOne({0, 0});
    EXPECT_EQ(Hits().size(), 2u);
}

// The group holds a single element, so the draw can only give element 5, a Crate. Slot 0 asks for
// group 0, while slot 1 asks for index 5 in a list of one and must end up empty with an error
// logged. The placeholder piece leaves both slots either way.
TEST_F(FieldBuild, ElementGroupSlotBecomesTheDrawnElementAndLeaves) {
    LevelDesign design;
    design.SetWidth(2);
    design.SetHeight(1);
    ElementGroup group;
    auto crate = std::make_unique<EleInnerWeightGroup>();
    crate->elementId = 5;
    crate->SetExtWeight(1);
    group.elements.push_back(std::move(crate));
    design.elementGroups.push_back(std::move(group));
    for (int x = 0; x < 2; ++x) {
        SlotSettings s({x, 0});
        SlotContent random = Named("SlotElementGroup", SlotContent::Type::Modifier, 3);
        random["randomElementIndex"].SetInt(x == 0 ? 0 : 5);
        s.content.push_back(random);
        design.slots.push_back(s);
    }
    ASSERT_TRUE(board.Build(design));
    EXPECT_NE(dynamic_cast<Crate*>(Slot::HasSlot({0, 0})->block()), nullptr);
    EXPECT_EQ(Slot::HasSlot({1, 0})->block(), nullptr);
    EXPECT_TRUE(board.Logged("randomElementIndex 5 names no element group"));
    EXPECT_EQ(ILiveContent::Count<SlotElementGroup>(), 0);
    for (Slot* slot : Slot::all.Slots())
        EXPECT_TRUE(slot->modifiers.empty()) << slot->position.ToString();
}

// Shell stores the group index it finds in the record passed to it. It starts at -1 and takes -2
// when the record lacks the parameter, so 0 proves that it was given the placeholder's own record.
TEST_F(FieldBuild, DrawnElementIsSetUpFromTheRecordOfItsSlot) {
    LevelDesign design;
    design.SetWidth(1);
    design.SetHeight(1);
    ElementGroup group;
    auto shell = std::make_unique<EleLayerWeightGroup>();
    shell->elementId = 6;
    shell->SetExtWeight(2);
    group.elements.push_back(std::move(shell));
    design.elementGroups.push_back(std::move(group));
    SlotSettings s({0, 0});
    SlotContent random = Named("SlotElementGroup", SlotContent::Type::Modifier, 3);
    random["randomElementIndex"].SetInt(0);
    s.content.push_back(random);
    design.slots.push_back(s);
    ASSERT_TRUE(board.Build(design));
    auto* piece = dynamic_cast<Shell*>(Slot::HasSlot({0, 0})->block());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->drawnFromGroup, 0);
}

TEST_F(FieldBuild, RemoveFieldKillsThePiecesAndTakesTheFolderAway) {
    LevelDesign design = FilledDesign(3, 3);
    ASSERT_TRUE(board.Build(design));
    // A handle turns false once its object is destroyed, which a raw pointer could not show.
    Engine::Handle<Engine::GameObject> folder(board.field->sceneFolder.Get());
    board.field->RemoveField();
    board.runtime.StepFrames(1);
    EXPECT_FALSE(folder);
    EXPECT_EQ(ILiveContent::Count<PaintedChip>(), 0);
}

// Starts every test from a built 3 × 3 board. An ASSERT that fails in SetUp keeps the test body
// from running on a half-built one.
class Spawning : public ::testing::Test {
protected:
    FieldBoard board;
    // Must live as long as the test: LevelDesign::selected and the generators' group pointers
    // still point into it after Build has returned.
    LevelDesign design = FilledDesign(3, 3);
    void SetUp() override { ASSERT_TRUE(board.Build(design)); }
};

// The chip at (0, 0) is Red, from (0 + 0) % 4. Unknown stands for no colour given, so the new chip
// takes Red over, while an explicit Blue wins.
TEST_F(Spawning, AddOverAChipKeepsItsColourUnlessOneIsGiven) {
    Slot* slot = Slot::HasSlot({0, 0});
    Engine::Handle<IChip> old(slot->chip());
    ISlotContent* added = board.field->Add(21, slot, ItemColor::Unknown, HitReason::Matching);
    auto* chip = dynamic_cast<PaintedChip*>(added);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(slot->chip(), chip);
    EXPECT_EQ(chip->c, ItemColor::Red);
    // It took the colour over, so as a plain chip it needs no set-up.
    EXPECT_EQ(chip->setups, 0);
    EXPECT_EQ(chip->gameObject()->Parent(), slot->gameObject());
    board.runtime.StepFrames(1);
    EXPECT_FALSE(old);

    auto* blue = dynamic_cast<PaintedChip*>(board.field->Add(21, slot, ItemColor::Blue, HitReason::Matching));
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->c, ItemColor::Blue);
    EXPECT_EQ(blue->setups, 0);
}

TEST_F(Spawning, AddRefusesUnknownElementsAndBoardsWithoutRoom) {
    // With no slot given, Add has to pick a cell itself, but here it already stops at the element
    // id.
    EXPECT_EQ(board.field->Add(99999, nullptr, ItemColor::Red, HitReason::Matching), nullptr);
    EXPECT_TRUE(board.Logged("未找到MatchElement：99999"));
    // Every plain chip's cell is kept by a guide: there is nowhere to put a new one.
    BoardHooks::Get().isCellReserved = [](int2) { return true; };
    // Comparing the count shows that the refused call left no stray chip behind, not just that it
    // returned null.
    const int before = ILiveContent::Count<PaintedChip>();
    EXPECT_EQ(board.field->Add(21, nullptr, ItemColor::Red, HitReason::Matching), nullptr);
    EXPECT_EQ(ILiveContent::Count<PaintedChip>(), before);
}

TEST_F(Spawning, RemainingChipsLeaveOutChipsUnderBlocks) {
    EXPECT_EQ(board.field->getRemainChipCount(), 9);
    // Element 5 is a Crate, which cannot contain a chip, so the centre cell drops out: 9 - 1 = 8.
    board.field->Add(5, Slot::HasSlot({1, 1}), ItemColor::Unknown, HitReason::Matching);
    EXPECT_EQ(board.field->getRemainChipCount(), 8);
}

TEST_F(Spawning, GeneratorQueuesItsPiecesAboveItselfAndHandsEachOn) {
    // Column 0 emptied: its three chips gone, the generator slot free.
    for (int y = 0; y < 3; ++y)
        Slot::HasSlot({0, y})->chip()->Kill();
    // Lets the kills finish, so that the generator finds the whole column free.
    board.runtime.StepFrames(1);
    auto* generator = dynamic_cast<SlotGenerator*>(board.registered[0].second);
    ASSERT_NE(generator, nullptr);
    design.generatorExtension = GeneratorExtension(21, 5, 10, 2);
    // The codes join the element and its colour: 21 * 1000 + 0 is a Red SimpleChip, and 21001 a
    // Green one. Four are offered for three free cells.
    std::vector<int> codes{21000, 21001, 21002, 21003};
    generator->Routine(codes);
    // Codes are taken from the front, and the one that found no room stays in the list for the
    // caller.
    EXPECT_EQ(codes, (std::vector<int>{21003}));
    EXPECT_EQ(design.generatorExtension.amount, 2);
    // Each piece went on to a lower slot before the next was made; the last stays in the generator.
    std::vector<ItemColor> colours;
    for (int y = 0; y < 3; ++y) {
        auto* chip = dynamic_cast<PaintedChip*>(Slot::HasSlot({0, y})->chip());
        ASSERT_NE(chip, nullptr) << y;
        colours.push_back(chip->c);
    }
    // Read from the bottom up, the colours follow the order of the codes, because the first piece
    // falls furthest.
    EXPECT_EQ(colours, (std::vector<ItemColor>{ItemColor::Red, ItemColor::Green, ItemColor::Blue}));
    const float top = Slot::HasSlot({0, 2})->transform()->Position().y;
    // The third piece waits two places up the queue: 1.45 above the slot for the first, plus 2 *
    // 1.3 * 0.77 = 2.002, so 3.452 in all. It belongs to the slot already but has not moved down
    // yet.
    EXPECT_NEAR(Slot::HasSlot({0, 2})->chip()->transform()->Position().y, top + 1.45f + 2 * 1.3f * 0.77f,
                1e-4f);

    // A full column takes nothing.
    std::vector<int> more{21000};
    generator->Routine(more);
    EXPECT_EQ(more.size(), 1u);
}

// The generator sits on the slot as a modifier, so a hit could be taken by it instead of the chip.
// It must pass through and leave the generator attached.
TEST_F(Spawning, HitsOnTheGeneratorSlotReachTheChipAndLeaveTheGenerator) {
    Slot* top = Slot::HasSlot({2, 2});
    ASSERT_EQ(top->modifiers.size(), 1u);
    Engine::Handle<ISlotModifier> generator(top->modifiers[0].Get());
    top->Hit(HitReason::Matching, nullptr);
    board.runtime.StepFrames(1);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"chip (2, 2)"}));
    ASSERT_TRUE(generator);
    EXPECT_EQ(top->modifiers.size(), 1u);
    EXPECT_EQ(generator->slot.Get(), top);
}

TEST_F(Spawning, GeneratorUnderABlockNeverGenerates) {
    Slot* top = Slot::HasSlot({1, 2});
    top->chip()->Kill();
    // The slot has no chip, but the Crate on it cannot contain one, so the generator must treat it
    // as closed and leave the code unused.
    board.field->Add(5, top, ItemColor::Unknown, HitReason::Matching);
    auto* generator = dynamic_cast<SlotGenerator*>(board.registered[1].second);
    std::vector<int> codes{21000};
    generator->Routine(codes);
    EXPECT_EQ(codes.size(), 1u);
    EXPECT_EQ(top->chip(), nullptr);
}

TEST_F(Spawning, GeneratorIndexOutOfRangeIsAnErrorNotACrash) {
    LevelDesign broken = FilledDesign(1, 1);
    // In a one-row design the only slot is also the top row, so its content is the chip at 0 and
    // the generator at 1. The design has one group, which puts index 3 out of range.
    broken.slots[0].content[1]["generatorGroupsIndex"].SetInt(3);
    // Making a second FieldBoard resets the hooks and releases the slots of the fixture's board,
    // so from here on only this one may be used.
    FieldBoard other;
    ASSERT_TRUE(other.Build(broken));
    EXPECT_TRUE(other.Logged("generatorGroupsIndex 3 names no generator group"));
    EXPECT_TRUE(other.registered.empty());
}

} // namespace
