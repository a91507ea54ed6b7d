#pragma once
#include <cstdint>
#include <string>

#include "engine/io/Json.h"

namespace Server {

// Goods codes of the protocol: the client's reward names and the ids the replies carry.
namespace Goods {
constexpr int Coin = 1, Life = 2, Star = 3;
constexpr int Rocket = 101, Bomb = 102, Magnet = 103;
constexpr int Hammer = 201, Glove = 202, BiggerRocket = 203, Clover = 205;
constexpr int BuffReward = 261, BuffLife = 262;
// The goods id of a reward name ("Coin", "BuffLife"), compared without case; -1 when none.
int IdOfName(const std::string& name);
inline bool IsBuff(int id) {
    return id >= 261 && id <= 269;
}
} // namespace Goods

// One account's document as gameInit answers it ("user", "userExtend", "props", "buffs",
// "globalConfig"), plus a "server" member with what only the backend keeps. Accessors read with
// defaults so that a document laid over by --new-player may leave members out.
class PlayerState {
public:
    explicit PlayerState(Engine::Json& doc) : m_doc(doc) {}

    Engine::Json& Doc() { return m_doc; }
    Engine::Json& User() { return m_doc["user"]; }
    Engine::Json& Extend() { return m_doc["userExtend"]; }
    Engine::Json& Config() { return m_doc["globalConfig"]; }
    Engine::Json& ServerOnly() { return m_doc["server"]; }

    int64_t UserInt(const char* key, int64_t fallback = 0);
    int64_t ExtendInt(const char* key, int64_t fallback = 0);
    int64_t ConfigInt(const char* key, int64_t fallback = 0);
    int64_t Level() { return std::max<int64_t>(1, UserInt("level")); }

    int64_t PropCount(int propId);
    void AddProp(int propId, int64_t num);
    // Unix second at which the buff ends; 0 when never bought.
    int64_t BuffEnd(int buffId);
    bool BuffRunning(int buffId, int64_t now) { return BuffEnd(buffId) > now; }
    void AddBuffMinutes(int buffId, int64_t minutes, int64_t now);

    // Grants goods by id: coins, lives, stars, buffs in minutes, everything else as stock.
    void GrantGoods(int goodsId, int64_t amount, int64_t now);

    // Lives that came back since the refill clock, as the client counts them, up to the cap.
    void RefillLives(int64_t now);

    Engine::Json* Chapter(int64_t chapterId);
    Engine::Json& EnsureChapter(int64_t chapterId);

private:
    Engine::Json& m_doc;
};

} // namespace Server
