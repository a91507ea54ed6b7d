#include "engine/io/PlayerPrefs.h"
#include "rules/SessionFixture.h"
#include "src/board/ISlotModifier.h"
#include "src/board/Project.h"
#include "src/board/generation/ElementCode.h"
#include "src/rules/BoardSession.h"
#include "src/rules/RefillPlan.h"
#include "src/rules/SessionAssistant.h"

namespace {

using namespace Match3;

// A stand-in generator piece; the refill reaches it through the assistant's generator access.
class TestGenerator : public ISlotModifier {};

// Two columns of three empty slots with a generator on top of each, a session playing with gravity
// begun, and generator access that draws plain chips and records each drop.
class RefillTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        saved = SessionAssistant::Access();
        SessionAssistant::Access() = {
            [](ISlotModifier* g) { return g->slot.Get(); },
            [](ISlotModifier*, int count, int&) { return std::vector<int>(count, 21001); },
            [](ISlotModifier*) { return 21002; },
            [this](ISlotModifier* g, std::vector<int>& codes) {
                drops.emplace_back(g->slot->position.x, codes);
            }};
        LevelDesign design;
        design.SetWidth(2);
        design.SetHeight(3);
        design.generatorExtension = GeneratorExtension(35, 100, 10, 2);
        SessionInfo::current = std::make_unique<SessionInfo>(design);
        LevelDesign::selected = &SessionInfo::current->design();
        assistant = Engine::GameObject::Create("Board")->AddComponent<SessionAssistant>();
        BoardSession::InstallHooks();
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 3; ++y) {
                Slot* slot = Engine::GameObject::Create("Slot")->AddComponent<Slot>();
                slot->position = {x, y};
                Slot::all.Set(slot->position, slot);
            }
        Slot::InitializeAll();
        for (int x = 0; x < 2; ++x) {
            generators[x] = Engine::GameObject::Create("SlotGenerator")->AddComponent<TestGenerator>();
            generators[x]->Setup(Slot::HasSlot(x, 2), nullptr);
            assistant->registerSlotGenerator(x, generators[x]);
        }
        SessionInfo::current->isPlaying = true;
        SessionInfo::current->beginGravity = true;
    }
    void TearDown() override {
        SessionAssistant::Access() = saved;
        SessionTest::TearDown();
    }
    int ExtensionsDropped() const {
        int count = 0;
        for (const auto& [column, codes] : drops)
            for (int code : codes)
                count += Refill::recoverElementId(code) == 35;
        return count;
    }

    SessionAssistant::GeneratorAccess saved;
    SessionAssistant* assistant = nullptr;
    TestGenerator* generators[2] = {};
    std::vector<std::pair<int, std::vector<int>>> drops;
};

TEST_F(RefillTest, AColumnIsRefilledUnderTheExtensionQuota) {
    ASSERT_TRUE(assistant->RefillOnce());
    EXPECT_EQ(assistant->emptyCounts, (std::map<int, int>{{0, 3}, {1, 3}}));
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].first, 0);
    EXPECT_EQ(drops[0].second.size(), 3u);
    EXPECT_EQ(drops[1].second.size(), 3u);
    // Nothing of the extension was drawn or is on the board, and the level wants at least two: two
    // plain codes of the drop became the bare extension code.
    EXPECT_EQ(ExtensionsDropped(), 2);
}

TEST_F(RefillTest, ASpentQuotaAddsNoExtension) {
    LevelDesign::selected->generatorExtension.amount = 0;
    ASSERT_TRUE(assistant->RefillOnce());
    EXPECT_EQ(ExtensionsDropped(), 0);
}

TEST_F(RefillTest, AGeneratorSlotThatIsTakenDropsNothing) {
    // A lock on the first column's generator slot: that column counts 0, the other still refills.
    Slot::occupy(int2{0, 2});
    ASSERT_TRUE(assistant->RefillOnce());
    EXPECT_EQ(assistant->emptyCounts.at(0), 0);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].first, 1);
    // With every column taken there is no drop at all.
    Slot::occupy(int2{1, 2});
    drops.clear();
    EXPECT_FALSE(assistant->RefillOnce());
    EXPECT_TRUE(drops.empty());
}

TEST_F(RefillTest, TheLastGeneratorOfAColumnIsUsedAndNothingDropsOutsidePlay) {
    auto* later = Engine::GameObject::Create("SlotGenerator")->AddComponent<TestGenerator>();
    later->Setup(Slot::HasSlot(0, 1), nullptr);
    assistant->registerSlotGenerator(0, later);
    ASSERT_TRUE(assistant->RefillOnce());
    // The later generator's slot is (0, 1): it is free, so column 0 still counts its three empty slots.
    EXPECT_EQ(assistant->emptyCounts.at(0), 3);
    EXPECT_EQ(assistant->slotGenerators.at(0).Get(), later);

    drops.clear();
    SessionInfo::current->beginGravity = false;
    EXPECT_FALSE(assistant->RefillOnce());
    EXPECT_TRUE(drops.empty());
}

TEST_F(RefillTest, TheRoutineRefillsOnTheClock) {
    assistant->StartGenerator();
    rt.StepFrames(3); // past one 0.02 s wake-up
    EXPECT_FALSE(drops.empty());
}

TEST_F(RefillTest, QuittingClearsTheBoardAndTheSession) {
    Engine::PlayerPrefs::SetString(SessionInfo::sessionSaveKey, "{}");
    int failed = 0, ended = 0;
    Project::onLevelFailed.Add([&failed] { ++failed; });
    Project::onLevelEnd.Add([&ended, &failed] { ended += failed; });
    assistant->StartGenerator();
    assistant->Quit();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ended, 1) << "the level ends after it failed";
    EXPECT_TRUE(assistant->slotGenerators.empty());
    EXPECT_TRUE(Slot::all.empty());
    EXPECT_TRUE(Slot::allActive.empty());
    EXPECT_EQ(LevelDesign::selected, nullptr);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(SessionInfo::sessionSaveKey));
    ASSERT_TRUE(SessionInfo::current) << "the session stays current";
    EXPECT_FALSE(SessionInfo::current->isPlaying);
    EXPECT_FALSE(SessionInfo::current->rule);
    // The refill routine has stopped and the events have no listeners left.
    drops.clear();
    rt.StepFrames(5);
    EXPECT_TRUE(drops.empty());
    Project::onLevelFailed.Invoke();
    EXPECT_EQ(failed, 1);
}

} // namespace
