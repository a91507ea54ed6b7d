/*
 * Checks animation curves from their JSON to the objects they move. The early tests parse single
 * curves and clips and look at sampled values and refusals. The fixture then builds a small
 * hierarchy whose names match the curve paths, and plays one clip on it through an Animator or an
 * Animation component, stepping the runtime and comparing the pose with the linear keys. The last
 * tests take controllers, clips and sprites from templates and asset folders, where the asset
 * source has to be set before objects are instantiated or sprites are sampled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

// Parses a curve that the test expects to be valid. A fatal assertion can't be used in a function
// that returns a value, so a refused curve is recorded as a failure with its reason and an empty
// curve is returned.
ClipCurve Curve(const char* json) {
    std::string error;
    auto c = ClipCurve::FromJson(Engine::Json::parse(json), error);
    EXPECT_TRUE(c.has_value()) << error;
    return c ? *c : ClipCurve{};
}

// Values a curve gives between, on and beyond its keys, for each kind of key.
TEST(ClipCurveTest, SamplesHermiteLinearAndSteppedKeys) {
    // Both tangents are flat, so the curve eases in and out: at 0.25 the factor is 0.1875 -
    // 0.03125 = 0.15625, which over a range of 10 gives 1.5625.
    const char* hermite = R"({"property": "localPosition.x", "keys": [
        {"time": 0, "value": 0, "outTangent": 0}, {"time": 1, "value": 10, "inTangent": 0}]})";
    // Slopes of 20 at both ends add 20 * (0.140625 - 0.046875) = 1.875 to the eased 1.5625 at time
    // 0.25, giving 3.4375. At the midpoint the two slopes cancel out, so the value is 5 as with
    // flat tangents.
    const char* sloped = R"({"property": "localPosition.x", "keys": [
        {"time": 0, "value": 0, "outTangent": 20}, {"time": 1, "value": 10, "inTangent": 20}]})";
    // The segments differ in length, so the fraction has to be taken within the segment: time 1.0
    // lies halfway between the keys at 0.5 and 1.5 and gives 1. Past the last key its value holds.
    const char* linear = R"({"property": "localScale.y", "interpolation": "linear", "keys": [
        {"time": 0, "value": 1}, {"time": 0.5, "value": 2}, {"time": 1.5, "value": 0}]})";
    // A constant key holds until the next key's exact time: 0.99 still gives 0.25, and 1 gives
    // 0.75.
    const char* constant = R"({"type": "CanvasGroup", "property": "alpha", "interpolation": "constant",
        "keys": [{"time": 0, "value": 0.25}, {"time": 1, "value": 0.75}]})";
    // The keys are listed out of order, so they have to be sorted by time before sampling. The
    // active property steps from 0 to 1 at 0.5 without naming an interpolation.
    const char* active = R"({"type": "GameObject", "property": "active", "keys": [
        {"time": 0.5, "value": 1}, {"time": 0, "value": 0}]})";
    struct Case {
        const char* curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {hermite, 0, 0},          {hermite, 0.5f, 5},   {hermite, 0.25f, 1.5625f}, // eased: 3t^2 - 2t^3
        {hermite, -1, 0},         {hermite, 2, 10},     {sloped, 0.5f, 5},         {sloped, 0.25f, 3.4375f},
        {linear, 0.25f, 1.5f},    {linear, 0.5f, 2},    {linear, 1.0f, 1},         {linear, 9, 0},
        {constant, 0.99f, 0.25f}, {constant, 1, 0.75f}, {active, 0.49f, 0},        {active, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.curve).substr(0, 60) + " at " + std::to_string(c.time));
        EXPECT_NEAR(Curve(c.curve).Evaluate(c.time), c.expected, 1e-4f);
    }
    // Sprite keys hold names instead of numbers and are read with SpriteAt. They are out of order
    // here too; each name holds from its key up to the next, and the last one holds for good.
    const ClipCurve sprites = Curve(R"({"type": "Image", "property": "sprite", "keys": [
        {"time": 0.4, "sprite": "b"}, {"time": 0, "sprite": "a"}]})");
    EXPECT_EQ(*sprites.SpriteAt(0), "a");
    EXPECT_EQ(*sprites.SpriteAt(0.39f), "a");
    EXPECT_EQ(*sprites.SpriteAt(0.4f), "b");
    EXPECT_EQ(*sprites.SpriteAt(5), "b");
}

TEST(ClipCurveTest, CurvesThatCannotBeBoundAreRefusedWithTheirReason) {
    struct Case {
        const char* curve;
        const char* reason;
    };
    // Each text is well-formed JSON, so the refusal comes from FromJson and not from the JSON
    // parser. The reason is matched as a part of the message, which leaves the rest of its wording
    // free.
    const Case cases[] = {
        {R"({"property": "localPosition.w", "keys": [{"time": 0, "value": 1}]})",
         "no such animatable property"},
        {R"({"type": "CanvasGroup", "property": "sprite", "keys": [{"time": 0, "value": 1}]})",
         "no such animatable property"},
        {R"({"type": "Shader", "property": "color.a", "keys": [{"time": 0, "value": 1}]})",
         "no such animatable property"},
        {R"({"property": "localScale.x", "keys": {"time": 0}})", "not a list of keys"},
        {R"({"property": "localScale.x", "keys": []})", "not a list of keys"},
        {R"({"property": "localScale.x", "keys": [{"time": 0}]})", "finite"},
        {R"({"property": "localScale.x", "keys": [{"time": "soon", "value": 1}]})", "finite"},
        {R"({"property": "localScale.x", "keys": [{"time": 0, "value": 1, "inTangent": "x"}]})", "finite"},
        {R"({"property": "localScale.x", "interpolation": "cubic", "keys": [{"time": 0, "value": 1}]})",
         "unknown interpolation"},
        {R"({"type": "Image", "property": "sprite", "keys": [{"time": 0}]})", "sprite key"},
        {R"({"path": 3, "property": "localScale.x", "keys": [{"time": 0, "value": 1}]})", "\"path\""},
        {R"([1, 2])", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        std::string error;
        EXPECT_FALSE(ClipCurve::FromJson(Engine::Json::parse(c.curve), error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // The keys have rising times and finite values, so their number is the only thing to object
    // to.
    Engine::Json many = {{"property", "localScale.x"}, {"keys", Engine::Json::array()}};
    for (int i = 0; i < 10001; ++i)
        many["keys"].push_back({{"time", i}, {"value", 0}});
    std::string error;
    EXPECT_FALSE(ClipCurve::FromJson(many, error).has_value());
    EXPECT_NE(error.find("more than"), std::string::npos) << error;
}

TEST(ClipCurveTest, AClipKeepsItsLengthAndEventsAndLeavesOutABadCurve) {
    LogCapture log;
    const AnimationClip clip = AnimationClip::FromJson(Engine::Json::parse(R"({
        "name": "pop", "length": 0.5, "events": [{"time": 0.25, "function": "Hit"}],
        "curves": [{"property": "localScale.x", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 1}]},
                   {"property": "nothing", "keys": [{"time": 0, "value": 0}]}]})"));
    // The clip's own length wins over its curves: a key at 2 s does not stretch it beyond 0.5 s.
    EXPECT_EQ(clip.length, 0.5f);
    ASSERT_EQ(clip.events.size(), 1u);
    EXPECT_EQ(clip.curves.size(), 1u);
    // The message names the clip, the curve and the cause. This curve gives no type, and the
    // message shows that Transform was assumed.
    EXPECT_TRUE(
        log.Contains("Animation clip 'pop': curve '' Transform.nothing: no such animatable property"));
    // A clip that does not loop is sampled at its end for later times.
    EXPECT_EQ(clip.SampleTime(3), 0.5f);
}

// A figure with a child the clip moves, tints and switches on.
class ClipMotionTest : public ::testing::Test {
protected:
    // Builds Figure with the child Arm and, below that, Badge. The names have to match the paths
    // in the clip. Badge starts inactive so that the clip's active key has something to switch on.
    void SetUp() override {
        go = GameObject::Create("Figure");
        child = GameObject::Create("Arm");
        child->transform()->SetParent(go->transform(), false);
        image = child->AddComponent<UI::Image>();
        group = go->AddComponent<UI::CanvasGroup>();
        badge = GameObject::Create("Badge");
        badge->transform()->SetParent(child->transform(), false);
        badge->SetActive(false);
    }
    // The numeric curves are linear over one second, so a pose is easy to work out: at 0.5 s the
    // arm is at 50 with an angle of 45 and its colour alpha is 0.5. A curve without a path acts on
    // the animated object itself. The path "Leg" matches no child, which lets a test look for the
    // message about it.
    static constexpr const char* kClip = R"({"name": "wave", "length": 1.0, "curves": [
        {"path": "Arm", "property": "localPosition.y", "interpolation": "linear",
         "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 100}]},
        {"path": "Arm", "property": "localEulerAngles.z", "interpolation": "linear",
         "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
        {"path": "Arm", "type": "Image", "property": "color.a", "interpolation": "linear",
         "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
        {"type": "CanvasGroup", "property": "alpha", "interpolation": "linear",
         "keys": [{"time": 0, "value": 0.5}, {"time": 1, "value": 1}]},
        {"path": "Arm/Badge", "type": "GameObject", "property": "active",
         "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 1}]},
        {"path": "Leg", "property": "localScale.x", "keys": [{"time": 0, "value": 2}]}]})";
    // The default state "rest" has no curves, so nothing moves until a test plays "wave" and the
    // frame count starts where the test wants it. Looping is set on the clip, not on the state.
    std::shared_ptr<AnimatorController> Controller(bool loop) {
        auto clip = Engine::Json::parse(kClip);
        if (loop) clip["loop"] = true;
        Engine::Json c = {
            {"name", "figure"},
            {"defaultState", "rest"},
            {"clips", Engine::Json::array({clip})},
            {"states", Engine::Json::array(
                           {{{"name", "rest"}, {"length", 1}}, {{"name", "wave"}, {"clip", "wave"}}})}};
        return AnimatorController::FromJson(c);
    }
    // A member of the fixture is built before SetUp runs, so the runtime is there when the first
    // object is created.
    Runtime rt;
    GameObject* go = nullptr;
    GameObject* child = nullptr;
    GameObject* badge = nullptr;
    UI::Image* image = nullptr;
    UI::CanvasGroup* group = nullptr;
};

TEST_F(ClipMotionTest, TheAnimatorWritesTheStatesPoseEveryFrameAndHoldsTheEnd) {
    // The capture starts before the animator exists so that no message about the missing child is
    // lost.
    LogCapture log;
    auto* animator = go->AddComponent<Animator>(Controller(false));
    rt.StepFrames(1);
    animator->Play("wave");
    // The first pose shows at once, before the state moves.
    EXPECT_FLOAT_EQ(child->transform()->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(badge->ActiveSelf());
    rt.StepFrames(30, 1.0 / 60);
    EXPECT_NEAR(child->transform()->LocalPosition().y, 50, 1e-3);
    EXPECT_NEAR(child->transform()->LocalEulerAngles().z, 45, 1e-2);
    EXPECT_NEAR(image->Color().a, 0.5f, 1e-4);
    // This curve starts at 0.5 rather than 0, so halfway through the clip it stands at 0.75.
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-4);
    // The switch to active came at 0.4 s, and the clip is now at 0.5 s.
    EXPECT_TRUE(badge->ActiveSelf());
    // Together with the 30 frames before, this makes 70, ten more than the clip has, so the end
    // pose must hold.
    rt.StepFrames(40, 1.0 / 60);
    EXPECT_FLOAT_EQ(child->transform()->LocalPosition().y, 100);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    // Once held, the properties belong to others again.
    child->transform()->SetLocalPosition({0, 7, 0});
    rt.StepFrames(5);
    EXPECT_FLOAT_EQ(child->transform()->LocalPosition().y, 7);
    const auto& lines = log.Lines();
    // The path without an object is reported once, not on every frame that samples the clip.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) { return l.text.find("animates 'Leg'") != std::string::npos; }),
              1);
}

TEST_F(ClipMotionTest, ALoopingStateWrapsAndAChangeOfStateCutsToTheNewPose) {
    auto* animator = go->AddComponent<Animator>(Controller(true));
    rt.StepFrames(1);
    animator->Play("wave");
    rt.StepFrames(75, 1.0 / 60); // 1.25 s: a quarter into the second loop
    EXPECT_NEAR(child->transform()->LocalPosition().y, 25, 1e-3);
    animator->Play("rest"); // a state without curves leaves the pose where it was
    rt.StepFrames(3);
    EXPECT_NEAR(child->transform()->LocalPosition().y, 25, 1e-3);
    animator->Play("wave", 0, 0.5f);
    // No frame is stepped after Play: the pose for the given start time is written by the call
    // itself.
    EXPECT_NEAR(child->transform()->LocalPosition().y, 50, 1e-3);
}

TEST_F(ClipMotionTest, ReEnabledTheAnimatorStartsItsDefaultStateAgain) {
    // No default state is named, so the single state is the one that starts and starts again.
    Engine::Json c = {
        {"name", "figure"},
        {"clips", Engine::Json::array({Engine::Json::parse(kClip)})},
        {"states", Engine::Json::array({{{"name", "wave"}, {"clip", "wave"}}})}};
    go->AddComponent<Animator>(AnimatorController::FromJson(c));
    rt.StepFrames(90);
    EXPECT_FLOAT_EQ(child->transform()->LocalPosition().y, 100);
    go->SetActive(false);
    go->SetActive(true);
    // Switching the object back on writes the pose at time 0 at once. The 30 frames below then
    // show that the state really runs again from its start instead of just being reset.
    EXPECT_FLOAT_EQ(child->transform()->LocalPosition().y, 0);
    rt.StepFrames(30, 1.0 / 60);
    EXPECT_NEAR(child->transform()->LocalPosition().y, 50, 1e-3);
}

TEST_F(ClipMotionTest, TheAnimationComponentSamplesItsClipAlsoWhenDriven) {
    auto clip =
        std::make_shared<AnimationClip>(AnimationClip::FromJson(Engine::Json::parse(kClip)));
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(clip);
    ASSERT_TRUE(anim->Play("wave"));
    rt.StepFrames(30, 1.0 / 60);
    EXPECT_NEAR(child->transform()->LocalPosition().y, 50, 1e-3);
    rt.StepFrames(40, 1.0 / 60);
    // Unlike the Animator's state, which stays current, the finished clip here stops playing. Its
    // last pose must still be written first, or the arm would stop short of 100.
    EXPECT_FALSE(anim->IsPlaying("wave"));
    EXPECT_FLOAT_EQ(child->transform()->LocalPosition().y, 100); // ended on its last pose
    // Off, it moves only when told where to be.
    anim->Play("wave");
    anim->SetEnabled(false);
    anim->GetState("wave")->time = 0.2f;
    // Sample writes the pose for the time set by hand, 0.2 s or a height of 20, even though the
    // component is disabled. Stepping frames afterwards must not advance it.
    anim->Sample();
    EXPECT_NEAR(child->transform()->LocalPosition().y, 20, 1e-3);
    rt.StepFrames(10);
    EXPECT_NEAR(child->transform()->LocalPosition().y, 20, 1e-3);
}

// Templates carry the controller in place: the figure comes out of Instantiate already moving.
TEST(ClipTemplateTest, AnAnimatorFromATemplatePlaysItsDefaultStateOnItsChildren) {
    Runtime rt;
    auto t = Template::Parse(R"({"name": "Figure", "components": [{"Animator": {"controller": {
            "name": "figure", "defaultState": "grow",
            "states": [{"name": "grow", "length": 1, "curves": [
                {"path": "Arm", "property": "localScale.x", "interpolation": "linear",
                 "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]}]}]}}}],
        "children": [{"name": "Arm"}]})",
                             "Figure");
    ASSERT_NE(t, nullptr);
    GameObject* go = Instantiate(*t);
    ASSERT_NE(go, nullptr);
    Transform* arm = go->transform()->Find("Arm");
    ASSERT_NE(arm, nullptr);
    // No frame has run yet, so the zero scale shows that the default state's first pose is applied
    // during Instantiate.
    EXPECT_FLOAT_EQ(arm->LocalScale().x, 0);
    rt.StepFrames(30, 1.0 / 60);
    EXPECT_NEAR(arm->LocalScale().x, 1, 1e-3);
    // The copy is made from the live object halfway through its growth. Its own animator starts
    // the default state anew, so its arm is at 0 and not at the 1 of the original.
    GameObject* copy = Instantiate(*go);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->transform()->Find("Arm")->LocalScale().x, 0);
}

// Controllers and clips may live in files of their own; a template names them by resource path.
TEST(ClipTemplateTest, ControllersAndClipsLoadByPathAndBadCurvesAreValidationIssues) {
    Runtime rt;
    TestSupport::TempFolder folder;
    // Opening a file for writing does not create its folder, so the folder has to come first.
    std::filesystem::create_directories(folder / "Animation");
    // The stream is a temporary that is destroyed at the end of the statement, so the file is
    // written out and closed before anything reads it. The template refers to it as
    // "Animation/Grow", without the endings.
    std::ofstream(folder / "Animation/Grow.controller.json")
        << R"({"name": "grow", "states": [{"name": "grow",
        "length": 1, "curves": [{"property": "localScale.x", "interpolation": "linear",
        "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]}]}]})";
    std::ofstream(folder / "Animation/Spin.anim.json") << R"({"name": "spin", "length": 1, "curves": [
        {"property": "localEulerAngles.z", "interpolation": "linear",
         "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 80}]}]})";
    FolderAssetSource source(folder.Path().string());
    auto t = Template::Parse(R"({"name": "Figure", "children": [
        {"name": "A", "components": [{"Animator": {"controller": "Animation/Grow"}}]},
        {"name": "B", "components": [{"Animation": {"clips": ["Animation/Spin"]}}]},
        {"name": "C", "components": [{"Animator": {"controller": {"states": [{"name": "s", "length": 1,
            "curves": [{"path": "Nowhere", "property": "localScale.q", "keys": [{"time": 0, "value": 1}]}]}]}}}]},
        {"name": "D", "components": [{"Animator": {"controller": "Animation/Missing"}}]}]})",
                             "Figure");
    ASSERT_NE(t, nullptr);
    // Validation gets its asset source as an argument, so it runs before a global source is set.
    // It has to follow the paths into the files as well as check the controller given in place.
    const auto issues = ValidateTemplate(*t, source);
    // Both arguments are matched as parts of the issue's text, and a single issue has to contain
    // both.
    auto issueAt = [&](const std::string& node, const std::string& text) {
        for (const auto& i : issues)
            if (i.node.find(node) != std::string::npos && i.message.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(issueAt("C", "localScale.q: no such animatable property"));
    EXPECT_TRUE(issueAt("D", "Animation/Missing"));
    EXPECT_FALSE(issueAt("A", ""));
    EXPECT_FALSE(issueAt("B", ""));

    Assets::SetSource(std::make_unique<FolderAssetSource>(folder.Path().string()));
    LogCapture log;
    GameObject* go = Instantiate(*t);
    // The source is taken away before the assertion, which may leave the test early, so it does
    // not outlast the temporary folder. The later frames show that playback no longer needs it.
    Assets::SetSource(nullptr);
    ASSERT_NE(go, nullptr);
    rt.StepFrames(30, 1.0 / 60);
    EXPECT_NEAR(go->transform()->Find("A")->LocalScale().x, 1, 1e-3);
    // B has no call to Play, so its Animation component starts the clip by itself; half of 80
    // degrees is 40.
    EXPECT_NEAR(go->transform()->Find("B")->LocalEulerAngles().z, 40, 1e-2);
}

// Sprites switch at their keys; a sprite the content does not have is reported once and the last
// good one stays.
TEST_F(ClipMotionTest, SpriteKeysSwitchTheImagesSprite) {
    // This test reads the project's own content, and the source stays set while frames run because
    // a sprite is looked up when its key is reached.
    Assets::SetSource(std::make_unique<FolderAssetSource>(std::string(LV_SOURCE_DIR) + "/content/bundles"));
    LogCapture log;
    auto clip = std::make_shared<AnimationClip>(AnimationClip::FromJson(Engine::Json::parse(R"({
        "name": "blink", "length": 1, "loop": true, "curves": [{"path": "Arm", "type": "Image", "property": "sprite",
        "keys": [{"time": 0, "sprite": "Texture/Framework/icon_star"}, {"time": 0.25, "sprite": "Texture/Nope"},
                 {"time": 0.5, "sprite": "Texture/Framework/icon_coin"}]}]})")));
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(clip);
    // Play without a name starts the only clip, and the sprite of its first key is set before a
    // frame has run.
    anim->Play();
    ASSERT_NE(image->Sprite(), nullptr);
    const auto star = image->Sprite();
    rt.StepFrames(20, 1.0 / 60); // the missing sprite's span: the star stays
    EXPECT_EQ(image->Sprite(), star);
    // Frame 35 is at 0.58 s, past the key at 0.5, so the coin has replaced the star.
    rt.StepFrames(15, 1.0 / 60);
    ASSERT_NE(image->Sprite(), nullptr);
    EXPECT_NE(image->Sprite(), star);
    // The clip goes past the missing sprite's key a second time, which is what could bring a
    // second message.
    rt.StepFrames(60, 1.0 / 60); // a second loop
    Assets::SetSource(nullptr);
    const auto& lines = log.Lines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const auto& l) { return l.text.find("'Texture/Nope' not found") != std::string::npos; }),
              1);
}

} // namespace
