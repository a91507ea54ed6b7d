#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {
class DebugConsole;
}

// The game's options on the debug console: the player's level, coins, lives and stars, a timed life
// buff, the win-streak bonus switch and the time scale, a wipe of the local data and a reset of the
// account on the backend. Every change of an account value is sent to the backend's debug reset call
// (which takes only the field it is given; 0 leaves a field as it is) and then made locally.
// Values that cannot work are refused with a console line and change nothing.
class DebugOptions {
public:
    static constexpr const char* Args1Key = "DebugOptions.Args1";
    static constexpr const char* Args2Key = "DebugOptions.Args2";
    static constexpr const char* ClearedText = "清除缓存成功";
    // The life buff's reward code.
    static constexpr int32_t BuffLifeCode = 262;

    // What the options read and change; the game's own are GamePorts(), tests give fakes.
    struct Ports {
        std::function<void(int32_t coin, int32_t level, int32_t life, int32_t star, bool reset,
                           int32_t buffLife)>
            resetData;
        std::function<int32_t()> level, coins, lives, stars, levelMax;
        std::function<void(int32_t)> setLevel, addCoins, addLives, addStars;
        std::function<void(int32_t minutes)> addLifeBuff;
        std::function<void()> clearRegistration, clearSession;
        std::function<bool()> resetWhenStart;
        std::function<bool()> continueWinBonus;
        std::function<void(bool)> setContinueWinBonus;
        std::function<float()> timeScale;
        std::function<void(float)> setTimeScale;
        std::function<std::string(const char* key)> readText;
        std::function<void(const char* key, const std::string&)> writeText;
        // Stops every writer of the preference store (and waits for a write in progress), deletes every
        // key and ends the run, in that order.
        std::function<void()> stopWriters, deleteAll, quit;
    };

    static Ports GamePorts();

    explicit DebugOptions(Ports ports) : m_ports(std::move(ports)) {}

    // Puts every option on the console.
    void Register(Engine::DebugConsole& console) const;

    // The writes and actions; each answers false when it refused (and logged why).
    bool SetLevel(int32_t value) const;
    bool SetCoin(int32_t value) const;
    bool SetEnergy(int32_t value) const;
    bool SetStar(int32_t value) const;
    bool AddInfiniteLife() const;
    bool ResetGameData() const;
    bool SetTimeScale(const std::string& text) const;
    void ClearCache() const;

    // The whole text as a whole number of minutes from 1 up to the 32-bit range, or none.
    static std::optional<int32_t> ParseMinutes(const std::string& text);

private:
    Ports m_ports;
};
