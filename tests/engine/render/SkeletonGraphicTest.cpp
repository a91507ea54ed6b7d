#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"

using namespace Engine;

namespace {

// A figure in a canvas: "Idle" loops over two frames at one frame a second, "Jump" has one frame and
// "Blank" none; what the canvas draws is the current frame, or the image's own sprite without one.
TEST(SkeletonGraphic, ACanvasDrawsTheFiguresCurrentFrame) {
    Runtime rt;
    Screen::SetResolution(1280, 720);
    GameObject* canvas = UI::CreateUIObject("Canvas");
    canvas->AddComponent<UI::Canvas>();
    GameObject* dog = UI::CreateUIObject("dog", canvas);
    dog->GetComponent<UI::RectTransform>()->SetSizeDelta({100, 100});
    auto* skeleton = dog->AddComponent<SkeletonAnimation>(SkeletonData::FromText(R"({
        "skins": [{"name": "a", "sprite": "skin"}],
        "animations": [
            {"name": "Idle", "duration": 2, "fps": 1, "frames": ["idle0", "idle1"]},
            {"name": "Jump", "duration": 1, "fps": 1, "frames": ["jump0"]},
            {"name": "Blank", "duration": 1, "fps": 1, "frames": ["missing"]}]})"));
    skeleton->Initialize(true);
    auto* graphic = dog->AddComponent<UI::SkeletonGraphic>();
    graphic->SetSprite(Sprite::Create(NamedTexture("own", Color::White(), 10, 10)));
    int asked = 0;
    graphic->resolver = [&](const std::string& name) -> std::shared_ptr<Sprite> {
        ++asked;
        if (name == "missing") return nullptr;
        return Sprite::Create(NamedTexture(name, Color::White(), 10, 10));
    };
    auto drawn = [] {
        RecordingDevice device;
        RenderPipeline::Render(device);
        std::vector<std::string> textures;
        for (const std::string& entry : device.journal)
            if (entry.rfind("clear", 0) != 0) textures.push_back(entry);
        return textures;
    };

    // Nothing plays yet: the skin's sprite is the frame.
    EXPECT_EQ(drawn(), std::vector<std::string>{"skin"});
    skeleton->AnimationState()->SetAnimation(0, "Idle", true);
    rt.StepFrames(2);
    EXPECT_EQ(drawn(), std::vector<std::string>{"idle0"});
    rt.StepFrames(60);
    EXPECT_EQ(drawn(), std::vector<std::string>{"idle1"});
    rt.StepFrames(60);
    EXPECT_EQ(drawn(), std::vector<std::string>{"idle0"}) << "the loop wraps";
    skeleton->AnimationState()->SetAnimation(0, "Jump", false);
    rt.StepFrames(2);
    EXPECT_EQ(drawn(), std::vector<std::string>{"jump0"});
    // A frame that does not resolve falls back to the image's own sprite, and is asked for once.
    skeleton->AnimationState()->SetAnimation(0, "Blank", false);
    rt.StepFrames(2);
    EXPECT_EQ(drawn(), std::vector<std::string>{"own"});
    EXPECT_EQ(drawn(), std::vector<std::string>{"own"});
    EXPECT_EQ(asked, 5);
    EXPECT_NE(ComponentRegistry::Instance().Find("SkeletonGraphic"), nullptr);
}

} // namespace
