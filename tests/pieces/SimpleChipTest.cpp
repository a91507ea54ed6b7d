/*
 * Exercises a plain chip from setup through falling, being matched and being reset, on a hand-made
 * column of slots. The fixture replaces the effect source with one that records what was loaded
 * and recycled, so tests can check bursts without real templates. Slots and chips are registered
 * in shared static lists, which is why SetUp and TearDown both clear that state. Tests make their
 * slots first, call Slot::InitializeAll, then add a chip and step the runtime frame by frame to
 * observe timing.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/board/BoardHooks.h"
#include "src/board/Slot.h"
#include "src/board/design/SlotContent.h"
#include "src/board/effects/EffectManager.h"
#include "src/pieces/SimpleChip.h"
#include "src/tables/Table.h"

using namespace Match3;

namespace {

// A field column of plain chips, an effect source that makes bursts with a "lizi" child, and the one
// effect row the chip names.
class SimpleChipTest : public ::testing::Test {
protected:
    void SetUp() override {
        BoardHooks::Reset();
        Slot::ReleaseAll();
        ::Table::EffectAndSound.Clear();
        ::Table::EffectAndSound.Init(
            R"([{"Id": 39, "name": "SmallMatch", "effectName": "FX/SmallMatchFX", "Sound_ID": 0}])");
        ::Table::EffectAndSound.Inited = true;
        // No element rows: hits score nothing.
        ::Table::MatchElement.Clear();
        ::Table::MatchElement.Init("[]");
        ::Table::MatchElement.Inited = true;
        // The first callback builds a burst and the second merely notes that it was handed back.
        // The burst is not destroyed there, so a test can still compare its pointer after
        // recycling.
        EffectManager::SetSource({[this](const std::string& path, bool) {
                                      loaded.push_back(path);
                                      auto* fx = Engine::GameObject::Create("burst");
                                      Engine::GameObject::Create("lizi", fx)->AddComponent<Engine::ParticleSystem>();
                                      bursts.push_back(fx);
                                      return fx;
                                  },
                                  [this](Engine::GameObject* fx) { recycled.push_back(fx); }});
    }
    // The effect callbacks capture this fixture and the hooks may hold a test's lambda, so both
    // are dropped before the fixture goes away.
    void TearDown() override {
        EffectManager::SetSource({});
        ::Table::EffectAndSound.Clear();
        ::Table::MatchElement.Clear();
        Slot::ReleaseAll();
        BoardHooks::Reset();
    }

    // Registers the slot both as live content and in the grid, so Slot::HasSlot can find it. Cells
    // are 0.77 units apart: cell (0, 2) stands at y = 1.54.
    Slot* MakeSlot(int2 cell) {
        auto* slot = Engine::GameObject::Create("Slot")->AddComponent<Slot>();
        slot->position = cell;
        ILiveContent::Add(slot);
        Slot::all.Set(cell, slot);
        slot->transform()->SetPosition(Engine::Vector3(cell.x * 0.77f, cell.y * 0.77f, 0));
        return slot;
    }
    // Adds the chip to the live list, which Alive searches, and paints it last, so the requested
    // colour is the one the test starts with.
    SimpleChip* MakeChip(Slot* slot, ItemColor color) {
        Engine::GameObject* go = Engine::GameObject::Create("SimpleChip");
        Engine::GameObject::Create("Icon", go)->AddComponent<Engine::SpriteRenderer>();
        auto* chip = go->AddComponent<SimpleChip>();
        ILiveContent::Add(chip);
        chip->Setup(slot, nullptr);
        ISlotContent::Repaint(chip, color);
        return chip;
    }
    // Compares addresses and never dereferences `c`, so it can be asked about a chip that has
    // already been destroyed.
    bool Alive(ILiveContent* c) {
        const auto& live = ILiveContent::all();
        return std::find(live.begin(), live.end(), c) != live.end();
    }

    Engine::Runtime rt;
    std::vector<std::string> loaded;
    std::vector<Engine::GameObject*> bursts, recycled;
};

TEST_F(SimpleChipTest, BurstColourByChipColour) {
    // An empty `start` means the colour has no burst tint of its own.
    struct Case {
        ItemColor color;
        std::optional<Engine::Color> start;
    };
    for (const Case& c : {Case{ItemColor::Red, Engine::Color::FromBytes(255, 73, 73)},
                          Case{ItemColor::Green, Engine::Color::FromBytes(55, 188, 78)},
                          Case{ItemColor::Blue, Engine::Color::FromBytes(88, 163, 255)},
                          Case{ItemColor::Yellow, Engine::Color::FromBytes(239, 242, 59)},
                          Case{ItemColor::Purple, Engine::Color::FromBytes(236, 84, 255)},
                          Case{ItemColor::Orange, Engine::Color::FromBytes(255, 144, 59)},
                          Case{ItemColor::Unknown, std::nullopt}, Case{ItemColor::Universal, std::nullopt}})
        EXPECT_EQ(SimpleChip::BurstColor(c.color), c.start) << static_cast<int>(c.color);
}

// At 60 frames a second, one and a quarter seconds are 75 frames. The first check comes after 4
// frames, when the chip is gone but the burst still plays; the second after 84, when the burst
// must have been handed back.
TEST_F(SimpleChipTest, AMatchedChipBurstsInItsColourForOneAndAQuarterSecondsAndGoesAfterAFrame) {
    Slot* slot = MakeSlot(int2(0, 0));
    Slot::InitializeAll();
    SimpleChip* chip = MakeChip(slot, ItemColor::Blue);
    EXPECT_EQ(slot->Hit(HitReason::Matching, nullptr), 1);
    EXPECT_TRUE(chip->willbeDestroyed);
    rt.StepFrames(4);
    // Has to stop the test if nothing was loaded, because front() on an empty `bursts` is
    // undefined.
    ASSERT_EQ(loaded, std::vector<std::string>{"FX/SmallMatchFX"});
    Engine::GameObject* burst = bursts.front();
    EXPECT_EQ(burst->Parent(), slot->gameObject()) << "placed under the chip's slot";
    EXPECT_EQ(burst->FindChild("lizi")->GetComponent<Engine::ParticleSystem>()->main.startColor,
              Engine::Color::FromBytes(88, 163, 255));
    EXPECT_FALSE(Alive(chip)) << "the chip goes a frame after its burst starts";
    EXPECT_EQ(slot->chip(), nullptr);
    EXPECT_TRUE(recycled.empty()) << "the burst plays on";
    rt.StepFrames(80);
    // Comparing the whole list also proves that the burst was recycled exactly once.
    EXPECT_EQ(recycled, std::vector<Engine::GameObject*>{burst});
}

// A third of a second is 20 frames at 60 a second. The checks bracket it: alive after 15 frames,
// gone after 25.
TEST_F(SimpleChipTest, AChipDrawnIntoASpecialPieceShowsNoBurstAndTakesAThirdOfASecond) {
    Slot* slot = MakeSlot(int2(0, 0));
    Slot::InitializeAll();
    SimpleChip* chip = MakeChip(slot, ItemColor::Red);
    // Set before the hit, so the destruction that the hit starts already sees the chip as part of
    // a combination.
    chip->combinating = true;
    // Combining holds gravity; the chip is destroyed all the same.
    BoardHooks::Get().combinating = [] { return true; };
    slot->Hit(HitReason::Matching, nullptr);
    rt.StepFrames(15);
    EXPECT_TRUE(Alive(chip));
    rt.StepFrames(10);
    EXPECT_FALSE(Alive(chip));
    EXPECT_TRUE(loaded.empty());
}

TEST_F(SimpleChipTest, ResetForgetsTheColourAndTheFall) {
    Slot* slot = MakeSlot(int2(0, 0));
    Slot::InitializeAll();
    SimpleChip* chip = MakeChip(slot, ItemColor::Green);
    // Velocity and landing flag get values other than those expected after Reset, so the checks
    // cannot pass on untouched defaults.
    chip->velocity = 5;
    chip->toLand = true;
    chip->Reset();
    EXPECT_EQ(chip->color(), ItemColor::Unknown);
    EXPECT_EQ(chip->velocity, 0);
    EXPECT_FALSE(chip->toLand);
}

// The chip starts green so that purple can come from nowhere but the record. The second setup
// starts from purple and shows that a missing "color" gives Unknown instead of keeping the
// previous colour.
TEST_F(SimpleChipTest, ColourComesFromTheLevelRecord) {
    Slot* slot = MakeSlot(int2(0, 0));
    Slot::InitializeAll();
    SimpleChip* chip = MakeChip(slot, ItemColor::Green);
    SlotContent info;
    info["color"].ItemColor = ItemColor::Purple;
    chip->OnSetupByContentInfo(slot, &info);
    EXPECT_EQ(chip->color(), ItemColor::Purple);
    const SlotContent bare;
    chip->OnSetupByContentInfo(slot, &bare);
    EXPECT_EQ(chip->color(), ItemColor::Unknown) << "a record without a colour";
}

TEST_F(SimpleChipTest, APlainChipFallsAndLandsOnTheHeadlessClock) {
    // The whole column exists before InitializeAll runs, and the chip is then placed at its top,
    // two cells above the floor.
    for (int y = 0; y < 3; ++y) MakeSlot(int2(0, y));
    Slot::InitializeAll();
    SimpleChip* chip = MakeChip(Slot::HasSlot(0, 2), ItemColor::Yellow);
    // One second of frames for a fall from y = 1.54 to 0. Afterwards the chip must belong to the
    // bottom slot and sit exactly at that slot's origin, not merely near it.
    rt.StepFrames(60);
    EXPECT_EQ(Slot::HasSlot(0, 0)->chip(), chip);
    EXPECT_EQ(chip->transform()->LocalPosition(), Engine::Vector3{});
    EXPECT_NEAR(chip->transform()->Position().y, 0, 1e-5);
    EXPECT_FALSE(chip->falling);
    EXPECT_EQ(chip->color(), ItemColor::Yellow);
}

} // namespace
