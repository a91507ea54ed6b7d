/*
 * Covers how board contents are found, created, animated and moved, along with the global
 * settings, events and sounds around them. Content::Emit turns a name and kind into a path, loads
 * it through FieldSource and registers the instance in ILiveContent. The fixtures replace that
 * source, the clips or the table texts with small ones of their own. Much of the state is static,
 * such as the live list, the run seed, the event lists and the time scale, so the tests clear or
 * reset what would disturb the next one. Timed tests step the runtime at 60 frames per second.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/board/Content.h"
#include "src/board/ContentAnimator.h"
#include "src/board/MoveAnimator.h"
#include "src/board/Project.h"
#include "src/board/ContentSound.h"
#include "src/board/field/FieldSource.h"
#include "tests/tables/TableTestSupport.h"

using namespace Match3;

namespace {

// The smallest live content: it counts Initialize calls, so a test can tell that Emit makes that
// call exactly once.
class Piece : public ILiveContent {
public:
    int initialized = 0;
    void Initialize() override { ++initialized; }
};

TEST(ContentPaths, EachKindHasItsFolder) {
    const std::vector<std::pair<ContentType, std::string>> rows = {
        {ContentType::Feature, "Match3Submodule/Export/Match/LevelPrefabs/Feature/"},
        {ContentType::Bonus, "Match3Submodule/Export/Match/LevelPrefabs/Bonus/"},
        {ContentType::TargetCounter, "Match3Submodule/Export/Match/LevelPrefabs/TargetCounter/"},
        {ContentType::Mix, "Match3Submodule/Export/Match/LevelPrefabs/Mixes/"},
        {ContentType::Goal, "Match3Submodule/Export/Match/LevelPrefabs/Goal/"},
        {ContentType::Booster, "Match3Submodule/Export/Match/LevelPrefabs/Booster/"},
        {ContentType::CollectionEffect, "Match3Submodule/Export/Match/LevelPrefabs/CollectionEffect/"},
        {ContentType::Main, "Match3Submodule/Export/Match/Main/"},
    };
    for (const auto& [kind, folder] : rows) EXPECT_EQ(Content::GetAssetPath("SimpleChip", kind), folder + "SimpleChip");
    // A number that is none of the kinds gives no path, rather than falling back to some folder.
    EXPECT_EQ(Content::GetAssetPath("SimpleChip", static_cast<ContentType>(8)), std::nullopt);
}

// Names come from level files: one that is not a plain template name never becomes a path.
TEST(ContentPaths, NamesThatAreNotTemplateNamesHaveNoPath) {
    // Even a plain subfolder as in "Sub/SimpleChip" is refused, so the kind alone decides the
    // folder. Both sorts of slash count.
    for (std::string name : {"", "../Secret", "Sub/SimpleChip", "..", "a\\b"})
        EXPECT_EQ(Content::GetAssetPath(name, ContentType::Feature), std::nullopt) << name;
}

// Templates served from a table of builders instead of the resource layer.
class ContentEmit : public ::testing::Test {
protected:
    void SetUp() override {
        FieldSource source;
        source.load = [this](const std::string& path, bool cache) -> Engine::GameObject* {
            // Recorded before the lookup, so requests for unknown paths are counted too.
            loads.push_back(path);
            caches.push_back(cache);
            auto it = builders.find(path);
            return it == builders.end() ? nullptr : it->second();
        };
        // Here handing back destroys the instance; the counter remains as proof that it happened.
        source.recycle = [this](Engine::GameObject* go) {
            ++recycled;
            Engine::Object::Destroy(go);
        };
        FieldSource::Set(source);
    }
    // The live contents are cleared while the source is still installed. The source's functions
    // capture the fixture, so it is then replaced by an empty one.
    void TearDown() override {
        ILiveContent::Clear();
        FieldSource::Set({});
    }
    Engine::Runtime rt;
    std::map<std::string, std::function<Engine::GameObject*()>> builders;
    std::vector<std::string> loads;
    std::vector<bool> caches;
    int recycled = 0;
};

TEST_F(ContentEmit, EmitRegistersANamedInstance) {
    builders["Match3Submodule/Export/Match/LevelPrefabs/Feature/Crate"] = [] {
        auto* go = Engine::GameObject::Create("template copy");
        go->AddComponent<Piece>();
        return go;
    };
    Piece* piece = Content::Emit<Piece>("Crate", ContentType::Feature);
    ASSERT_NE(piece, nullptr);
    // The instance takes the name that was asked for, not the name the builder gave it.
    EXPECT_EQ(piece->gameObject()->Name(), "Crate");
    EXPECT_EQ(piece->initialized, 1);
    EXPECT_EQ(piece->original(), piece->gameObject());
    ASSERT_EQ(ILiveContent::all().size(), 1u);
    EXPECT_EQ(ILiveContent::all()[0], piece);
    EXPECT_EQ(caches, (std::vector<bool>{false})) << "emitted contents are new instances";
}

// Two failures with different answers: no template gives nullptr, while a template without the
// wanted component throws.
TEST_F(ContentEmit, MissingTemplateGivesNoneAndAWrongComponentFails) {
    EXPECT_EQ(Content::Emit<Piece>("Nothing", ContentType::Goal), nullptr);
    builders["Match3Submodule/Export/Match/LevelPrefabs/Goal/Bare"] = [] { return Engine::GameObject::Create("bare"); };
    try {
        Content::Emit<Piece>("Bare", ContentType::Goal);
        // Reached when nothing was thrown, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "emitted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "This is a wrong name. Content manager dosn't contain anything like this.");
    }
    EXPECT_EQ(recycled, 1) << "the instance is handed back";
    // The failed instance must not stay registered, or the live list would point at a destroyed
    // object.
    EXPECT_TRUE(ILiveContent::all().empty());
    // The path this name would lead to does exist among the builders, so nullptr comes from
    // refusing the name and not from a missing template.
    EXPECT_EQ(Content::Emit<Piece>("../Goal/Bare", ContentType::Feature), nullptr);
    // The two loads are "Nothing" and "Bare"; the third name was turned away before the source was
    // asked.
    EXPECT_EQ(loads.size(), 2u) << "an unsafe name is never loaded";
}

// --- content animator -------------------------------------------------------------------------------

class Animated : public ::testing::Test {
protected:
    void SetUp() override {
        go = Engine::GameObject::Create("piece");
        anim = go->AddComponent<Engine::Animation>();
        // Nothing may play before a test asks for it, or the checks on the current clip would
        // start from the wrong state.
        anim->playAutomatically = false;
        animator = go->AddComponent<ContentAnimator>();
        // The entry names used by ContentAnimator differ from the names of the clips themselves,
        // so a mix-up of the two shows.
        animator->clips = {{"Press", Clip("press_clip", 0.5f, Engine::ClipWrapMode::Once)},
                           {"ChipColor", Clip("color_loop", 1.0f, Engine::ClipWrapMode::Loop)},
                           {"Empty", nullptr}};
        // Comes after the list is filled, since the clips are registered from it.
        animator->RegisterClips();
    }
    static std::shared_ptr<Engine::AnimationClip> Clip(const std::string& name, float length, Engine::ClipWrapMode mode) {
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        clip->hasLength = true;
        clip->wrapMode = mode;
        return clip;
    }
    Engine::Runtime rt;
    Engine::GameObject* go = nullptr;
    Engine::Animation* anim = nullptr;
    ContentAnimator* animator = nullptr;
};

TEST_F(Animated, UnknownNamesChangeNothingButStopStillClears) {
    EXPECT_TRUE(animator->Has("Press"));
    EXPECT_FALSE(animator->Has("Empty")) << "an entry without a clip is not registered";
    animator->Play("Press");
    EXPECT_EQ(animator->current_clip(), "Press");
    EXPECT_TRUE(animator->IsPlaying("Press"));
    animator->Play("Nope");
    EXPECT_EQ(animator->current_clip(), "Press");
    EXPECT_FALSE(animator->IsPlaying("Nope"));
    // Stop clears the current clip even though "Nope" is not what was playing; Play with the same
    // unknown name left it alone.
    animator->Stop("Nope");
    EXPECT_EQ(animator->current_clip(), std::nullopt);
}

TEST_F(Animated, PlayAndWaitHoldsWhileTheClipPlays) {
    struct Host : Engine::Component {};
    auto* host = go->AddComponent<Host>();
    int finished = 0;
    // The coroutine reads its captures through this lambda, so the lambda is kept in a variable
    // that outlives the wait. The name is taken by value and lives in the coroutine itself.
    auto wait = [&](std::string name) -> Engine::Routine {
        co_await animator->PlayAndWait(name);
        ++finished;
    };
    host->StartCoroutine(wait("Nope"));
    // StartCoroutine runs the routine up to its first real wait, so no frame is needed here.
    EXPECT_EQ(finished, 1) << "an unknown clip ends the wait at once";
    host->StartCoroutine(wait("Press"));
    // Ten frames are 0.17 s of the 0.5 s clip, so the wait still holds; after 40 frames, 0.67 s,
    // it is over.
    rt.StepFrames(10);
    EXPECT_EQ(finished, 1);
    rt.StepFrames(30);
    EXPECT_EQ(finished, 2);
}

// Complete does not stop a loop at once but lets the running cycle end. The clip lasts 60 frames:
// at frame 33 it still plays, and at frame 73 it has passed the start of the next cycle and
// stopped.
TEST_F(Animated, CompleteLetsALoopReachTheStartOfACycle) {
    animator->Play("ChipColor");
    rt.StepFrames(30); // half a cycle
    animator->Complete("ChipColor");
    rt.StepFrames(3);
    EXPECT_TRUE(animator->IsPlaying("ChipColor")) << "not cut off mid-cycle";
    rt.StepFrames(40);
    EXPECT_FALSE(animator->IsPlaying("ChipColor"));
    EXPECT_EQ(animator->current_clip(), std::nullopt);
}

TEST_F(Animated, AClipThatIgnoresTheTimeScaleRunsOnWhilePaused) {
    animator->ignoreTimeScale = true;
    animator->Play("ChipColor");
    Engine::Time::SetTimeScale(0);
    // The state is looked up by the clip's own name, not by the entry name "ChipColor" given to
    // Play.
    const float before = anim->GetState("color_loop")->time;
    rt.StepFrames(6);
    const float after = anim->GetState("color_loop")->time;
    // The time scale is global, so it is restored before anything is checked.
    Engine::Time::SetTimeScale(1);
    // Six frames at 60 per second are 0.1 s of unscaled time; with the scale obeyed the difference
    // would be 0.
    EXPECT_NEAR(after - before, 0.1f, 0.02f);
}

// --- movement tweens and settings -------------------------------------------------------------------

TEST(MoveAnimatorTimes, TheSecondLegFactorFollowsTheRise) {
    Engine::Runtime rt;
    auto* mover = Engine::GameObject::Create("mover")->AddComponent<MoveAnimator>();
    // The component makes itself the shared instance as soon as it is added.
    EXPECT_EQ(MoveAnimator::main(), mover);
    struct Case {
        float dy, factor;
    };
    // The values 5 and 6 both belong to the middle band, and a downward move gets the same factor
    // as a small rise.
    for (const Case& c : std::vector<Case>{{7, 0.45f}, {6, 0.65f}, {5, 0.65f}, {4.5f, 0.85f}, {-3, 0.85f}})
        EXPECT_FLOAT_EQ(mover->SecondLegFactor(c.dy), c.factor) << c.dy;
    // Rise times seconds per unit times factor: 7 * 0.16 * 0.45 = 0.504.
    EXPECT_FLOAT_EQ(mover->SecondLegDuration(0.16f, 7), 7 * 0.16f * 0.45f);

    auto* flyer = Engine::GameObject::Create("flyer");
    const float total = mover->PlayCollectionEffect(flyer->transform(), {0, 0, 0}, {0, 7, 0});
    // The time per unit varies between 0.14 and 0.18, so for a rise of 7 the total lies between
    // 0.14 + 0.441 = 0.581 and 0.18 + 0.567 = 0.747. The tiny margin absorbs float rounding.
    EXPECT_GE(total, 0.14f + 7 * 0.14f * 0.45f - 1e-4f);
    EXPECT_LE(total, 0.18f + 7 * 0.18f * 0.45f + 1e-4f);
    // The cast cuts off the fraction of a frame, and the five extra frames make sure the flight
    // has ended.
    rt.StepFrames(static_cast<int>(total * 60) + 5);
    EXPECT_NEAR(flyer->transform()->Position().y, 7, 1e-3);
}

TEST(ProjectSettings, EnablingPutsThePlayValuesInForce) {
    Engine::Runtime rt;
    auto* go = Engine::GameObject::Create("project");
    // Switched off before the component is added, so that enabling happens later, when the fields
    // already hold other values. Enabling then overwrites them: 0.96 becomes 0.77 and 30 becomes
    // 32.
    go->SetActive(false);
    auto* project = go->AddComponent<Project>();
    project->slot_offset = 0.96f;
    project->chip_acceleration = 30;
    go->SetActive(true);
    EXPECT_EQ(Project::main(), project);
    EXPECT_FLOAT_EQ(project->slot_offset, 0.77f);
    EXPECT_FLOAT_EQ(project->chip_acceleration, 32);
    EXPECT_FLOAT_EQ(project->chip_max_velocity, 27);
    EXPECT_FLOAT_EQ(project->chip_start_velosity, 4.5f);
    EXPECT_FLOAT_EQ(project->combine_chip_combine_time, 0.3f);
}

TEST(ProjectSettings, TheRunSeedIsDrawnOnceFromNineTo998) {
    Engine::Runtime rt;
    // The starting values lie outside the expected range on the far side, so the first seed
    // replaces both.
    int low = 1000, high = 0;
    for (int i = 0; i < 3000; ++i) {
        // Without the reset the first seed would be kept and the loop would test one value 3000
        // times. The random state is set anew as well, so each round draws from a known start.
        Project::internal_ResetSeed();
        Engine::Random::InitState(static_cast<uint64_t>(i));
        Engine::GameObject::Create("p")->AddComponent<Project>();
        low = std::min(low, Project::randomSeed());
        high = std::max(high, Project::randomSeed());
    }
    EXPECT_GE(low, 9);
    EXPECT_LE(high, 998);
    const int seed = Project::randomSeed();
    // No reset this time, so a further Project has to keep the seed already drawn.
    Engine::GameObject::Create("again")->AddComponent<Project>();
    EXPECT_EQ(Project::randomSeed(), seed) << "drawn once per run";
}

TEST(ProjectEvents, ListenersInOrderUntilCleared) {
    std::vector<int> calls;
    Project::onLevelEnd.Add([&] { calls.push_back(1); });
    Project::onLevelEnd.Add([&] { calls.push_back(2); });
    Project::onSlotContentPrepareToDestroy.Add([&](ISlotContent*) { calls.push_back(3); });
    Project::onLevelEnd.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // Clears both events, and an event can still take new listeners afterwards.
    Project::ClearDelegates();
    Project::onLevelEnd.Invoke();
    Project::onSlotContentPrepareToDestroy.Invoke(nullptr);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    Project::onLevelEnd.Add([&] { calls.push_back(4); });
    Project::onLevelEnd.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 4}));
    // The listeners refer to the local vector while the events are static, so leaving them
    // attached would leave dangling references.
    Project::ClearDelegates();
}

struct Listener {
    int calls = 0;
    void On(ISlotContent*) { ++calls; }
};

// Both listeners use the same method, so removal has to compare the object as well as the method.
TEST(ProjectEvents, AListenerRemovesExactlyWhatItAdded) {
    Listener a, b;
    Project::onSlotContentDestroyed.Add({&a, &Listener::On});
    Project::onSlotContentDestroyed.Add({&b, &Listener::On});
    Project::onSlotContentDestroyed.Remove({&a, &Listener::On});
    Project::onSlotContentDestroyed.Invoke(nullptr);
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 1);
    Project::ClearDelegates();
}

} // namespace

namespace {

class SoundRows : public TableTest {
protected:
    Engine::Runtime rt;
};

// A numbered sound takes two lookups: the effect row gives a Sound_ID, and that leads to the sound
// row. Number 3 fails at the first; 19 passes it but points to 77, while the sounds table holds
// just 5.
TEST_F(SoundRows, ANumberedRequestWithoutItsRowsPlaysNothingAndSaysWhy) {
    texts["Table/EffectAndSound"] = R"([{"Id":19,"name":"balloon","Sound_ID":77}])";
    texts["Table/Sounds"] = R"([{"Id":5,"Sound_Res":"Audio/Sound/x"}])";
    auto* sound = Engine::GameObject::Create("piece")->AddComponent<ContentSound>();
    sound->Play("Awake");
    // A request by name writes no such line here. This is checked before the numbered requests,
    // whose messages begin with the same word.
    EXPECT_FALSE(log.Contains("ContentSound"));
    sound->Play(3);
    EXPECT_TRUE(log.Contains("ContentSound: no effect-and-sound row 3"));
    sound->Play(19);
    EXPECT_TRUE(log.Contains("ContentSound: no sound row 77 for effect 19"));
}

} // namespace
