/*
 * Checks that particle and skeleton components take their fields from template JSON, that a clone
 * of the live object carries them too, and that malformed values are reported. The tests parse a
 * template, instantiate it, clone the result and put the same checks to both objects.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

using namespace Engine;

namespace {

// Parses a template that should give no errors. The message after the check is evaluated only when
// the check fails, so front() is not called on an empty list.
std::shared_ptr<Template> Parse(const char* json) {
    std::vector<std::string> errors;
    auto t = Template::Parse(json, "test", &errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return t;
}

} // namespace

// Effects and skinned tiles are authored as templates: the particle modules and the skeleton data
// are read from their JSON and survive cloning.
TEST(EffectFieldsTest, ParticleModulesAreReadAndCloned) {
    Runtime rt;
    auto t = Parse(R"({"name": "fx", "components": [
        {"ParticleSystem": {"main": {"duration": 0.3, "loop": false, "startLifetime": [0.2, 0.6],
                                     "startSpeed": 2, "playOnAwake": false},
                            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]},
                            "shape": {"shape": "Circle", "radius": 0.5}}},
        {"ParticleSystemRenderer": {"blend": "Additive", "sortingOrder": 7}}]})");
    ASSERT_TRUE(t);
    GameObject* go = Instantiate(*t);
    // The copy is made from the live object, not from the template, so it passes only if cloning
    // carries over every field checked below.
    GameObject* copy = Instantiate(*go);
    for (GameObject* g : {go, copy}) {
        auto* ps = g->GetComponent<ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        EXPECT_FLOAT_EQ(ps->main.duration, 0.3f);
        EXPECT_FALSE(ps->main.loop);
        EXPECT_FLOAT_EQ(ps->main.startLifetime.min, 0.2f);
        EXPECT_FLOAT_EQ(ps->main.startLifetime.max, 0.6f);
        // A single number sets both ends of the range, whereas a pair such as the lifetime's sets
        // them separately.
        EXPECT_FLOAT_EQ(ps->main.startSpeed.min, 2.0f);
        EXPECT_FLOAT_EQ(ps->main.startSpeed.max, 2.0f);
        ASSERT_EQ(ps->emission.bursts.size(), 1u);
        EXPECT_EQ(ps->emission.bursts[0].count, 12);
        EXPECT_EQ(ps->shape.shape, ParticleShape::Circle);
        // The total is the emission duration plus the longest lifetime, 0.3 + 0.6, because a
        // particle born at the very end still has to live out its time.
        EXPECT_FLOAT_EQ(ps->TotalDuration(), 0.9f);
        auto* r = g->GetComponent<ParticleSystemRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->blend, BlendMode::Additive);
        EXPECT_EQ(r->SortingOrder(), 7);
    }
}

TEST(EffectFieldsTest, SkeletonDataInPlaceGivesTheSkins) {
    Runtime rt;
    auto t = Parse(R"({"name": "cell", "components": [
        {"SkeletonAnimation": {"initialSkinName": "15", "skeletonData": {"name": "cell", "defaultSkin": "15",
            "skins": [{"name": "1", "sprite": "a/one"}, {"name": "15", "sprite": "a/full"}]}}}]})");
    ASSERT_TRUE(t);
    GameObject* go = Instantiate(*t);
    GameObject* copy = Instantiate(*go);
    for (GameObject* g : {go, copy}) {
        auto* anim = g->GetComponent<SkeletonAnimation>();
        ASSERT_NE(anim, nullptr);
        ASSERT_TRUE(anim->IsValid());
        EXPECT_EQ(anim->CurrentSprite(), "a/full");
        // The original is switched to skin "1" before the loop reaches the copy, and the copy must
        // still show skin "15" then. The current skin is thus kept per object.
        anim->GetSkeleton()->SetSkin("1");
        EXPECT_EQ(anim->CurrentSprite(), "a/one");
    }
}

TEST(EffectFieldsTest, MalformedValuesAreReported) {
    std::vector<std::string> errors;
    // The listener writes to a local list by reference, so it is removed by its id once the
    // instantiation is done. It is added before parsing and so hears errors from both steps.
    int id = Log::AddListener([&](LogType type, const std::string& line) {
        if (type == LogType::Error) errors.push_back(line);
    });
    Runtime rt;
    auto t = Template::Parse(R"({"name": "bad", "components": [
        {"ParticleSystem": {"main": {"startLifetime": [1, 2, 3]}}},
        {"SkeletonAnimation": {"skeletonData": "not an object"}}]})",
                             "bad");
    // The wrong field values do not stop the template from being parsed; the test needs it to go
    // on and instantiate.
    ASSERT_TRUE(t);
    Instantiate(*t);
    Log::RemoveListener(id);
    bool lifetime = false, skeleton = false;
    for (const auto& e : errors) {
        // One matching line among the errors is enough, so other messages and their order do not
        // matter.
        lifetime |= e.find("a number or [min, max]") != std::string::npos;
        skeleton |= e.find("a skeleton object") != std::string::npos;
    }
    EXPECT_TRUE(lifetime);
    EXPECT_TRUE(skeleton);
}
