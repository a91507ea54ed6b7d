/*
 * Supplies tests with a running panel manager whose back key already works, and resets the input
 * before and after each test so no held key carries over.
 */
#pragma once
#include <gtest/gtest.h>

#include <climits>

#include "UITestSupport.h"
#include "engine/app/Input.h"
#include "src/ui/BackEventManager.h"
#include "src/ui/UIManager.h"

namespace UITest {

// The game's panel manager with the two back-key handlers start-up registers.
class BackKeyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Input::Reset();
        ui = MakeUIManager(rt);
        // Lower priorities are asked first, so INT_MAX leaves the exit handler for last.
        BackEventManager::Subscribe({ui, &UIManager::Back}, 1, "CK_UIManager.Back");
        BackEventManager::Subscribe({BackEventManager::Inst(), &BackEventManager::HandleBackAction}, INT_MAX,
                                    "Exit Panel");
    }
    void TearDown() override { Engine::Input::Reset(); }

    ScopedConfig config;
    ScopedContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
};

} // namespace UITest
