#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/Json.h"
#include "server/Database.h"

namespace Server {

// A registered device or store account: its identity and its whole player state as one document.
struct Account {
    int64_t Uid = 0;
    std::string Sk;
    Engine::Json State; // {"user", "userExtend", "props", "buffs", "globalConfig"}
    int64_t MaxSt = 0;  // the highest sequence number applied for this account
};

// The backend's persistent records: accounts, sessions, applied calls and used gift codes. Every
// statement is parameterised; callers wrap a call's reads and writes in one Transaction.
class AccountStore {
public:
    explicit AccountStore(Database& db);

    Database& Db() { return m_db; }

    std::optional<Account> FindBySk(const std::string& sk);
    std::optional<Account> FindByUid(int64_t uid);
    // Inserts the account with the given state and returns its new uid.
    int64_t Create(const std::string& sk, const Engine::Json& state);
    void SaveState(int64_t uid, const Engine::Json& state);
    void RaiseMaxSt(int64_t uid, int64_t st);

    // Also drops the account's sessions that have gone stale, so logins do not pile up.
    void CreateSession(const std::string& uk, int64_t uid, int64_t now, int64_t maxIdle);
    // The uid a live session key belongs to; sessions unused for longer than `maxIdle` seconds are stale.
    std::optional<int64_t> SessionUid(const std::string& uk, int64_t now, int64_t maxIdle);
    void TouchSession(const std::string& uk, int64_t now);

    // A call applied before under this sequence number: the request body it came with and the reply.
    struct StoredCall {
        std::string Request;
        std::string Reply;
    };
    std::optional<StoredCall> FindCall(int64_t uid, int64_t st);
    // Keeps the call under (uid, st), replacing an older one, and drops calls far behind it.
    void StoreCall(int64_t uid, int64_t st, const std::string& request, const std::string& reply);

    bool CodeUsed(int64_t uid, const std::string& code);
    void MarkCodeUsed(int64_t uid, const std::string& code);
    void ForgetCodes(int64_t uid);

    // How many sequence numbers behind the newest a stored call is still kept for a replay.
    static constexpr int64_t kReplayWindow = 1024;

private:
    std::optional<Account> ReadAccount(Statement& statement);
    Database& m_db;
};

} // namespace Server
