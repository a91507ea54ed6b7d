#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/TransitionManager.h"
#include "src/ui/UIRes.h"

namespace {

// Makes skeleton objects in code for "Prefab/Spine/..." paths, and counts what it made.
class SkeletonLoader : public UIRes::Loader {
public:
    std::map<std::string, int> made;
    Engine::GameObject* LoadObject(const std::string& path) override {
        ++made[path];
        Engine::GameObject* go = Engine::GameObject::Create(path.substr(path.rfind('/') + 1));
        if (path.find("NoSkeleton") != std::string::npos) return go;
        auto data = Engine::SkeletonData::FromJson(Engine::Json::parse(
            R"({"name": "curtain", "defaultSkin": "day", "skins": [{"name": "day", "sprite": "a"}, {"name": "night", "sprite": "b"}],
                "animations": [{"name": "open", "duration": 0.5}, {"name": "close", "duration": 0.25}]})"));
        go->AddComponent<Engine::SkeletonAnimation>(data)->Initialize(true);
        return go;
    }
    bool Recycle(Engine::GameObject*) override { return false; }
    std::shared_ptr<void> LoadAsset(std::type_index, const std::string&) override { return nullptr; }
};

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto l = std::make_unique<SkeletonLoader>();
        loader = l.get();
        UIRes::SetLoader(std::move(l));
        Engine::GameObject* go = Engine::UI::CreateUIObject("Transitions");
        Engine::GameObject* parent = Engine::UI::CreateUIObject("Layer", go);
        manager = go->AddComponent<TransitionManager>();
        manager->m_Parent = parent->GetComponent<Engine::UI::RectTransform>();
    }
    void TearDown() override { UIRes::SetLoader(nullptr); }
    Engine::Runtime rt;
    SkeletonLoader* loader = nullptr;
    TransitionManager* manager = nullptr;
};

TEST_F(TransitionTest, OneObjectPerTemplateEachCallWithItsOwnCompletion) {
    int first = 0, second = 0;
    auto a = manager->PlayTransition(
        "Curtain", "open", [&] { ++first; }, true);
    ASSERT_NE(a, nullptr);
    rt.StepFrames(40);
    EXPECT_EQ(first, 1);
    Engine::SkeletonAnimation* skeleton = manager->SpineAniDic["Prefab/Spine/Curtain"].Get();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_FALSE(skeleton->gameObject()->ActiveSelf()); // hidden after playing
    EXPECT_EQ(skeleton->gameObject()->Parent(), manager->m_Parent->gameObject());

    auto b = manager->PlayTransition(
        "Curtain", "close", [&] { ++second; }, false, "night");
    EXPECT_EQ(loader->made["Prefab/Spine/Curtain"], 1); // reused
    EXPECT_TRUE(skeleton->gameObject()->ActiveSelf());
    EXPECT_EQ(skeleton->GetSkeleton()->SkinName(), "night");
    rt.StepFrames(30);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(skeleton->gameObject()->ActiveSelf()); // not auto-hidden this time
    EXPECT_TRUE(manager->SpineDataDic.empty());
}

TEST_F(TransitionTest, ATemplateWithoutASkeletonGivesNothing) {
    EXPECT_EQ(manager->PlayTransition("NoSkeleton", "open", nullptr), nullptr);
    EXPECT_TRUE(manager->SpineDataDic.empty());
}

} // namespace
