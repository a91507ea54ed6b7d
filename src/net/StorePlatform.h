#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Net {

// The store platform's account, play-time and analytics services as the game uses them. The platform
// layer provides the real one (or its stand-in); tests put a scripted one in place.
class StorePlatform {
public:
    // The signed-in user: its object id and, possibly, its nickname.
    struct User {
        std::string objectId;
        std::optional<std::string> nickname;
    };
    struct Error {
        int code = 0;
        std::string message;
    };
    // The platform's code for a sign-in the player cancelled.
    static constexpr int CancelledCode = 80002;
    // The play-time check's code that lets the sign-in go on.
    static constexpr int PlayTimeAllowedCode = 500;

    struct Config {
        std::string clientId;
        std::string clientToken;
        std::string serviceUrl;
        // The platform's region; the game's registration is with the mainland China service.
        std::string region = "CN";
        std::string analyticsChannel;
        std::string gameVersion;
        bool collectAdvertiserId = true;
        // Log level from which the analytics part reports the platform's own log lines (2: errors).
        int autoLogLevel = 2;
    };
    struct PlayTimeConfig {
        bool useAccountSignIn = true;
        bool offerAccountSwitch = false;
        std::string gameId;
    };

    using LogHook = std::function<void(int level, const std::string& message)>;
    using UserReply = std::function<void(std::optional<User>)>;
    using SignInReply = std::function<void(std::optional<User>, std::optional<Error>)>;
    using PlayTimeResult = std::function<void(int code, const std::string& message)>;

    virtual ~StorePlatform() = default;
    virtual void SetLogHook(LogHook hook) = 0;
    virtual void Init(const Config& config) = 0;
    // The user already signed in on this device, or none. Answers later, on the main thread.
    virtual void CurrentUser(UserReply reply) = 0;
    // An account (or guest) sign-in; exactly one of user and error is set in the answer.
    virtual void SignIn(bool guest, SignInReply reply) = 0;
    virtual void SignOut() = 0;

    virtual void InitPlayTime(const PlayTimeConfig& config, PlayTimeResult onResult) = 0;
    virtual void StartPlayTime(const std::string& userObjectId) = 0;
    virtual void EnterGame() = 0;
    virtual void LeaveGame() = 0;

    virtual void AnalyticsUser(const std::string& userId, int level) = 0;
    virtual void AnalyticsLevel(int level) = 0;

    // The one put in place, else the platform layer's (through an adapter); null without a runtime
    // (sign-in then never answers, and says so).
    static StorePlatform* Current();
    // Not owned; null returns to the default.
    static void Use(StorePlatform* platform);
};

} // namespace Net
