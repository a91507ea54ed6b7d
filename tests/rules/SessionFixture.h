/*
 * Gives session tests a common start and a clean end: SetUp seeds the random generator and makes
 * the rule loader build a tap rule on a new game object, and TearDown empties the static state
 * that would otherwise leak into the next test. The static helpers turn level text into a design
 * for a test to build its session from.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "src/board/BoardHooks.h"
#include "src/board/ILiveContent.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/design/LevelDesignReader.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionInfo.h"
#include "src/rules/MatchClickRule.h"

// A runtime with the tap rule as the session's rule object and a seeded random, torn down to an
// empty board and no session.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::InitState(7);
        Match3::RuleLoader::load = [] {
            return Engine::GameObject::Create("MatchClick")->AddComponent<Match3::MatchClickRule>();
        };
        Match3::RuleLoader::recycle = [](Match3::LevelRule* rule) {
            Engine::GameObject::Destroy(rule->gameObject());
        };
        Match3::SessionInfo::ExtraMove = 0;
    }
    void TearDown() override {
        // selected may point into the current session's design, so it is cleared straight after
        // the reset; recycle stays installed until the end.
        Match3::SessionInfo::current.reset();
        Match3::LevelDesign::selected = nullptr;
        Match3::Slot::ReleaseAll();
        Match3::ILiveContent::Clear();
        Match3::BoardHooks::Reset();
        Match3::RuleLoader::load = nullptr;
        Match3::RuleLoader::recycle = nullptr;
    }

    static Match3::LevelDesignCatalog Catalog() {
        Match3::LevelDesignCatalog catalog;
        catalog.contents = {"SimpleChip", "SlotGenerator", "SlotElementGroup"};
        catalog.goals = {"ColorCollectionGoal"};
        return catalog;
    }
    static std::unique_ptr<Match3::LevelDesign> Read(const std::string& text) {
        // A failed read is recorded with the reader's message but does not stop the test, so check
        // the returned pointer before using it.
        Match3::LevelDesignReadResult read = Match3::ReadLevelDesign(text, Catalog());
        EXPECT_TRUE(read) << read.error;
        return std::move(read.design);
    }

    Engine::Runtime rt;
    Engine::LogCapture log;
};
