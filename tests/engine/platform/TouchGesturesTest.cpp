#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/TouchGestures.h"

namespace {

using namespace Engine::Touch;

// Journals every gesture as "Type@x,y" (drags with their delta).
class TouchGesturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Gestures::internal_Reset();
        const char* names[] = {"start", "down", "up", "tap", "drag"};
        for (int t = 0; t < 5; ++t)
            Gestures::Add(static_cast<GestureType>(t), Gestures::Handler([this, t, names](const Gesture& g) {
                              const Engine::Vector2 p = t == 4 ? g.deltaPosition : g.position;
                              journal.push_back(std::string(names[t]) + "@" + std::to_string(int(p.x)) + "," +
                                                std::to_string(int(p.y)));
                          }));
    }
    void TearDown() override { Gestures::internal_Reset(); }
    void Frame() {
        Gestures::Frame();
        rt.StepFrames(1);
    }
    Engine::Runtime rt;
    std::vector<std::string> journal;
};

TEST_F(TouchGesturesTest, QuickTouchIsATap) {
    Gestures::PointerDown({100, 50});
    Frame();
    Gestures::PointerUp({102, 51});
    EXPECT_EQ(journal, (std::vector<std::string>{"start@100,50", "down@100,50", "up@102,51", "tap@102,51"}));
}

TEST_F(TouchGesturesTest, MovingPastTheThresholdDragsFrameByFrameAndIsNoTap) {
    Gestures::PointerDown({0, 0});
    Gestures::PointerMove({30, 0});
    Frame();
    Gestures::PointerMove({35, 4});
    Frame();
    Frame();
    Gestures::PointerUp({35, 4});
    EXPECT_EQ(journal, (std::vector<std::string>{"start@0,0", "down@30,0", "drag@30,0", "down@35,4",
                                                 "drag@5,4", "down@35,4", "up@35,4"}));
}

TEST_F(TouchGesturesTest, LongPressIsNoTapAndMovesWithoutATouchAreIgnored) {
    Gestures::PointerMove({5, 5});
    Gestures::PointerUp({5, 5});
    EXPECT_TRUE(journal.empty());
    Gestures::PointerDown({1, 1});
    rt.StepFrames(40); // two thirds of a second
    Gestures::PointerUp({1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"start@1,1", "up@1,1"}));
}

TEST_F(TouchGesturesTest, WorldPointsComeFromTheInstalledConversion) {
    Gesture g;
    g.position = {640, 360};
    EXPECT_EQ(g.GetTouchToWorldPoint({0, 0, 0}), Engine::Vector3(640, 360, 0));
    Gestures::SetWorldConversion(
        [](Engine::Vector2 s, Engine::Vector3) { return Engine::Vector3(s.x / 100, s.y / 100, 0); });
    EXPECT_EQ(g.GetTouchToWorldPoint({0, 0, 0}), Engine::Vector3(6.4f, 3.6f, 0));
}

} // namespace
