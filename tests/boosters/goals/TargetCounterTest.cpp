/*
 * Drives the target counters through showing values, completing and changing icons. The fixture
 * records the path of each effect requested from EffectManager, and the tests judge a flash by the
 * length of that list. The objects are still instantiated, so the counters run with real effects.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/board/effects/EffectManager.h"
#include "src/boosters/goals/TargetCounter.h"
#include "src/boosters/goals/TargetCounterIngredient.h"
#include "src/ui/UIRes.h"
#include "tests/boosters/goals/GoalTestSupport.h"

using namespace Match3;

namespace {

// The shipped counters, with every one-shot effect they show recorded.
class TargetCounterTest : public ::testing::Test, public GoalTest::GoalFixture {
protected:
    // Replaces the effect source that the GoalFixture constructor installed, which works because
    // construction precedes SetUp. The GoalFixture destructor sets an empty source, so no TearDown
    // is needed here.
    void SetUp() override {
        EffectManager::SetSource({[this](const std::string& path, bool) {
                                      effects.push_back(path);
                                      return Engine::InstantiateTemplate(path);
                                  },
                                  [](Engine::GameObject* go) { Engine::Object::Destroy(go); }});
    }
    template <class T> T* Make(const std::string& name) {
        return Content::Emit<T>(name, ContentType::TargetCounter);
    }
    std::vector<std::string> effects;
};

} // namespace

// The count flashes (the counter effect) only when it changes from a positive count and the goal asks
// for the animation.
TEST_F(TargetCounterTest, ShowingACountFlashesOnlyOnAnAnimatedChangeFromAPositiveCount) {
    struct Step {
        const char* value;
        bool animate;
        bool flashes;
    };
    // The steps share one counter, so their order matters. The silent step to 3 still moves the
    // stored count, which is why the next step, from 3 to 0, flashes, while the last one, from 0
    // to 2, does not.
    const Step steps[] = {
        {"5", true, false},  // from 0: the first count
        {"5", true, false},  // unchanged
        {"4", true, true},   //
        {"3", false, false}, // without animation
        {"0", true, true},   //
        {"2", true, false},  // from 0 again
    };
    auto* counter = Make<TargetCounter>("TargetCounter");
    ASSERT_NE(counter, nullptr);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        // Cleared for each step, so the size checked below counts this step's effects alone.
        effects.clear();
        counter->ShowValue(s.value, s.animate);
        EXPECT_EQ(counter->counter->GetText(), s.value);
        EXPECT_EQ(effects.size(), s.flashes ? 1u : 0u);
    }
}

TEST_F(TargetCounterTest, CompletingHidesTheCountAndPopsTheTickToItsSize) {
    auto* counter = Make<TargetCounter>("TargetCounter");
    ASSERT_NE(counter, nullptr);
    counter->ShowValue("3", true);
    counter->Complete();
    EXPECT_TRUE(counter->complete);
    // The first count, from 0 to 3, does not flash, so this single effect comes from Complete.
    EXPECT_EQ(effects.size(), 1u) << "the counter effect";
    EXPECT_FALSE(counter->counter->gameObject()->ActiveSelf());
    ASSERT_TRUE(counter->targetComplete);
    EXPECT_TRUE(counter->targetComplete->gameObject()->ActiveSelf());
    // The scale is read only after 30 frames, by which time it must have settled at exactly 1.
    runtime.StepFrames(30);
    EXPECT_EQ(counter->targetComplete->LocalScale().x, 1.0f);
}

// The ingredient-style counter shows its goal element's icon; an element without an icon keeps the
// counter's own picture.
TEST_F(TargetCounterTest, TheIngredientCounterShowsItsGoalElementsIcon) {
    struct Case {
        int goalId;
        std::string icon; // empty: unchanged
    };
    const Case cases[] = {{28, "fetureIcon_ingredient"}, {23, "fetureIcon_coin"}, {21, ""}, {999, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goalId);
        // A new counter for each case, so an icon set by an earlier case cannot pass for the
        // counter's own picture.
        auto* counter = Make<TargetCounterIngredient>("TargetCounterIngredient");
        ASSERT_NE(counter, nullptr);
        auto* image = counter->transform()->Find("Icon")->GetComponent<Engine::UI::Image>();
        const auto before = image->Sprite();
        counter->SetSprite(c.goalId);
        if (c.icon.empty()) {
            EXPECT_EQ(image->Sprite(), before);
        } else {
            const auto icon = UIRes::Load<Engine::Sprite>("Match3Submodule/Export/Texture/public/" + c.icon);
            // Without this check, a failed load could compare equal to an image whose sprite is
            // also null.
            ASSERT_TRUE(icon);
            EXPECT_EQ(image->Sprite(), icon);
        }
        counter->Kill();
    }
}
