#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

// The player as the store platform knows them. Holds a session token: never write it, nor the
// object as a whole, to a log; LogText() is the form that may be logged.
struct StoreUser {
    std::string objectId; // the platform's id of the player; the game's session key
    std::string openid;
    std::string unionid;
    std::optional<std::string> nickname; // absent for a guest
    std::string avatar;                  // an image address; empty when none
    std::string accessToken;             // made fresh at each sign-in
    bool isGuest = false;
    // What may be logged: the kind of account only.
    std::string LogText() const { return isGuest ? "store user (guest)" : "store user (account)"; }
};

// What the game hands the platform at start-up.
struct StorePlatformConfig {
    std::string clientId;
    std::string clientToken;
    std::string serverUrl;
    std::string region;
    bool analyticsEnabled = false;
    std::string analyticsChannel;
    std::string gameVersion;
    bool advertiserIdCollection = false;
};

// The play-time component's set-up for minors.
struct PlayTimeConfig {
    bool useAccountSignIn = true;
    bool showSwitchAccount = false;
    std::string gameId;
};

// Who is at the device in this run, as tests and headless runs choose it.
enum class StoreAccountMode {
    SignedIn, // a platform account is already signed in
    Guest,    // nobody is signed in; a sign-in succeeds (a guest sign-in gives a guest account)
    Cancel,   // nobody is signed in; the player cancels every sign-in
};

// The desktop's stand-in for the store platform's SDK: sign-in, the play-time check for minors and
// the platform's player analytics. There is no platform on a desktop, so the answers are chosen:
// --store-account signed-in|guest|cancel (or LANTERVALE_STORE_ACCOUNT; signed-in by default),
// --store-play-time allowed|refused|CODE (or LANTERVALE_STORE_PLAY_TIME; allowed by default) and
// --store-user-id ID (or LANTERVALE_STORE_USER_ID) for the account's object id. Like the SDK, every
// answer comes back later on the main thread: from the runtime's next frame, never inside the call.
class StorePlatform : public RuntimeService {
public:
    static constexpr int kLoginCancelled = 80002;
    static constexpr int kNotInitialised = 80001;
    static constexpr int kPlayTimeAllowed = 500;
    static constexpr int kPlayTimeRefused = 1030;
    enum LogLevel { Debug = 0, Warning = 1, Error = 2 };

    using LogHook = std::function<void(int level, const std::string& message)>;
    using UserDone = std::function<void(const StoreUser& user)>;
    using MaybeUserDone = std::function<void(const StoreUser* user)>;
    using Failed = std::function<void(int code, const std::string& message)>;
    using PlayTimeHandler = std::function<void(int code, const std::string& message)>;

    // Reads the flags and the environment.
    StorePlatform();
    // The runtime's stand-in, made on first use; null without a runtime.
    static StorePlatform* Instance();

    // --- SDK ---
    void SetLogHook(LogHook hook) { m_logHook = std::move(hook); }
    // False, with an error through the log hook, when the client id or token is missing.
    bool Init(const StorePlatformConfig& config);
    bool IsInitialised() const { return m_initialised; }
    // The user signed in on this device, or null.
    void GetCurrentUser(MaybeUserDone done);
    void LoginWithAccount(UserDone done, Failed failed);
    void LoginAnonymously(UserDone done, Failed failed);
    void Logout();

    // --- play time ---
    void ConfigurePlayTime(const PlayTimeConfig& config);
    void SetPlayTimeGameId(std::string gameId) { m_playTime.gameId = std::move(gameId); }
    void InitPlayTimeUi(const PlayTimeConfig& config, PlayTimeHandler handler);
    // Checks the player; the answer reaches the handler given to InitPlayTimeUi.
    void StartPlayTime(const std::string& userObjectId);
    void PlayTimeEnterGame();
    void PlayTimeLeaveGame();
    bool PlayTimeStarted() const { return m_playTimeStarted; }
    bool PlayerInGame() const { return m_inGame; }
    // A later answer of the component (the play time ran out, say), as the platform would send it.
    void DeliverPlayTimeResult(int code, std::string message);

    // --- analytics ---
    void AnalyticsSetUser(std::string userId) { m_analyticsUser = std::move(userId); }
    void AnalyticsSetLevel(int level) { m_analyticsLevel = level; }
    const std::string& AnalyticsUser() const { return m_analyticsUser; }
    int AnalyticsLevel() const { return m_analyticsLevel; }

    // --- the chosen answers ---
    void SetAccountMode(StoreAccountMode mode);
    StoreAccountMode AccountMode() const { return m_mode; }
    void SetPlayTimeAnswer(int code) { m_playTimeAnswer = code; }
    int PlayTimeAnswer() const { return m_playTimeAnswer; }
    static std::optional<StoreAccountMode> ParseAccountMode(std::string_view text);
    static std::optional<int> ParsePlayTimeAnswer(std::string_view text);

    void FrameUpdate() override;

private:
    void Later(std::function<void()> f) { m_later.push_back(std::move(f)); }
    void Login(bool guest, UserDone done, Failed failed);
    StoreUser MakeUser(bool guest) const;
    void WriteLog(int level, const std::string& message) const;

    StoreAccountMode m_mode = StoreAccountMode::SignedIn;
    int m_playTimeAnswer = kPlayTimeAllowed;
    std::string m_accountId = "store-account-0001";
    std::optional<StoreUser> m_current;
    bool m_initialised = false;
    LogHook m_logHook;
    PlayTimeConfig m_playTime;
    PlayTimeHandler m_playTimeHandler;
    bool m_playTimeStarted = false;
    bool m_inGame = false;
    std::string m_analyticsUser;
    int m_analyticsLevel = 0;
    std::vector<std::function<void()>> m_later;
};

} // namespace Engine
