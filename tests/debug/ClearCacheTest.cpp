#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/EventDispatcher.h"
#include "src/app/GameConfig.h"
#include "src/debug/DebugOptions.h"
#include "src/net/RpcSender.h"
#include "src/storage/StorageAccountInfo.h"
#include "src/storage/StorageManager.h"
#include "src/storage/StorageUserInfo.h"
#include "support/TempFolder.h"

// The local wipe with the game's own storage manager and sender: a change not yet saved must not come
// back through the timed, pause or quit saves.
namespace {

using Framework::Storage::StorageManager;

TEST(ClearCache, AnUnsavedChangeLeavesAnEmptyStoreAndTheRunQuits) {
    EventUtil::EventDispatcher::internal_Reset();
    auto previous = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    TestSupport::TempFolder folder;
    Engine::Paths::SetWritableFolder(folder.Path().string());
    auto config = std::make_unique<GameConfig>();
    config->AppVersion = "1.0.0";
    GameConfig::internal_SetInstance(std::move(config));
    {
        Engine::Runtime rt;
        Engine::LogCapture log;
        StorageManager::Inst()->Init();
        RpcSender::Inst()->uk = "session";
        RpcSender::Inst()->SaveLoginSession();
        rt.StepFrames(200);
        ASSERT_TRUE(Engine::PlayerPrefs::HasKey(RpcSender::SessionStorageKey));
        // A counted change the timer has not written yet, and one that only the quit save writes.
        StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>().Level(9);
        StorageManager::Inst()->GetStorage<Framework::Storage::StorageAccountInfo>().Uid("u-7");
        Engine::PlayerPrefs::SetString("anything", "x");

        DebugOptions(DebugOptions::GamePorts()).ClearCache();
        EXPECT_TRUE(log.Contains(DebugOptions::ClearedText));
        EXPECT_TRUE(rt.QuitRequested());
        rt.StepFrames(300);
        rt.NotifyPause(true);
        rt.NotifyQuit();
        EXPECT_TRUE(Engine::PlayerPrefs::Store().Document().empty())
            << Engine::PlayerPrefs::Store().Document().dump();
    }
    GameConfig::internal_Reset();
    Engine::Paths::SetWritableFolder(std::nullopt);
    Engine::PlayerPrefs::SetStore(std::move(previous));
    EventUtil::EventDispatcher::internal_Reset();
}

} // namespace
