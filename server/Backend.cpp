/*
 * Answers the three services: settings, registration and the game gateway. Registration turns an
 * identity into a uid; a gateway login trades uid and identity for a session key, which the other
 * gateway calls must present along with a sequence number. Such a call passes through size and
 * shape checks, session check, replay lookup and the game rules, and then state, reply and highest
 * number are committed together. One mutex serialises registration and gateway calls, so the
 * database work of two calls does not interleave. Gateway failures travel as errCode in a status
 * 200 reply, while registration uses HTTP statuses.
 */
#include "server/Backend.h"

#include <charconv>
#include <cstdio>

#include "engine/io/Base64.h"
#include "engine/io/SecureRandom.h"

namespace Server {

namespace {

// Longest identity accepted at registration, in bytes.
constexpr size_t kMaxIdentity = 256;

// The method is echoed back so the client can match the error to its call; it is empty when the
// request failed before its method was read.
Engine::Json ErrorReply(ServerError code, const std::string& method) {
    return Engine::Json{{"header", Engine::Json{{"errCode", static_cast<int>(code)}}},
                        {"body", Engine::Json{{"method", method}}}};
}

Reply JsonReply(const Engine::Json& value) {
    return Reply{200, Engine::DumpJson(value)};
}

// Takes the whole text or nothing: "12a" stops before the a and is refused, as are "+5", " 5", an
// empty text and a number beyond 64 bits. "-5" parses, so callers check the sign.
std::optional<int64_t> ParseInt(const std::string& text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Gateway documents nest a few levels; the JSON library parses, copies and writes nested values
// recursively, so a deeper document is refused before it is parsed rather than risk the stack.
constexpr int kMaxNesting = 32;

// Counts brackets in one pass without recursion, so the check itself cannot exhaust the stack.
// Brackets inside strings do not count: {"a":"[["} has depth 1.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string and brackets after it are
            // still taken as text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 32, the 32nd open level passes and the 33rd is refused.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

std::string RawQueryValue(const std::string& rawQuery, const std::string& key) {
    size_t pos = 0;
    while (pos <= rawQuery.size()) {
        size_t end = rawQuery.find('&', pos);
        if (end == std::string::npos) end = rawQuery.size();
        std::string_view pair(rawQuery.data() + pos, end - pos);
        // The key must be followed directly by "=": looking for uid in "uidx=5&uid=7" gives 7. The
        // first match wins, and "uid=" gives the same empty text as a missing key.
        if (pair.size() > key.size() && pair.substr(0, key.size()) == key && pair[key.size()] == '=')
            return std::string(pair.substr(key.size() + 1));
        // For the last pair this moves pos past the size, which ends the loop.
        pos = end + 1;
    }
    return {};
}

// The overlay pointer is taken from m_options, not from the parameter, which has been moved from
// by then. The mutex member makes the object neither copyable nor movable, so the pointer stays
// valid. A NewPlayer that is not an object means no overlay.
Backend::Backend(Database& db, const ServerTables& tables, const GiftCodes& codes, Options options,
                 Clock clock)
    : m_db(db), m_store(db), m_options(std::move(options)),
      m_rules(tables, codes, m_options.Debug,
              m_options.NewPlayer.is_object() ? &m_options.NewPlayer : nullptr),
      m_clock(std::move(clock)) {}

// Takes no lock, because it reads only options that stay unchanged after construction.
Reply Backend::App() {
    return JsonReply(Engine::Json{{"taptapLoginOnly", m_options.TaptapLoginOnly},
                                  {"allowGuestLogin", m_options.AllowGuestLogin},
                                  {"appleCommitVersion", m_options.AppleCommitVersion}});
}

Reply Backend::Register(const std::string& rawQuery) {
    std::string info = RawQueryValue(rawQuery, "info");
    // The length is checked on the Base64 text, before decoding spends work on it.
    if (info.empty() || info.size() > 4096) return Reply{400, R"({"error":"info missing or too long"})"};
    auto text = Engine::Base64::DecodeText(info);
    if (!text) return Reply{400, R"({"error":"info is not Base64"})"};
    if (NestsDeeperThan(*text, kMaxNesting)) return Reply{400, R"({"error":"info nests too deep"})"};
    auto parsed = Engine::ParseJson(*text);
    if (!parsed || !parsed.Value.is_object()) return Reply{400, R"({"error":"info is not a JSON object"})"};
    auto sk = parsed.Value.find("sk");
    if (sk == parsed.Value.end() || !sk->is_string() || sk->get<std::string>().empty() ||
        sk->get<std::string>().size() > kMaxIdentity)
        return Reply{400, R"({"error":"info has no identity"})"};

    // Decoding and validation touch no shared data, so the lock is taken only for the database
    // work.
    std::lock_guard lock(m_mutex);
    try {
        Transaction transaction(m_db);
        std::string identity = sk->get<std::string>();
        bool isNew = false;
        int64_t uid;
        if (auto account = m_store.FindBySk(identity)) {
            uid = account->Uid;
        } else {
            int64_t now = m_clock();
            // The starting state is built from the uid, which exists only after the insert. An
            // empty object holds the place until SaveState, and the shared transaction keeps that
            // half-made account from being committed.
            uid = m_store.Create(identity, Engine::Json::object());
            m_store.SaveState(uid, m_rules.NewPlayer(uid, now));
            isNew = true;
        }
        transaction.Commit();
        return JsonReply(Engine::Json{{"uid", uid}, {"isNew", isNew}});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lantervale-server: reg failed: %s\n", e.what());
        return Reply{500, R"({"error":"internal"})"};
    }
}

std::string Backend::NewSessionKey() {
    auto bytes = Engine::SecureRandom::Generate(16);
    // A short result throws instead of giving a weaker key; GatewayLocked turns the exception into
    // an Internal reply.
    if (bytes.size() != 16) throw DatabaseError("no random source for a session key");
    static const char* hex = "0123456789abcdef";
    std::string key;
    for (auto b : bytes) {
        // High half first: byte 0xA7 becomes "a7", so 16 bytes give 32 characters.
        key.push_back(hex[b >> 4]);
        key.push_back(hex[b & 15]);
    }
    return key;
}

Reply Backend::Gateway(const std::string& rawQuery, const std::string& body) {
    // Held for the whole call. The mutex is not recursive, so nothing beneath GatewayLocked may
    // call Gateway or Register.
    std::lock_guard lock(m_mutex);
    return GatewayLocked(rawQuery, body);
}

Reply Backend::Login(int64_t uid, const Engine::Json& header) {
    auto sk = header.find("sk");
    auto account = m_store.FindByUid(uid);
    // An unknown uid and a wrong identity get the same answer, so the reply does not tell which
    // uids exist.
    if (!account || sk == header.end() || !sk->is_string() || sk->get<std::string>() != account->Sk)
        return JsonReply(ErrorReply(ServerError::WrongIdentity, "login"));
    int64_t now = m_clock();
    std::string uk = NewSessionKey();
    m_store.CreateSession(uk, uid, now, m_options.SessionIdleSeconds);
    // The reply carries the highest number applied so far, from which a client that lost its own
    // count can go on.
    return JsonReply(Engine::Json{
        {"header", Engine::Json{{"errCode", 0}, {"uk", uk}, {"st", account->MaxSt}, {"ts", now}}},
        {"body", Engine::Json{{"method", "login"}}}});
}

Reply Backend::GatewayLocked(const std::string& rawQuery, const std::string& text) {
    if (text.size() > kMaxBody || NestsDeeperThan(text, kMaxNesting))
        return JsonReply(ErrorReply(ServerError::BadRequest, ""));
    auto uid = ParseInt(RawQueryValue(rawQuery, "uid"));
    auto parsed = Engine::ParseJson(text);
    if (!parsed || !parsed.Value.is_object()) return JsonReply(ErrorReply(ServerError::BadRequest, ""));
    const Engine::Json& packet = parsed.Value;
    auto body = packet.find("body");
    auto header = packet.find("header");
    if (body == packet.end() || !body->is_object() || header == packet.end() || !header->is_object())
        return JsonReply(ErrorReply(ServerError::BadRequest, ""));
    auto methodIt = body->find("method");
    if (methodIt == body->end() || !methodIt->is_string())
        return JsonReply(ErrorReply(ServerError::BadRequest, ""));
    const std::string method = methodIt->get<std::string>();
    // Checked after the method is read, so that the error can name it.
    if (!uid || *uid <= 0) return JsonReply(ErrorReply(ServerError::BadRequest, method));

    try {
        Transaction transaction(m_db);
        // Login comes before the session and sequence checks because the caller has no session key
        // yet.
        if (method == "login") {
            Reply reply = Login(*uid, *header);
            transaction.Commit();
            return reply;
        }
        int64_t now = m_clock();
        auto uk = header->find("uk");
        std::optional<int64_t> owner;
        if (uk != header->end() && uk->is_string())
            owner = m_store.SessionUid(uk->get<std::string>(), now, m_options.SessionIdleSeconds);
        // The session must belong to the uid in the query; a live key of another account is
        // refused too.
        if (!owner || *owner != *uid) return JsonReply(ErrorReply(ServerError::InvalidSession, method));
        auto stIt = header->find("st");
        if (stIt == header->end() || !stIt->is_number_integer() || stIt->get<int64_t>() <= 0)
            return JsonReply(ErrorReply(ServerError::BadRequest, method));
        int64_t st = stIt->get<int64_t>();
        m_store.TouchSession(uk->get<std::string>(), now);

        // A call seen before is answered as it was, never applied twice. It is the same call only when the
        // body is the same too: a client that lost its last sequence numbers (killed before its
        // preferences were written) sends new calls under numbers already used, and those must be
        // applied, not answered with another call's reply. The two reading calls change nothing that a
        // second run would add to, so they are always answered afresh.
        const std::string request = Engine::DumpJson(*body);
        // These two skip both the lookup and the storing of replies, but still raise the highest
        // number.
        const bool reading = method == "gameInit" || method == "fetchGrandTask";
        if (!reading) {
            // Compares the body as written out again from its parsed form, so spacing in the
            // posted text makes no difference. The header is not compared.
            if (auto stored = m_store.FindCall(*uid, st); stored && stored->Request == request) {
                // Nothing is applied again, but the commit is still needed to keep the refreshed
                // session time.
                transaction.Commit();
                return Reply{200, stored->Reply};
            }
        }
        auto account = m_store.FindByUid(*uid);
        if (!account) return JsonReply(ErrorReply(ServerError::InvalidSession, method));
        // The rules work on a copy, which is written back only when the call succeeds.
        Engine::Json state = account->State;
        CallResult result = m_rules.Apply(method, *body, state, *uid, now, m_store);
        Engine::Json replyBody = std::move(result.Body);
        replyBody["method"] = method;
        Engine::Json reply{{"header", Engine::Json{{"errCode", static_cast<int>(result.Code)}}},
                           {"body", replyBody}};
        std::string replyText = Engine::DumpJson(reply);
        // A refused call is still answered the same way if it comes again, but changes nothing.
        if (result.Code == ServerError::Ok) m_store.SaveState(*uid, state);
        // For a number reused with a different body, this replaces the older call's record.
        if (!reading) m_store.StoreCall(*uid, st, request, replyText);
        m_store.RaiseMaxSt(*uid, st);
        transaction.Commit();
        return Reply{200, replyText};
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lantervale-server: %s failed: %s\n", method.c_str(), e.what());
        // The exception text goes only to the log; the client sees just the error code.
        return JsonReply(ErrorReply(ServerError::Internal, method));
    }
}

} // namespace Server
