/*
 * Checks skeleton data parsing and the track behaviour of SkeletonAnimation: which entry is
 * current, when its events fire and which sprite it shows. The fixture parses one JSON skeleton
 * and attaches it to an object; tests then set or queue entries on track 0 and step the Runtime.
 * Listeners on an entry write to a log with the frame number, while listeners on the state hear
 * the entries of its tracks. At 60 frames a second Look lasts 30 frames, Excited 45 and Idle 60.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

// The text {skin} in a frame name is replaced by the current skin's name, so "Dog/{skin}_idle0"
// becomes "Dog/white_idle0". Look and Excited have no frames and serve for timing alone.
constexpr const char* kDog = R"({
  "name": "Dog",
  "defaultSkin": "brown",
  "skins": [{"name": "brown", "sprite": "Texture/Dog/brown"}, {"name": "white", "sprite": "Texture/Dog/white"}],
  "animations": [
    {"name": "Idle", "duration": 1.0, "fps": 4, "frames": ["Dog/{skin}_idle0", "Dog/{skin}_idle1", "Dog/{skin}_idle2", "Dog/{skin}_idle3"],
     "events": [{"name": "blink", "time": 0.25}]},
    {"name": "Look", "duration": 0.5},
    {"name": "Excited", "duration": 0.75}
  ]
})";

class SkeletonTest : public ::testing::Test {
protected:
    Runtime rt;
    LogCapture logs;
    // Members are initialised in the order they are declared, so data has to stay above dog, which
    // is built from it, and rt above both.
    std::shared_ptr<SkeletonData> data = SkeletonData::FromText(kDog);
    SkeletonAnimation* dog = GameObject::Create("dog")->AddComponent<SkeletonAnimation>(data);
    std::vector<std::string> log;
    // Logs the life of one entry. An entry from SetAnimation has already started when it is
    // returned, so its "start" is not logged; a queued entry starts later and is.
    void Listen(TrackEntry& e) {
        e.Start += [this](TrackEntry& x) { Note("start", x); };
        e.Complete += [this](TrackEntry& x) { Note("complete", x); };
        e.End += [this](TrackEntry& x) { Note("end", x); };
    }
    void Note(const char* what, const TrackEntry& e) {
        log.push_back(std::string(what) + ":" + e.AnimationName() + "@" + std::to_string(Time::FrameCount()));
    }
};

// Gives the delegate test an object and a method to bind, since removal goes by that pair.
struct Listener {
    int completes = 0;
    void OnComplete(TrackEntry&) { ++completes; }
};

} // namespace

TEST_F(SkeletonTest, OneShotCompletesOnceAtItsDurationAndHolds) {
    ASSERT_TRUE(dog->IsValid());
    auto* state = dog->AnimationState();
    TrackEntryRef e = state->SetAnimation(0, "Look", false);
    Listen(*e);
    rt.StepFrames(29);
    EXPECT_FALSE(e->IsComplete());
    rt.StepFrames(31);
    EXPECT_EQ(log, (std::vector<std::string>{"complete:Look@30"}));
    EXPECT_TRUE(e->IsComplete());
    EXPECT_EQ(state->GetCurrent(0), e);
    // A full second has passed, but the time of a finished one-shot stays at its 0.5 s duration.
    EXPECT_FLOAT_EQ(e->AnimationTime(), 0.5f);
}

TEST_F(SkeletonTest, LoopCompletesAndFiresEventsEveryLoop) {
    auto* state = dog->AnimationState();
    int completes = 0;
    std::vector<int> blinks;
    state->Complete += [&](TrackEntry&) { ++completes; };
    state->Event += [&](TrackEntry&, const SkeletonEventData& ev) {
        if (ev.name == "blink") blinks.push_back(Time::FrameCount());
    };
    state->SetAnimation(0, "Idle", true);
    // 2.5 s hold two full loops. The blink at 0.25 s falls at 0.25, 1.25 and 2.25 s, which are
    // frames 15, 75 and 135.
    rt.StepFrames(150);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(blinks, (std::vector<int>{15, 75, 135}));
}

TEST_F(SkeletonTest, QueuedEntriesFollowInOrder) {
    auto* state = dog->AnimationState();
    Listen(*state->SetAnimation(0, "Look", false));
    // A delay of 0 means the end of the entry before; a positive delay counts from that entry's
    // start. Excited starts in frame 30 and is cut off 15 frames later, before its own 45 are up,
    // so it logs an end but no completion.
    Listen(*state->AddAnimation(0, "Excited", false, 0));  // after Look's end
    Listen(*state->AddAnimation(0, "Look", false, 0.25f)); // 0.25 s after Excited starts
    rt.StepFrames(120);
    EXPECT_EQ(log, (std::vector<std::string>{"complete:Look@30", "end:Look@30", "start:Excited@30",
                                             "end:Excited@45", "start:Look@45", "complete:Look@75"}));
}

TEST_F(SkeletonTest, ReplacingEndsTheOldEntryWithoutItsCompletion) {
    auto* state = dog->AnimationState();
    // The reference keeps the entry readable after it has left the track, which the IsActive()
    // check below relies on.
    TrackEntryRef first = state->SetAnimation(0, "Excited", false);
    Listen(*first);
    rt.StepFrames(10);
    TrackEntryRef second = state->SetAnimation(0, "Look", false);
    // Excited would have completed in frame 45; running past that shows that a replaced entry
    // stays silent.
    rt.StepFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"end:Excited@10"}));
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(second->IsComplete());
    state->ClearTrack(0);
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    EXPECT_FALSE(second->IsActive());
}

TEST_F(SkeletonTest, UnknownAnimationCompletesOnTheNextUpdate) {
    auto* state = dog->AnimationState();
    // An unknown name still yields an entry, so callers can attach listeners and wait for its
    // completion. The second call replaces the first at frame 0, and the missing name is logged
    // just once for both.
    Listen(*state->SetAnimation(0, "Dance", false));
    Listen(*state->SetAnimation(0, "Dance", false));
    rt.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"end:Dance@0", "complete:Dance@1"}));
    int lines = 0;
    for (const auto& l : logs.Lines())
        lines += l.text.find("no animation 'Dance'") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(state->GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonTest, ListenersComeOffByIdentity) {
    Listener l;
    auto* state = dog->AnimationState();
    state->Complete += Delegate<void(TrackEntry&)>(&l, &Listener::OnComplete);
    state->SetAnimation(0, "Look", false);
    rt.StepFrames(40);
    // A newly built delegate matches the one added earlier because it holds the same object and
    // method; the original need not be kept.
    state->Complete -= Delegate<void(TrackEntry&)>(&l, &Listener::OnComplete);
    state->SetAnimation(0, "Look", false);
    rt.StepFrames(40);
    EXPECT_EQ(l.completes, 1);
}

TEST_F(SkeletonTest, SkinsFramesAndReinitialising) {
    EXPECT_EQ(dog->GetSkeleton()->SkinName(), "brown");
    // With no animation set, the sprite comes from the skin itself.
    EXPECT_EQ(dog->CurrentSprite(), "Texture/Dog/brown");
    EXPECT_THROW(dog->GetSkeleton()->SetSkin("purple"), std::invalid_argument);
    dog->GetSkeleton()->SetSkin("white");
    dog->AnimationState()->SetAnimation(0, "Idle", true);
    rt.StepFrames(1);
    EXPECT_EQ(dog->CurrentSprite(), "Dog/white_idle0");
    rt.StepFrames(45); // 0.75 s at 4 frames a second
    EXPECT_EQ(dog->CurrentSprite(), "Dog/white_idle3");

    int completes = 0;
    auto* state = dog->AnimationState();
    state->Complete += [&](TrackEntry&) { ++completes; };
    // The field is read by Initialize(), so it must be set first.
    dog->initialSkinName = "brown";
    dog->Initialize(true);
    EXPECT_EQ(dog->AnimationState(), state); // same object, emptied
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    EXPECT_EQ(dog->GetSkeleton()->SkinName(), "brown");
    state->SetAnimation(0, "Look", false);
    rt.StepFrames(60);
    // Look has run to its end, so a count of 0 shows that Initialize(true) dropped the listeners
    // along with the tracks.
    EXPECT_EQ(completes, 0);
}

TEST(SkeletonData, RejectsNonSkeletonsAndReadsSkinMaps) {
    LogCapture logs;
    EXPECT_EQ(SkeletonData::FromText("{oops"), nullptr);
    // Skins may also be an object keyed by name. With no defaultSkin given, the first one in the
    // text is taken: "15", although "1" would sort before it. A skin without a sprite is accepted.
    auto d = SkeletonData::FromText(R"({"skins": {"15": {"sprite": "cell_15"}, "1": {}}, "animations": []})");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->skins.size(), 2u);
    EXPECT_EQ(d->defaultSkin, "15");
    EXPECT_EQ(d->FindSkin("15")->sprite, "cell_15");
    Runtime rt;
    // Without data the component exists but is not valid, so callers have to check for a null
    // state.
    auto* none = GameObject::Create("empty")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(none->IsValid());
    EXPECT_EQ(none->AnimationState(), nullptr);
    EXPECT_EQ(none->CurrentSprite(), "");
}
