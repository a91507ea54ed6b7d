/*
 * Feeds simulated mouse, key and text events into Input and checks in which frame polling code
 * sees them. The Sampler component writes one string per update, so a test can compare a whole run
 * of frames at once. Input is global while runtimes come and go, so two tests check that a new
 * runtime does not inherit a press; the last one covers the window size parser.
 */
#include <gtest/gtest.h>

#include "engine/app/Input.h"
#include "engine/app/WindowDriver.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// Samples the input state during each frame's update.
struct Sampler : Component {
    std::vector<std::string> seen;
    void Update() override {
        // The order of the parts is fixed by the code below, not by the order of the events, so
        // 'down up held' says nothing about which came first.
        std::string s;
        if (Input::GetMouseButtonDown(0)) s += "down ";
        if (Input::GetMouseButtonUp(0)) s += "up ";
        if (Input::GetMouseButton(0)) s += "held ";
        if (Input::GetKeyDown(KeyCode::Escape)) s += "back ";
        if (Input::TouchCount() == 1)
            s += "touch:" + std::to_string(static_cast<int>(Input::GetTouch(0).phase)) + " ";
        s += Input::InputString();
        seen.push_back(s);
    }
};

class InputFrames : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        sampler = GameObject::Create("sampler")->AddComponent<Sampler>();
        // Runs one frame and throws its sample away, so each test starts with the sampler already
        // updating and an empty list.
        rt.StepFrames(1);
        sampler->seen.clear();
    }
    void TearDown() override { Input::Reset(); }
    Runtime rt;
    Sampler* sampler = nullptr;
};

TEST_F(InputFrames, ReportedInputBelongsToTheNextFrameOnly) {
    Input::SimulateMouseDown({10, 20});
    Input::SimulateKeyDown(KeyCode::Escape);
    Input::SimulateText("灯");
    rt.StepFrames(2);
    Input::SimulateMouseUp({12, 20});
    Input::SimulateKeyUp(KeyCode::Escape);
    rt.StepFrames(2);
    // The press frame shows down, the key, touch phase 0 and the text. The next still has the
    // button held, in phase 2, but no longer the one-frame events. The release frame shows up and
    // phase 3, and the fourth shows nothing at all.
    EXPECT_EQ(sampler->seen,
              (std::vector<std::string>{"down held back touch:0 灯", "held touch:2 ", "up touch:3 ", ""}));
    // The position outlives the release, unlike the button and the touch.
    EXPECT_EQ(Input::MousePosition(), (Vector2{12, 20}));
}

TEST_F(InputFrames, APressAndReleaseInOneFrameStillReachTheEventQueueInOrder) {
    Input::SimulateClick({100, 100});
    rt.StepFrames(1);
    // The button counts as held in the frame it went down, so polling code sees the tap.
    EXPECT_EQ(sampler->seen.back(), "down up held touch:0 ");
    // The events last for one frame, so the queue is empty in the next.
    rt.StepFrames(1);
    EXPECT_TRUE(Input::PointerEvents().empty());
}

TEST(Input, StateLeftOverFromAnEarlierRuntimeIsForgotten) {
    Input::Reset();
    {
        // The scope ends the first runtime before the second is created, with the press still
        // waiting for a frame.
        Runtime first;
        first.StepFrames(10);
        Input::SimulateMouseDown({5, 5}); // never released, never seen
    }
    Runtime second;
    second.StepFrames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::PointerEvents().empty());
    Input::Reset();
}

TEST(Input, StateSeenInAnEarlierRuntimeIsForgottenToo) {
    // Input that was looked at (and found current) late in one runtime is still stale to the next
    // one, whose frames count from the start again.
    Input::Reset();
    {
        Runtime first;
        first.StepFrames(10);
        Input::SimulateMouseDown({5, 5});
        first.StepFrames(1);
        EXPECT_TRUE(Input::GetMouseButton(0));
        first.StepFrames(5);
        EXPECT_TRUE(Input::GetMouseButton(0)) << "still held";
    }
    Runtime second;
    second.StepFrames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::Reset();
}

TEST(WindowSize, ParsesWidthByHeight) {
    struct Case {
        const char* text;
        bool ok;
        // Compared only for sizes that are accepted; in refused rows the zeros are fillers.
        int w, h;
    } cases[] = {{"1280x720", true, 1280, 720}, {"800x600", true, 800, 600}, {"1280", false, 0, 0},
                 {"x720", false, 0, 0},         {"0x720", false, 0, 0},      {"12a0x720", false, 0, 0},
                 {"99999x720", false, 0, 0}};
    for (const auto& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(ParseWindowSize(c.text, w, h), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.w, c.h)) << c.text;
        }
    }
}

} // namespace
