/*
 * Runs the goal kinds made from shipped templates against pieces leaving the board, and checks
 * counting, scoring, flights, HUD counters, previews and report texts. The fixture sets up a
 * session and installs the rule loading hooks; MakeGoal turns a goal record into a running goal
 * with subscribed counters; Announce raises the board event that the goal listens to. A counted
 * piece sends a flight, and the flight's landing refreshes the counter and plays the collect
 * sound, so tests can tell counting from showing. Session, hooks and live content are shared
 * static state, so tests that make several goals clear the goals and live content after each one.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/board/GoalFactory.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/boosters/goals/BonusCollectionGoal.h"
#include "src/boosters/goals/CollectionGoal.h"
#include "src/boosters/goals/ColorCollectionGoal.h"
#include "src/boosters/goals/IngredientsGoal.h"
#include "src/boosters/goals/TargetCounter.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/RuleSeams.h"
#include "src/rules/SessionInfo.h"
#include "src/ui/UIRes.h"
#include "tests/board/TestPieces.h"
#include "tests/boosters/goals/GoalTestSupport.h"

using namespace Match3;
using GoalTest::Info;

namespace {

// How a piece leaves the board for a goal: announced before it is destroyed (collection and colour
// goals) or after (ingredients reaching their exit).
enum class Event { PrepareToDestroy, Destroyed };

// Goals match a piece by elementId; the colour matters only to the colour goal, so other pieces
// can leave it at the default.
struct Piece {
    int elementId;
    ItemColor color = ItemColor::Red;
};

// A running six-colour session, one column of four slots high, whose goals come from the shipped goal
// templates through the goal factory, with their HUD counters as the level screen makes them.
class GoalKindsTest : public ::testing::Test, public GoalTest::GoalFixture {
protected:
    void SetUp() override {
        RuleLoader::load = [] {
            // A missing rule template gives a null rule here instead of a call on a null object.
            Engine::GameObject* go = Engine::InstantiateTemplate(SessionInfo::RulePath);
            return go ? go->GetComponent<LevelRule>() : nullptr;
        };
        RuleLoader::recycle = [](LevelRule* rule) { Engine::Object::Destroy(rule->gameObject()); };
        LevelDesign design;
        design.colorCount = 6;
        design.movesCount = 20;
        design.SetWidth(1);
        design.SetHeight(4);
        SessionInfo::current = std::make_unique<SessionInfo>(design);
        // The listener writes into this fixture, so its id is kept and TearDown removes it before
        // the fixture is gone.
        m_warnings = Engine::Log::AddListener([this](Engine::LogType type, const std::string& line) {
            if (type == Engine::LogType::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        Engine::Log::RemoveListener(m_warnings);
        // The session is dropped while both RuleLoader hooks are still set, so whatever its
        // destruction asks of them can still be answered.
        SessionInfo::current.reset();
        RuleLoader::load = nullptr;
        RuleLoader::recycle = nullptr;
    }

    // Gives null when the factory makes nothing or makes something that is not a level goal. The
    // order matters: counters are made after Initialize and subscribed before Control. `counter`
    // ends up as the last counter made, which is the only one for the single-target records used
    // here.
    ILevelGoal* MakeGoal(const LevelGoalInfo& info) {
        ILiveContent* made = GoalFactory::Create(const_cast<LevelGoalInfo&>(info), nullptr);
        auto* goal = dynamic_cast<ILevelGoal*>(made);
        if (!goal) return nullptr;
        goal->Initialize();
        for (TargetCounter* c : goal->GetCurrentCounters(SessionInfo::current.get(), true)) {
            goal->SubsribeToUpdate(c);
            counter = c;
        }
        goal->Control();
        return goal;
    }
    // The piece is in no slot yet; a test that needs it on the board calls Setup on the result.
    ISlotContent* Make(const Piece& p) {
        SimpleChip* chip = Chip(p.color);
        chip->elementId = p.elementId;
        return chip;
    }
    // Raises the chosen event directly instead of destroying the piece, so a case controls exactly
    // which of the two moments the goal hears about.
    static void Announce(Event event, ISlotContent* piece) {
        if (event == Event::PrepareToDestroy)
            Project::onSlotContentPrepareToDestroy.Invoke(piece);
        else
            Project::onSlotContentDestroyed.Invoke(piece);
    }
    std::string Shown() const {
        if (!counter) return "<none>";
        // Completion is tested before the text, so a finished counter reads "done" whatever number
        // its label still holds.
        if (counter->complete) return "done";
        return counter->counter ? counter->counter->GetText() : "<no text>";
    }
    // Other sounds recorded by the fixture are left out. As each counter refresh plays this sound
    // once, the result is also the number of refreshes so far.
    int Sounds() const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), ILevelGoal::collectSound));
    }
    bool Warned(const std::string& text) const {
        return std::any_of(warnings.begin(), warnings.end(),
                           [&](const std::string& w) { return w.find(text) != std::string::npos; });
    }

    TargetCounter* counter = nullptr;
    std::vector<std::string> warnings;

private:
    int m_warnings = 0;
};

// One goal record, the pieces announced to it, and everything expected afterwards. A goal that
// hears the wrong event counts nothing, so `event` has to suit the kind: Destroyed for
// ingredients, PrepareToDestroy for the others.
struct KindCase {
    const char* name;
    LevelGoalInfo info;
    Event event;
    std::vector<Piece> destroyed;
    // Usually what is left, but not for each kind: coins count upwards (4 after four coins), and
    // ingredients may go below zero (2 wanted, 3 delivered, -1).
    int count; // GetCount afterwards
    bool complete;
    int score;          // collect scores of the counted pieces
    int flights;        // one per counted piece
    std::string flight; // the flight template every flight uses
    std::string icon;   // the icon of every flight
    bool nativeSize;
    std::string shown;    // the HUD counter afterwards
    // Can differ from `count`: the coin case ends with GetCount at 4 while GetInfo still says 2,
    // the number in its record.
    std::string info_;    // GetInfo
    // Gives the pieces collected rather than those left, so the ingredient case says 3 where
    // GetCount says -1.
    std::string progress; // GetProgressInfo(20)
};

// The ids tie in with the records: a goal made with id 5 counts kBox and passes over kIronBox,
// whose id is 6.
const Piece kBox{5}, kIronBox{6}, kCoin{23}, kKey{28}, kBell{30}, kMoss{29};

} // namespace

// Every goal kind against a run of destroyed pieces: what it counts and scores, the flights it sends
// (each landing refreshes the counters with one collect sound), whether it is reached and its texts.
TEST_F(GoalKindsTest, EachKindCountsScoresFliesAndReportsItsPieces) {
    // Both chips share element 21, so the colour goal can tell them apart only by colour.
    const Piece red{21, ItemColor::Red}, green{21, ItemColor::Green};
    // clang-format off
    const KindCase cases[] = {
        {"collection: count 3, a fourth box and an iron crate ignored",
         Info("BoxGoal", 5, {{"count", 3, ItemColor::Unknown}}), Event::PrepareToDestroy,
         {kBox, kIronBox, kBox, kBox, kBox}, 0, true, 3 * 20, 3, "CommonCollectionEffect", "box", false, "done",
         "{5:0}", R"({"id":5,"count":3,"move":20})"},
        {"collection: not reached yet", Info("BoxGoal", 5, {{"count", 3, ItemColor::Unknown}}),
         Event::PrepareToDestroy, {kBox}, 2, false, 20, 1, "CommonCollectionEffect", "box", false, "2", "{5:2}",
         R"({"id":5,"count":1,"move":20})"},
        {"moss without flower pots", Info("GrassGoal", 29, {{"count", 2, ItemColor::Unknown}}),
         Event::PrepareToDestroy, {kMoss, kMoss}, 0, true, 2 * 20, 2, "CommonCollectionEffect", "grass", false,
         "done", "{29:0}", R"({"id":29,"count":2,"move":20})"},
        {"bonus coins climb past their count and are never reached",
         Info("CoinChipGoal", 23, {{"count", 2, ItemColor::Unknown}}), Event::PrepareToDestroy,
         {kCoin, kCoin, kBox, kCoin, kCoin}, 4, false, 4 * 20, 4, "CommonCollectionEffect", "coin", false, "4",
         "{23:2}", R"({"id":23,"count":4,"move":20})"},
        {"ingredients count below zero; a great bell is not theirs",
         Info("IngredientChipGoal", 28, {{"count", 2, ItemColor::Unknown}}), Event::Destroyed,
         {kKey, kBell, kKey, kKey}, -1, true, 3 * 100, 3, "CommonCollectionEffect", "ingredient", false, "done",
         "{28:-1}", R"({"id":28,"count":3,"move":20})"},
        {"great bells only, icon at its own size",
         Info("BigIngredientChipGoal", 30, {{"count", 2, ItemColor::Unknown}}), Event::Destroyed,
         {kKey, kBell}, 1, false, 300, 1, "CommonCollectionEffect", "bigingredient", true, "1", "{30:1}",
         R"({"id":30,"count":1,"move":20})"},
        {"colour goal: red 2, green and a third red ignored",
         Info("ColorCollectionGoal", 21,
              {{"targetColorCount", 1, ItemColor::Unknown}, {"count_0", 2, ItemColor::Red}}),
         Event::PrepareToDestroy, {red, green, red, red}, 0, true, 2 * 10, 2, "CommonCollectionEffect", "red",
         false, "done", R"({"Red":0})", R"([{"color":"Red","count":2,"move":20}])"},
    };
    // clang-format on
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Score, sounds and flights add up across cases, so each case starts from zero; otherwise
        // its totals would include the earlier ones.
        SessionInfo::current->score = 0;
        sounds.clear();
        flights.clear();
        // Cleared so that a goal that makes no counter is caught, instead of the previous case's
        // counter being read.
        counter = nullptr;
        ILevelGoal* goal = MakeGoal(c.info);
        ASSERT_NE(goal, nullptr) << (errors.empty() ? "" : errors.back());
        EXPECT_EQ(Sounds(), 1) << "the HUD's first refresh";
        for (const Piece& p : c.destroyed)
            Announce(c.event, Make(p));
        // Only the colour goal case depends on this argument: its first piece is red, the colour
        // it wants. The other kinds get the default colour.
        EXPECT_EQ(goal->GetCount(c.destroyed.front().color), c.count);
        EXPECT_EQ(goal->IsComplete(), c.complete);
        EXPECT_FALSE(goal->IsFailed());
        // Only counted pieces score. In the first case five pieces go, but the iron crate and the
        // fourth box add nothing, leaving 3 * 20 = 60.
        EXPECT_EQ(SessionInfo::current->score, c.score);
        // Checked before the loop below, which would pass without checking anything if no flight
        // had been sent.
        ASSERT_EQ(static_cast<int>(flights.size()), c.flights);
        for (const auto& f : flights) {
            EXPECT_EQ(f.effectName, c.flight);
            EXPECT_EQ(f.iconName, c.icon);
            EXPECT_EQ(f.nativeSize, c.nativeSize);
            ASSERT_NE(counter, nullptr);
            EXPECT_EQ(f.target, counter->nodeTarget->Position()) << "flights land on the counter's icon";
        }
        // Three counted boxes give 1 + 3 = 4 sounds; ignored pieces send no flight and so play
        // none.
        EXPECT_EQ(Sounds(), 1 + c.flights) << "one collect sound per refresh, one refresh per landing";
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(goal->GetInfo(), c.info_);
        EXPECT_EQ(goal->GetProgressInfo(20), c.progress);
        // The session lets go of its goals before this one is killed, so its list never holds a
        // dead goal when the next case adds its own.
        SessionInfo::current->goals.clear();
        goal->Kill();
        ILiveContent::Clear();
    }
}

TEST_F(GoalKindsTest, ACollectionGoalReachedAtMoveSeventeenReportsSeventeenLater) {
    ILevelGoal* goal = MakeGoal(Info("BoxGoal", 5, {{"count", 1, ItemColor::Unknown}}));
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->GetProgressInfo(3), R"({"id":5,"count":0,"move":3})") << "open: the move passed in";
    Announce(Event::PrepareToDestroy, Make(kBox));
    // The first report asked for after the goal is reached fixes the move: 17 is passed here and
    // comes back on the next line although 20 is passed. The order of these two calls is therefore
    // part of the test.
    EXPECT_EQ(goal->GetProgressInfo(17), R"({"id":5,"count":1,"move":17})");
    EXPECT_EQ(goal->GetProgressInfo(20), R"({"id":5,"count":1,"move":17})");
}

TEST_F(GoalKindsTest, MossStaysOpenWhileAFlowerPotIsOnTheBoard) {
    ILevelGoal* goal = MakeGoal(Info("GrassGoal", 29, {{"count", 1, ItemColor::Unknown}}));
    ASSERT_NE(goal, nullptr);
    // Element 20 is the flower pot. It only has to be alive; it is never announced to the goal.
    ISlotContent* pot = Make({20});
    Announce(Event::PrepareToDestroy, Make(kMoss));
    EXPECT_EQ(goal->GetCount(ItemColor::Unknown), 0);
    EXPECT_FALSE(goal->IsComplete());
    // The count was already 0, so the pot alone held the goal open. No event is raised: IsComplete
    // looks at the live pieces when it is asked, and a piece marked for destruction no longer
    // counts.
    pot->willbeDestroyed = true;
    EXPECT_TRUE(goal->IsComplete());
}

// Without a flight the count drops at once, the counters refresh without animation, nothing is scored.
TEST_F(GoalKindsTest, ACollectionGoalWithoutFlightCountsAtOnceAndScoresNothing) {
    auto* go = Engine::GameObject::Create("CollectionGoal");
    auto* goal = go->AddComponent<CollectionGoal>();
    goal->counter = Engine::Assets::Load<Engine::Template>(
        "Match3Submodule/Export/Match/LevelPrefabs/TargetCounter/TargetCounter");
    // Says that the absent flight is intended. collectionEffect is left unset, and because of this
    // flag MissingParts does not list it.
    goal->NoCollectionEff = true;
    ILiveContent::Add(goal);
    goal->SetInfo(Info("BoxGoal", 5, {{"count", 2, ItemColor::Unknown}}), SessionInfo::current.get());
    goal->Initialize();
    for (TargetCounter* c : goal->GetCurrentCounters(nullptr, true)) {
        goal->SubsribeToUpdate(c);
        counter = c;
    }
    goal->Control();
    Announce(Event::PrepareToDestroy, Make(kBox));
    EXPECT_EQ(goal->count(), 1);
    EXPECT_EQ(Shown(), "1");
    EXPECT_TRUE(flights.empty());
    EXPECT_EQ(SessionInfo::current->score, 0);
    // The first refresh plus one for the box: with no flight to wait for, counting refreshes the
    // counter itself.
    EXPECT_EQ(Sounds(), 2);
    EXPECT_TRUE(goal->MissingParts().empty()) << "a goal meant to fly nothing lacks no flight";
}

// Until the level screen gives flights a place to fly in, each flight is reported and skipped: what
// the goal counted and scored stays, only the counter is not refreshed for it.
TEST_F(GoalKindsTest, AFlightWithoutALevelScreenIsReportedAndTheCountKept) {
    // Uses the game's own flight code instead of the fixture's recorded flights. No level screen
    // root is set, so the flight cannot start.
    realFlights = true;
    ILevelGoal* goal = MakeGoal(Info("BoxGoal", 5, {{"count", 3, ItemColor::Unknown}}));
    ASSERT_NE(goal, nullptr);
    Announce(Event::PrepareToDestroy, Make(kBox));
    EXPECT_TRUE(Warned("collect effect  colorCounters is null"));
    // Counting and scoring come before the flight and do not depend on it: 3 drops to 2 and 20
    // points are paid. The counter still says 3 and the sounds stay at 1, because only a landing
    // refreshes them.
    EXPECT_EQ(goal->GetCount(ItemColor::Unknown), 2);
    EXPECT_EQ(SessionInfo::current->score, 20);
    EXPECT_EQ(Shown(), "3");
    EXPECT_EQ(Sounds(), 1);
}

// A flight landing after its goal is gone (the level was left) does nothing; one landing after the
// goal's counter is gone (the HUD was closed) refreshes what is left.
TEST_F(GoalKindsTest, AFlightLandingAfterItsGoalOrCounterIsGoneIsHarmless) {
    for (bool goalGone : {true, false}) {
        SCOPED_TRACE(goalGone ? "goal gone" : "counter gone");
        // Keeps flights in the air until LandFlights, which leaves time to remove the goal or its
        // counter before the landing.
        holdFlights = true;
        sounds.clear();
        ILevelGoal* goal = MakeGoal(Info("CoinChipGoal", 23, {{"count", 2, ItemColor::Unknown}}));
        ASSERT_NE(goal, nullptr);
        Announce(Event::PrepareToDestroy, Make(kCoin));
        ASSERT_FALSE(flights.empty());
        if (goalGone) {
            // The session has to forget the goal first, as DestroyImmediate removes it on the spot
            // and would leave the list pointing at it.
            SessionInfo::current->goals.clear();
            Engine::Object::DestroyImmediate(goal->gameObject());
        } else {
            Engine::Object::DestroyImmediate(counter->gameObject());
        }
        LandFlights();
        // With the goal gone only the first refresh is heard. With just the counter gone the goal
        // still refreshes and plays its sound, although nothing is left to show the number.
        EXPECT_EQ(Sounds(), goalGone ? 1 : 2);
        if (!goalGone) {
            // The destroyed counter has been dropped from the goal's list, so later refreshes will
            // not touch it.
            EXPECT_TRUE(goal->counters.empty());
        }
        SessionInfo::current->goals.clear();
        ILiveContent::Clear();
    }
}

// The level end pays a bonus level's coins from the coin goal's count, read through the rule seams.
TEST_F(GoalKindsTest, TheRuleReadsTheCoinsCollectedThroughItsSeam) {
    ILevelGoal* goal = MakeGoal(Info("CoinChipGoal", 23, {{"count", 2, ItemColor::Unknown}}));
    ASSERT_NE(goal, nullptr);
    for (int i = 0; i < 3; ++i)
        Announce(Event::PrepareToDestroy, Make(kCoin));
    // Three coins against a record of 2 give 3, as coins are not capped at their target. Asking
    // without a goal gives 0, so the caller needs no check of its own.
    EXPECT_EQ(RuleSeams::Get().goalCount(goal, ItemColor::Unknown), 3);
    EXPECT_EQ(RuleSeams::Get().goalCount(nullptr, ItemColor::Unknown), 0);
}

// The move finder's slot scores: 3 for a slot holding a goal piece (or, for the colour goal, a chip
// of a colour still wanted) that can be destroyed; 10 for a slot below an ingredient.
TEST_F(GoalKindsTest, SlotsAreScoredForTheMoveFinder) {
    // Each case fills two slots of one column and leaves (0, 1) empty between them. Row 2 lies
    // above row 0, which is why a key at (0, 2) makes (0, 0) a slot below it.
    struct Case {
        const char* name;
        LevelGoalInfo info;
        Piece at0, at2; // pieces at (0, 0) and (0, 2)
        int assess0;    // the score of slot (0, 0)
    };
    const Case cases[] = {
        {"a box", Info("BoxGoal", 5, {{"count", 3, ItemColor::Unknown}}), kBox, kIronBox, 3},
        {"another piece", Info("BoxGoal", 5, {{"count", 3, ItemColor::Unknown}}), kIronBox, kBox, 0},
        {"coins", Info("CoinChipGoal", 23, {{"count", 3, ItemColor::Unknown}}), kCoin, kBox, 3},
        {"a wanted colour",
         Info("ColorCollectionGoal", 21,
              {{"targetColorCount", 1, ItemColor::Unknown}, {"count_0", 2, ItemColor::Red}}),
         {21, ItemColor::Red},
         kBox,
         3},
        {"a colour not wanted",
         Info("ColorCollectionGoal", 21,
              {{"targetColorCount", 1, ItemColor::Unknown}, {"count_0", 2, ItemColor::Red}}),
         {21, ItemColor::Blue},
         kBox,
         0},
        {"below a key", Info("IngredientChipGoal", 28, {{"count", 1, ItemColor::Unknown}}), kBox, kKey, 10},
        {"below a great bell", Info("IngredientChipGoal", 28, {{"count", 1, ItemColor::Unknown}}), kBox,
         kBell, 10},
        {"a key in the slot itself", Info("IngredientChipGoal", 28, {{"count", 1, ItemColor::Unknown}}), kKey,
         kBox, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case, so no piece from the previous case sits in the column.
        SlotTest::Board board(SlotTest::Column(4));
        ILevelGoal* goal = MakeGoal(c.info);
        ASSERT_NE(goal, nullptr);
        Make(c.at0)->Setup(board(0, 0), nullptr);
        Make(c.at2)->Setup(board(0, 2), nullptr);
        // A key scores its column even across the empty slot between, and a great bell does too
        // although the goal's id is 28 and the bell's is 30. The slot that holds the key itself
        // scores 0: clearing beneath an ingredient is what helps.
        EXPECT_EQ(goal->GetAssess(board(0, 0)), c.assess0);
        SessionInfo::current->goals.clear();
        ILiveContent::Clear();
    }
}

// A goal template that lacks its counter or its flight still makes a goal (it counts; its HUD or its
// flights are missing), and each missing part is reported naming the goal record and the level.
TEST_F(GoalKindsTest, AGoalTemplateWithoutCounterOrFlightIsReported) {
    // `counter` and `flight` say which parts the template is given; `missing` lists the parts that
    // must be reported, none for a full template.
    struct Case {
        std::string kind;
        bool counter, flight;
        std::vector<std::string> missing;
    };
    const std::string prefabs = "Match3Submodule/Export/Match/LevelPrefabs/";
    const Case cases[] = {
        {"CollectionGoal", true, true, {}},
        {"CollectionGoal", false, true, {"counter"}},
        {"CollectionGoal", true, false, {"collectionEffect"}},
        {"ColorCollectionGoal", false, false, {"counter", "collectionEffect"}},
        {"IngredientsGoal", false, false, {"counter"}},
        {"BonusCollectionGoal", false, true, {"counter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + (c.counter ? " with counter" : "") + (c.flight ? " with flight" : ""));
        errors.clear();
        // The "BrokenGoal" template as the case authors it.
        FieldSource::Set({[&](const std::string& path, bool) -> Engine::GameObject* {
                              // Only the BrokenGoal path is answered by hand; other templates
                              // still load as usual.
                              if (path.find("Goal/BrokenGoal") == std::string::npos)
                                  return Engine::InstantiateTemplate(path);
                              auto* go = Engine::GameObject::Create("BrokenGoal");
                              auto counter = c.counter ? Engine::Assets::Load<Engine::Template>(
                                                             prefabs + "TargetCounter/TargetCounter")
                                                       : nullptr;
                              auto flight = c.flight
                                                ? Engine::Assets::Load<Engine::Template>(
                                                      prefabs + "CollectionEffect/CommonCollectionEffect")
                                                : nullptr;
                              if (c.kind == "CollectionGoal") {
                                  auto* g = go->AddComponent<CollectionGoal>();
                                  g->counter = counter;
                                  g->collectionEffect = flight;
                              } else if (c.kind == "ColorCollectionGoal") {
                                  auto* g = go->AddComponent<ColorCollectionGoal>();
                                  g->counter = counter;
                                  g->collectionEffect = flight;
                              } else if (c.kind == "IngredientsGoal") {
                                  // This kind is given no flight here, and its expected list has
                                  // only the counter: a missing collectionEffect is reported for
                                  // the collection and colour goals alone among these cases.
                                  go->AddComponent<IngredientsGoal>()->counter = counter;
                              } else {
                                  go->AddComponent<BonusCollectionGoal>()->counter = counter;
                              }
                              return go;
                          },
                          [](Engine::GameObject* go) { Engine::Object::Destroy(go); }});
        LevelGoalInfo info = Info("BrokenGoal", 5, {{"count", 1, ItemColor::Unknown}});
        EXPECT_NE(GoalFactory::Create(info, nullptr), nullptr);
        for (const std::string& part : c.missing)
            EXPECT_TRUE(Logged("Goal 'BrokenGoal' (goal id 5, level 0): the goal template has no " + part));
        // The loop above finds each expected line; comparing the totals also rules out extra ones,
        // so the full template must log nothing.
        EXPECT_EQ(errors.size(), c.missing.size()) << (errors.empty() ? "" : errors.front());
        SessionInfo::current->goals.clear();
        ILiveContent::Clear();
    }
}

// Counter previews: the level's target, the live value of a running goal, or done.
TEST_F(GoalKindsTest, PreviewsShowTheTargetTheLiveValueOrDone) {
    // `target` and `current` are the texts of the two previews after two pieces have gone. A box
    // goal of 4 still previews its target as 4, while its live value is 4 - 2 = 2.
    struct Case {
        const char* name;
        LevelGoalInfo info;
        Event event;
        Piece piece; // destroyed twice before the previews
        std::string target, current;
    };
    const Case cases[] = {
        {"collection", Info("BoxGoal", 5, {{"count", 4, ItemColor::Unknown}}), Event::PrepareToDestroy, kBox,
         "4", "2"},
        {"bonus coins: the target is what was collected",
         Info("CoinChipGoal", 23, {{"count", 4, ItemColor::Unknown}}), Event::PrepareToDestroy, kCoin, "2",
         "2"},
        {"ingredients", Info("IngredientChipGoal", 28, {{"count", 3, ItemColor::Unknown}}), Event::Destroyed,
         kKey, "3", "1"},
    };
    const LevelDesign design;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ILevelGoal* goal = MakeGoal(c.info);
        ASSERT_NE(goal, nullptr);
        Announce(c.event, Make(c.piece));
        Announce(c.event, Make(c.piece));
        LevelGoalInfo info = c.info;
        const auto text = [](const std::vector<TargetCounter*>& made) {
            return made.size() == 1 && made[0]->counter ? made[0]->counter->GetText() : "<none>";
        };
        EXPECT_EQ(text(goal->GetPreviewCounters(goal, design, info, PreviewType::Target)), c.target);
        EXPECT_EQ(text(goal->GetPreviewCounters(goal, design, info, PreviewType::Current)), c.current);
        const auto done = goal->GetPreviewCounters(goal, design, info, PreviewType::Complete);
        ASSERT_EQ(done.size(), 1u);
        EXPECT_TRUE(done[0]->complete);
        SessionInfo::current->goals.clear();
        ILiveContent::Clear();
    }
}

// A goal that follows the live board previews its target as the number of design cells holding its
// piece (a cell listing it twice counts once).
TEST_F(GoalKindsTest, AnAllTargetsGoalPreviewsTheCellsHoldingItsPiece) {
    auto* goal = Engine::GameObject::Create("CollectionGoal")->AddComponent<CollectionGoal>();
    goal->counter = Engine::Assets::Load<Engine::Template>(
        "Match3Submodule/Export/Match/LevelPrefabs/TargetCounter/TargetCounter");
    // The piece to look for comes from this template, so it must be set before the preview is
    // asked for.
    goal->target = Engine::Assets::Load<Engine::Template>(
        "Match3Submodule/Export/Match/LevelPrefabs/Feature/SimpleChip");
    ASSERT_TRUE(goal->target);
    goal->toDestroyAllTargets = true;
    ILiveContent::Add(goal);
    LevelDesign design;
    const std::vector<std::vector<std::string>> cells = {
        {"SimpleChip"}, {"SimpleChip", "SimpleChip"}, {"Box"}, {}};
    for (size_t i = 0; i < cells.size(); ++i) {
        SlotSettings slot(int2(static_cast<int>(i), 0));
        // The box is given id 21 as well, the same as the chips, so the count can be right only if
        // cells are matched by piece name.
        for (const std::string& name : cells[i])
            slot.content.emplace_back(21, name, SlotContent::Type::Chip);
        design.slots.push_back(slot);
    }
    LevelGoalInfo info = Info("SimpleChipGoal", 21, {{"count", 9, ItemColor::Unknown}});
    const auto made = goal->GetPreviewCounters(goal, design, info, PreviewType::Target);
    ASSERT_EQ(made.size(), 1u);
    // The first two cells hold the chip, the second one twice, and the box cell and the empty cell
    // do not count: 2. The record's own count of 9 is not used.
    EXPECT_EQ(made[0]->counter->GetText(), "2");
}

// With a level screen to fly in, a collected chip's flight is made from its template under the screen's
// root at the chip's place, shows the colour's icon, lands on the counter and only
// then refreshes it.
TEST_F(GoalKindsTest, AFlightFliesFromThePieceToItsCounterInTheLevelScreen) {
    realFlights = true;
    Engine::Transform* root = Engine::GameObject::Create("LevelUI")->transform();
    // uiRoot is static and shared by all flights, so the old value is kept and put back at the
    // end; the lambda set below refers to a root made for this test.
    const auto previousRoot = CollectionFlight::uiRoot;
    CollectionFlight::uiRoot = [root] { return root; };
    ILevelGoal* goal =
        MakeGoal(Info("ColorCollectionGoal", 21,
                      {{"targetColorCount", 1, ItemColor::Unknown}, {"count_0", 2, ItemColor::Red}}));
    ASSERT_NE(goal, nullptr);
    // Chip and counter are placed far apart before the event is raised, so the start and landing
    // positions checked below cannot be confused.
    counter->transform()->SetPosition({300, 400, 0});
    ISlotContent* chip = Make({21, ItemColor::Red});
    chip->transform()->SetPosition({-50, 20, 0});
    Announce(Event::PrepareToDestroy, chip);
    EXPECT_FALSE(Warned(CollectionFlight::warning));
    ASSERT_EQ(root->ChildCount(), 1);
    Engine::Transform* flight = root->GetChild(0);
    EXPECT_EQ(flight->Position(), (Engine::Vector3{-50, 20, 0}));
    auto* head = flight->Find("Head")->GetComponent<Engine::UI::Image>();
    EXPECT_EQ(head->Sprite(),
              UIRes::Load<Engine::Sprite>("Match3Submodule/Export/Texture/public/fetureIcon_red"));
    // The goal has already counted the chip; only the display lags, and it turns to 1 at the
    // landing.
    EXPECT_EQ(Shown(), "2") << "the counter waits for the flight";
    EXPECT_EQ(arrivals, 0);
    // A handle, unlike the plain pointer, can be tested after the flight's object has been
    // destroyed, so the loop does not read a position from a dead transform.
    Engine::Handle<Engine::Transform> held = flight;
    Engine::Vector3 last;
    // Stops at the first arrival; the limit of 240 frames makes a flight that never lands fail the
    // check below instead of hanging the test.
    for (int i = 0; i < 240 && arrivals == 0; ++i) {
        // Read before the frame is stepped, so `last` is the position one frame before the landing
        // is seen. That is why the distance check below allows up to 1 unit instead of asking for
        // an exact match.
        if (held) last = held->Position();
        runtime.StepFrames(1);
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Shown(), "1");
    EXPECT_EQ(Sounds(), 2);
    EXPECT_NEAR(Engine::Vector3::Distance(last, counter->nodeTarget->Position()), 0.0f, 1.0f);
    CollectionFlight::uiRoot = previousRoot;
}
