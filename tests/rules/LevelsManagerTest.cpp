#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/app/SceneLoadManager.h"
#include "src/rules/LevelsManager.h"
#include "tables/TableTestSupport.h"

namespace {

// Levels from 1 to levelMax (3 here) switch to the level scene; others have no design.
class LevelsManagerTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        texts["Table/GameConst"] = R"({"levelMax": 3})";
        for (const char* name : {"IntermediaScene", "Game"})
            Engine::SceneManager::RegisterScene(name,
                                                [this, name](Engine::Scene&) { built.push_back(name); });
        loader = Engine::GameObject::Create("SceneLoadManager")->AddComponent<SceneLoadManager>();
    }
    Engine::Runtime rt;
    SceneLoadManager* loader = nullptr;
    std::vector<std::string> built;
};

TEST_F(LevelsManagerTest, ALevelInRangeSwitchesToTheLevelScene) {
    for (int level : {1, 3}) {
        SCOPED_TRACE(level);
        built.clear();
        EXPECT_TRUE(LevelsManager::Inst()->StartLevel(level));
        EXPECT_EQ(LevelsManager::Inst()->CurrentLevel(), level);
        rt.StepFrames(200);
        EXPECT_EQ(built, (std::vector<std::string>{"IntermediaScene", "Game"}));
        // Started inside the level scene, the level begins there without another switch.
        EXPECT_TRUE(LevelsManager::Inst()->StartLevel(level));
        EXPECT_FALSE(loader->IsSwitching());
        Engine::SceneManager::LoadScene("IntermediaScene");
        rt.StepFrames(2);
    }
}

TEST_F(LevelsManagerTest, ALevelWithoutADesignIsRefused) {
    EXPECT_FALSE(LevelsManager::Inst()->StartLevel(4));
    EXPECT_TRUE(log.Contains("No Design"));
    EXPECT_FALSE(loader->IsSwitching());
    EXPECT_EQ(LevelsManager::Inst()->CurrentLevel(), 0);
}

} // namespace
