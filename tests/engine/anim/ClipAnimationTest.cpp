/*
 * Checks the Animation component with hand-built clips: playing one clip stops another, and the
 * wrap mode decides what happens at a clip's end.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

struct ShakeEnd : Component {
    int ended = 0;
    void Act0() { ++ended; }
};
// Registration is per component type, and it is done before a test can fire the event.
const bool kRegistered = [] {
    AnimationEventMethods::Register<ShakeEnd>("Act0", &ShakeEnd::Act0);
    return true;
}();

std::shared_ptr<AnimationClip> Clip(const char* name, float length, ClipWrapMode mode) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->wrapMode = mode;
    return c;
}

} // namespace

TEST(ClipAnimation, PlayStopsTheOthersAndOnceClipsEnd) {
    Runtime rt;
    GameObject* go = GameObject::Create("chip");
    auto* end = go->AddComponent<ShakeEnd>();
    auto* anim = go->AddComponent<Animation>();
    auto shake = Clip("Shake", 0.5f, ClipWrapMode::Once);
    AnimationEvent e;
    e.time = 0.5f;
    e.functionName = "Act0";
    shake->events.push_back(e);
    anim->AddClip(shake);
    anim->AddClip(Clip("Idle", 1.0f, ClipWrapMode::Loop));
    anim->AddClip(Clip("Hold", 0.25f, ClipWrapMode::ClampForever));
    EXPECT_FALSE(anim->Play("Nope"));

    anim->Play("Idle");
    rt.StepFrames(90);
    // The state's time is not wrapped for a looping clip: 90 frames read 1.5 s although the clip
    // lasts 1 s.
    EXPECT_NEAR(anim->GetState("Idle")->time, 1.5f, 1e-3);
    anim->Play("Shake");
    EXPECT_FALSE(anim->IsPlaying("Idle"));
    // The clip lasts 30 frames, so it still plays after 29. The next frame ends it and also fires
    // the event placed exactly at its end.
    rt.StepFrames(29);
    EXPECT_TRUE(anim->IsPlaying("Shake"));
    rt.StepFrames(1);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(end->ended, 1);

    anim->Play("Hold");
    rt.StepFrames(60);
    // ClampForever keeps the time at the clip's length and still counts as playing until Stop is
    // called.
    EXPECT_TRUE(anim->IsPlaying("Hold"));
    EXPECT_FLOAT_EQ(anim->GetState("Hold")->time, 0.25f);
    anim->Stop("Hold");
    EXPECT_FALSE(anim->IsPlaying());
}
