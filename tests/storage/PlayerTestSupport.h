/*
 * Gives the storage tests a common start: a runtime, a fixed server time, a fresh configuration
 * and a list of the notices sent out. SetUp clears shared state before it subscribes, and TearDown
 * clears it again for the next test. A derived fixture that overrides either one has to call the
 * base version. SetPlayer then puts a known account in place, and the accessors reach the same
 * singletons that the tested code uses.
 */
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "src/app/ActionBus.h"
#include "src/app/EventDispatcher.h"
#include "src/app/EventManager.h"
#include "src/app/GameConfig.h"
#include "src/app/SystemClock.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/TimeLogic.h"
#include "src/storage/UserLogic.h"

namespace PlayerTest {

// The recorded start-up reply of tests/storage/fixtures.
inline Engine::Json RecordedReply() {
    // A file that cannot be read becomes an empty text, so a test should check that it got an
    // object before relying on the reply.
    auto text =
        Engine::Files::ReadText(std::string(LV_SOURCE_DIR) + "/tests/storage/fixtures/GameInitReply.json");
    return Engine::ParseJson(text.value_or("")).Value;
}

// A runtime with the server clock set to a known instant, and a journal of what the account code
// announces: actions ("UpdateCoin:-200") and board events ("LifeChanged", "PropCountChanged:101").
class Fixture : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1'700'000'000;

    void SetUp() override {
        EventUtil::EventDispatcher::internal_Reset();
        SystemClock::internal_Reset();
        auto config = std::make_unique<GameConfig>();
        config->DebugEnable = true;
        GameConfig::internal_SetInstance(std::move(config));
        TimeLogic::Inst()->OnLogin(kNow);
        // This handler and the two below capture this, so they must not run once the fixture is
        // gone.
        ActionBus::Inst()->Bind(ActionBus::Handler([this](const ActionPayloadVo& payload) {
            std::string text = payload.Name;
            // The pointer form of any_cast gives null for another type, so a payload that is not
            // an int is recorded by name alone.
            if (const int* value = std::any_cast<int>(&payload.Data)) text += ":" + std::to_string(*value);
            announced.push_back(text);
        }));
        EventManager::Subscribe(EventManagerType::LifeChanged, EventManager::Handler([this](const std::any&) {
                                    announced.push_back("LifeChanged");
                                }));
        EventManager::Subscribe(
            EventManagerType::PropCountChanged, EventManager::Handler([this](const std::any& id) {
                // The value form throws on another type, so this event has to carry an int.
                announced.push_back("PropCountChanged:" + std::to_string(std::any_cast<int>(id)));
            }));
    }
    void TearDown() override {
        SystemClock::internal_Reset();
        GameConfig::internal_Reset();
        EventUtil::EventDispatcher::internal_Reset();
    }

    UserLogic& Logic() { return *UserLogic::Inst(); }
    UserBo& User() { return Logic().User; }
    GlobalConfigModel& Config() { return MetaLogic::Inst()->Config; }
    int64_t Now() { return TimeLogic::Inst()->Now(); }

    // Gives the player a fresh account with these lives and refill clock and no goods or buffs.
    void SetPlayer(int32_t lives, int64_t lifeUpdateTime = 0, int32_t level = 1) {
        UserModel user;
        user.Life = lives;
        user.LifeUpdateTime = lifeUpdateTime;
        user.Level = level;
        // The whole account is replaced, so coins, goods or buffs must be set after this call.
        User() = UserBo::From(user, UserExtendModel{}, PropsModel{});
    }

    Engine::Runtime rt;
    Engine::LogCapture log;
    // Grows through the whole test in order of arrival; clear it before checking a single step.
    std::vector<std::string> announced;
};

} // namespace PlayerTest
