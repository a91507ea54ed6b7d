#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "engine/io/Json.h"
#include "server/AccountStore.h"
#include "server/Clock.h"
#include "server/GameRules.h"

namespace Server {

// An HTTP answer as the front end sends it.
struct Reply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
};

// The backend's three services without the HTTP around them: "app", "reg" and "gateway". One call at a
// time: each runs in one transaction, so a failure leaves the account as it was.
class Backend {
public:
    struct Options {
        bool Debug = false;
        Engine::Json NewPlayer; // laid over every new account's state (--new-player)
        int64_t SessionIdleSeconds = 10 * 24 * 3600;
        bool AllowGuestLogin = true;
        bool TaptapLoginOnly = false;
        bool AppleCommitVersion = false;
    };

    Backend(Database& db, const ServerTables& tables, const GiftCodes& codes, Options options, Clock clock);

    Reply App();
    // `rawQuery` is the query text exactly as it arrived, so a "+" in the Base64 stays a "+".
    Reply Register(const std::string& rawQuery);
    // `rawQuery` as above ("uid=...&_t=...&_v=1.0"); `body` the posted document.
    Reply Gateway(const std::string& rawQuery, const std::string& body);

    AccountStore& Store() { return m_store; }
    const GameRules& Rules() const { return m_rules; }

    // Largest request body taken; a larger one is answered with an error code and changes nothing.
    static constexpr size_t kMaxBody = 64 * 1024;

private:
    Reply GatewayLocked(const std::string& rawQuery, const std::string& body);
    Reply Login(int64_t uid, const Engine::Json& header);
    std::string NewSessionKey();

    std::mutex m_mutex;
    Database& m_db;
    AccountStore m_store;
    Options m_options; // before m_rules, which keeps a pointer to its overlay
    GameRules m_rules;
    Clock m_clock;
};

// The value of one member of a raw query ("a=1&b=2"), not URL-decoded; empty when absent.
std::string RawQueryValue(const std::string& rawQuery, const std::string& key);

} // namespace Server
