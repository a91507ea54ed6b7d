#include "engine/platform/StorePlatform.h"

#include <charconv>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/io/SecureRandom.h"

namespace Engine {
namespace {

// The flag, else the environment variable; empty when neither is given.
std::optional<std::string> Choice(const char* flag, const char* env) {
    if (auto v = Application::Options().Get(flag)) return v;
    if (const char* e = std::getenv(env)) return std::string(e);
    return std::nullopt;
}

std::string FreshToken() {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : SecureRandom::Generate(16)) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

} // namespace

StorePlatform::StorePlatform() {
    if (auto text = Choice("store-account", "LANTERVALE_STORE_ACCOUNT")) {
        if (auto mode = ParseAccountMode(*text))
            m_mode = *mode;
        else
            Log::Warning("--store-account: unknown value '" + *text + "'; signed-in is used");
    }
    if (auto text = Choice("store-play-time", "LANTERVALE_STORE_PLAY_TIME")) {
        if (auto code = ParsePlayTimeAnswer(*text))
            m_playTimeAnswer = *code;
        else
            Log::Warning("--store-play-time: unknown value '" + *text + "'; allowed is used");
    }
    if (auto id = Choice("store-user-id", "LANTERVALE_STORE_USER_ID"); id && !id->empty()) m_accountId = *id;
    SetAccountMode(m_mode);
}

StorePlatform* StorePlatform::Instance() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Service<StorePlatform>() : nullptr;
}

std::optional<StoreAccountMode> StorePlatform::ParseAccountMode(std::string_view text) {
    if (text == "signed-in" || text == "account") return StoreAccountMode::SignedIn;
    if (text == "guest") return StoreAccountMode::Guest;
    if (text == "cancel" || text == "cancelled") return StoreAccountMode::Cancel;
    return std::nullopt;
}

std::optional<int> StorePlatform::ParsePlayTimeAnswer(std::string_view text) {
    if (text == "allowed") return kPlayTimeAllowed;
    if (text == "refused") return kPlayTimeRefused;
    int code = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (ec == std::errc() && p == text.data() + text.size() && !text.empty()) return code;
    return std::nullopt;
}

void StorePlatform::SetAccountMode(StoreAccountMode mode) {
    m_mode = mode;
    if (mode == StoreAccountMode::SignedIn)
        m_current = MakeUser(false);
    else
        m_current.reset();
}

StoreUser StorePlatform::MakeUser(bool guest) const {
    StoreUser u;
    u.isGuest = guest;
    u.objectId = guest ? m_accountId + "-guest" : m_accountId;
    u.openid = "openid-" + u.objectId;
    u.unionid = "unionid-" + u.objectId;
    if (!guest) u.nickname = "Lantervale Player";
    u.accessToken = FreshToken();
    return u;
}

void StorePlatform::WriteLog(int level, const std::string& message) const {
    if (m_logHook) m_logHook(level, message);
}

bool StorePlatform::Init(const StorePlatformConfig& config) {
    if (config.clientId.empty() || config.clientToken.empty()) {
        WriteLog(Error, "store platform: the client id and client token are required");
        return false;
    }
    m_initialised = true;
    WriteLog(Debug, "store platform ready (desktop stand-in)");
    return true;
}

void StorePlatform::GetCurrentUser(MaybeUserDone done) {
    Later([this, done = std::move(done)] {
        std::optional<StoreUser> user = m_current; // the handler may sign out meanwhile
        if (done) done(user ? &*user : nullptr);
    });
}

void StorePlatform::LoginWithAccount(UserDone done, Failed failed) {
    Login(false, std::move(done), std::move(failed));
}

void StorePlatform::LoginAnonymously(UserDone done, Failed failed) {
    Login(true, std::move(done), std::move(failed));
}

void StorePlatform::Login(bool guest, UserDone done, Failed failed) {
    Later([this, guest, done = std::move(done), failed = std::move(failed)] {
        if (!m_initialised) {
            if (failed) failed(kNotInitialised, "the store platform is not initialised");
            return;
        }
        if (m_mode == StoreAccountMode::Cancel) {
            if (failed) failed(kLoginCancelled, "login cancelled");
            return;
        }
        StoreUser user = MakeUser(guest);
        m_current = user;
        if (done) done(user);
    });
}

void StorePlatform::Logout() {
    m_current.reset();
}

void StorePlatform::ConfigurePlayTime(const PlayTimeConfig& config) {
    m_playTime = config;
}

void StorePlatform::InitPlayTimeUi(const PlayTimeConfig& config, PlayTimeHandler handler) {
    m_playTime = config;
    m_playTimeHandler = std::move(handler);
}

void StorePlatform::StartPlayTime(const std::string& userObjectId) {
    m_playTimeStarted = true;
    const int code = m_playTimeAnswer;
    const bool known = !userObjectId.empty();
    Later([this, code, known] {
        if (!known)
            DeliverPlayTimeResult(kNotInitialised, "no player to check");
        else
            DeliverPlayTimeResult(code, code == kPlayTimeAllowed ? "play allowed" : "play time used up");
    });
}

void StorePlatform::DeliverPlayTimeResult(int code, std::string message) {
    if (m_playTimeHandler) m_playTimeHandler(code, message);
}

void StorePlatform::PlayTimeEnterGame() {
    if (m_playTimeStarted) m_inGame = true;
}

void StorePlatform::PlayTimeLeaveGame() {
    if (m_playTimeStarted) m_inGame = false;
}

void StorePlatform::FrameUpdate() {
    // Answers queued while these run wait for the next frame.
    auto due = std::move(m_later);
    m_later.clear();
    for (auto& f : due) {
        try {
            f();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Store platform callback: ") + e.what());
        }
    }
}

} // namespace Engine
