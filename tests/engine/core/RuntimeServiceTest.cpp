/*
 * Checks at which point of a frame runtime services are stepped and how long they live. The
 * services and a probe component add words to one journal, so the order within a frame can be
 * compared as a list. They reach it through a global pointer, which a test sets before the first
 * frame; the journal must outlive the Runtime, because a service's destructor writes to it as
 * well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Awaitables.h"

using namespace Engine;

namespace {

std::vector<std::string>* g_journal = nullptr;

struct FirstService : RuntimeService {
    void FrameUpdate() override { g_journal->push_back("first"); }
};

struct SecondService : RuntimeService {
    ~SecondService() override { g_journal->push_back("second ended"); }
    void FrameUpdate() override { g_journal->push_back("second"); }
};

struct CountingService : RuntimeService {
    int frames = 0;
    void FrameUpdate() override { ++frames; }
};

struct PhaseProbe : Component {
    void Update() override { g_journal->push_back("update"); }
    void LateUpdate() override { g_journal->push_back("late"); }
    void Start() override {
        // The lambda captures nothing: the closure is a temporary that ends with this statement,
        // while the routine runs on for many frames.
        StartCoroutine([]() -> Routine {
            for (;;) {
                co_await NextFrame{};
                g_journal->push_back("routine");
            }
        }());
    }
};

} // namespace

TEST(RuntimeService, StepsAfterUpdateBeforeRoutinesInCreationOrder) {
    std::vector<std::string> journal;
    g_journal = &journal;
    {
        Runtime rt;
        GameObject::Create("probe")->AddComponent<PhaseProbe>();
        rt.Service<FirstService>();
        rt.Service<SecondService>();
        rt.StepFrames(1); // the routine's first wait ends in the next frame
        journal.clear();
        rt.StepFrames(1);
        EXPECT_EQ(journal, (std::vector<std::string>{"update", "first", "second", "routine", "late"}));
        // Emptied again so that the last check sees only what the end of the Runtime writes.
        journal.clear();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"second ended"}));
    g_journal = nullptr;
}

TEST(RuntimeService, OneInstancePerTypeAndPerRuntime) {
    Runtime rt;
    auto& a = rt.Service<CountingService>();
    EXPECT_EQ(&a, &rt.Service<CountingService>());
    rt.StepFrames(3);
    EXPECT_EQ(a.frames, 3);
    {
        Runtime inner;
        EXPECT_EQ(inner.FindService<CountingService>(), nullptr);
        EXPECT_NE(&inner.Service<CountingService>(), &a);
    }
    // The end of the inner runtime must leave the outer one's service in place.
    EXPECT_EQ(rt.FindService<CountingService>(), &a);
}
