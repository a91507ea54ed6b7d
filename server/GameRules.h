#pragma once
#include <cstdint>
#include <string>

#include "engine/io/Json.h"
#include "server/GiftCodes.h"
#include "server/PlayerState.h"
#include "server/ServerError.h"
#include "server/ServerTables.h"

namespace Server {

class AccountStore;

// What one applied call answers: an error code (Ok for success) and the reply body without "method".
struct CallResult {
    ServerError Code = ServerError::Ok;
    Engine::Json Body = Engine::Json::object();
    static CallResult Error(ServerError code) { return CallResult{code, Engine::Json::object()}; }
};

// The backend's authoritative copy of what the client does locally: every gateway method applied to an
// account's state from the server's own tables and clock. The client's claims ("lifeBuff",
// "requestTime", "_t") are never read. A refused call leaves the state as it was.
class GameRules {
public:
    // `newPlayer` (may be null) is laid over every new player's state, also over an account that
    // resetData makes new again; it must outlive the rules.
    GameRules(const ServerTables& tables, const GiftCodes& codes, bool debug, const Engine::Json* newPlayer)
        : m_tables(tables), m_codes(codes), m_debug(debug), m_newPlayer(newPlayer) {}

    // The state of a new player, with the overlay given at construction laid over it member by member.
    Engine::Json NewPlayer(int64_t uid, int64_t now) const;

    // Applies one call. `store` is used for per-account records outside the state (gift codes).
    CallResult Apply(const std::string& method, const Engine::Json& body, Engine::Json& state, int64_t uid,
                     int64_t now, AccountStore& store) const;

    // Coins a won level can pay at most: its clear reward, every cell of the board turned into the
    // dearest bomb, and two per move left.
    static int64_t MaxLevelCoins(bool bonusLevel);

private:
    CallResult GameInit(PlayerState& state, int64_t now) const;
    CallResult StartLevel(const Engine::Json& body, PlayerState& state, int64_t now) const;
    CallResult PassLevel(const Engine::Json& body, PlayerState& state, int64_t now) const;
    CallResult FetchGrandTask(PlayerState& state, int64_t now) const;
    CallResult Redeem(const Engine::Json& body, PlayerState& state, int64_t uid, int64_t now,
                      AccountStore& store) const;
    CallResult ChangeNickname(const Engine::Json& body, PlayerState& state) const;
    CallResult BuyBundle(const Engine::Json& body, PlayerState& state, int64_t now) const;
    CallResult ChapterAction(const Engine::Json& body, PlayerState& state, int64_t now) const;
    CallResult UseProp(const Engine::Json& body, PlayerState& state) const;
    CallResult CompleteTutorial(const Engine::Json& body, PlayerState& state) const;
    CallResult ResetData(const Engine::Json& body, PlayerState& state, int64_t uid, int64_t now,
                         AccountStore& store) const;

    void GrantReward(PlayerState& state, const std::string& name, int64_t amount, int64_t now,
                     bool allowChest) const;
    void CountGrandTask(PlayerState& state, int64_t count, int64_t now) const;
    Engine::Json NewGrandTask(int64_t now) const;
    const Engine::Json* Row(const char* table, int64_t id) const;

    const ServerTables& m_tables;
    const GiftCodes& m_codes;
    bool m_debug;
    const Engine::Json* m_newPlayer;
};

// Player input as the server keeps it: a nickname trimmed, without control characters, "<" or ">", cut to
// 16 characters (UTF-8 code points).
std::string SanitiseNickname(const std::string& name);

} // namespace Server
