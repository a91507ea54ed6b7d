/*
 * Connects the debug options to the running game through a table of callbacks. The callbacks
 * capture nothing: they look up their singleton or engine service at the moment they are called,
 * so the table can be built before those objects exist and holds no pointer that could go stale.
 * For a wipe, stopWriters has to run before deleteAll, or a late save could bring the old data
 * back.
 */
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/FilePreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/DateTime.h"
#include "src/app/GameConfig.h"
#include "src/debug/DebugOptions.h"
#include "src/net/RegisterLogic.h"
#include "src/net/RpcLogic.h"
#include "src/net/RpcSender.h"
#include "src/storage/CacheTool.h"
#include "src/storage/StorageManager.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"

namespace {

// Takes a singleton's object out of the run at once, so none of its saves (timed, pause, quit) and no
// reply it still waits for can write the store again.
template <class T> void Retire() {
    // An immediate destroy is needed because a deferred one would leave the object alive while the
    // wipe goes on. When no object is found nothing happens, so retiring twice is a no-op.
    if (Engine::GameObject* go = Engine::GameObject::Find(T::ObjectName()))
        Engine::Object::DestroyImmediate(go);
}

} // namespace

DebugOptions::Ports DebugOptions::GamePorts() {
    Ports p;
    p.resetData = [](int32_t coin, int32_t level, int32_t life, int32_t star, bool reset, int32_t buffLife) {
        RpcLogic::Inst()->ResetData(coin, level, life, star, reset, buffLife);
    };
    p.level = [] { return UserLogic::Inst()->User.Level(); };
    p.coins = [] { return UserLogic::Inst()->User.Coins(); };
    p.lives = [] { return UserLogic::Inst()->User.Energy(); };
    p.stars = [] { return UserLogic::Inst()->User.Stars(); };
    p.levelMax = [] { return static_cast<int32_t>(Table::GameConst.levelMax()); };
    // The level is set to an absolute value, while coins, lives and stars change by a difference.
    // To go from 120 coins to 500 the caller passes 380.
    p.setLevel = [](int32_t value) { UserLogic::Inst()->User.Level(value); };
    p.addCoins = [](int32_t delta) { UserLogic::Inst()->AddCoin(delta); };
    p.addLives = [](int32_t delta) { UserLogic::Inst()->AddLife(delta); };
    p.addStars = [](int32_t delta) { UserLogic::Inst()->AddStar(delta); };
    p.addLifeBuff = [](int32_t minutes) {
        UserLogic::Inst()->AddBuff("BuffLife", TimeSpan::Make(0, 0, minutes, 0));
    };
    p.clearRegistration = [] { RegisterLogic::Inst()->Clear(); };
    p.clearSession = [] { RpcSender::Inst()->ClearSession(); };
    p.resetWhenStart = [] { return CacheTool::ResetWhenStart(); };
    p.continueWinBonus = [] {
        // Without loaded settings the bonus reads as off, and the setter below drops the value.
        const GameConfig* config = GameConfig::TryInst();
        return config && config->giveContinueWinBonus;
    };
    p.setContinueWinBonus = [](bool on) {
        if (GameConfig* config = GameConfig::TryInst()) config->giveContinueWinBonus = on;
    };
    p.timeScale = [] { return Engine::Time::TimeScale(); };
    p.setTimeScale = [](float scale) { Engine::Time::SetTimeScale(scale); };
    p.readText = [](const char* key) { return Engine::PlayerPrefs::GetString(key); };
    p.writeText = [](const char* key, const std::string& value) {
        Engine::PlayerPrefs::SetString(key, value);
    };
    // The objects go first and the wait comes second: while they lived they could queue another
    // save after the wait had ended. The cast limits the wait to the file-backed store; with
    // another kind of store it is skipped.
    p.stopWriters = [] {
        Retire<Framework::Storage::StorageManager>();
        Retire<RpcSender>();
        // A timed save may still be on its way to the disk; it must land before the wipe, not after.
        if (auto* file = dynamic_cast<Engine::FilePreferenceStore*>(&Engine::PlayerPrefs::Store()))
            file->WaitForWrites();
    };
    p.deleteAll = [] { Engine::PlayerPrefs::DeleteAll(); };
    p.quit = [] { Engine::Application::Quit(); };
    return p;
}
