/*
 * Translates the game's store calls into calls on the engine's store platform and turns its
 * answers back into the game's own types. Callers take the interface from Current, which prefers
 * an object put in place through Use and otherwise wraps the engine's instance in an adapter. The
 * adapter holds only a reference to the engine object, so sign-in and play-time state stays on the
 * engine's side.
 */
#include "src/net/StorePlatform.h"

#include "engine/platform/StorePlatform.h"

namespace Net {
namespace {

// The game's view of the platform layer's store platform.
class EngineStorePlatform : public StorePlatform {
public:
    explicit EngineStorePlatform(Engine::StorePlatform& platform) : m_platform(platform) {}

    void SetLogHook(LogHook hook) override { m_platform.SetLogHook(std::move(hook)); }
    void Init(const Config& config) override {
        Engine::StorePlatformConfig engineConfig;
        engineConfig.clientId = config.clientId;
        engineConfig.clientToken = config.clientToken;
        engineConfig.serverUrl = config.serviceUrl;
        engineConfig.region = config.region;
        // Fixed here because the game's Config has no switch for it.
        engineConfig.analyticsEnabled = true;
        engineConfig.analyticsChannel = config.analyticsChannel;
        engineConfig.gameVersion = config.gameVersion;
        engineConfig.advertiserIdCollection = config.collectAdvertiserId;
        m_platform.Init(engineConfig);
    }
    void CurrentUser(UserReply reply) override {
        // The answer copies the id and nickname out of the engine's user, so the receiver never
        // holds the engine's pointer; a null user becomes an empty optional.
        m_platform.GetCurrentUser([reply = std::move(reply)](const Engine::StoreUser* user) {
            if (!reply) return;
            if (user)
                reply(User{user->objectId, user->nickname});
            else
                reply(std::nullopt);
        });
    }
    void SignIn(bool guest, SignInReply reply) override {
        // Both handlers capture their own copy of the reply, since either one may be the one that
        // answers; moving it into the first would leave the second empty.
        auto done = [reply](const Engine::StoreUser& user) {
            if (reply) reply(User{user.objectId, user.nickname}, std::nullopt);
        };
        auto failed = [reply](int code, const std::string& message) {
            if (reply) reply(std::nullopt, Error{code, message});
        };
        if (guest)
            m_platform.LoginAnonymously(done, failed);
        else
            m_platform.LoginWithAccount(done, failed);
    }
    void SignOut() override { m_platform.Logout(); }
    void InitPlayTime(const PlayTimeConfig& config, PlayTimeResult onResult) override {
        Engine::PlayTimeConfig engineConfig;
        engineConfig.useAccountSignIn = config.useAccountSignIn;
        engineConfig.showSwitchAccount = config.offerAccountSwitch;
        engineConfig.gameId = config.gameId;
        m_platform.ConfigurePlayTime(engineConfig);
        m_platform.SetPlayTimeGameId(config.gameId);
        m_platform.InitPlayTimeUi(engineConfig, std::move(onResult));
    }
    void StartPlayTime(const std::string& userObjectId) override { m_platform.StartPlayTime(userObjectId); }
    void EnterGame() override { m_platform.PlayTimeEnterGame(); }
    void LeaveGame() override { m_platform.PlayTimeLeaveGame(); }
    void AnalyticsUser(const std::string& userId, int level) override {
        m_platform.AnalyticsSetUser(userId);
        m_platform.AnalyticsSetLevel(level);
    }
    void AnalyticsLevel(int level) override { m_platform.AnalyticsSetLevel(level); }

    Engine::StorePlatform& Target() const { return m_platform; }

private:
    Engine::StorePlatform& m_platform;
};

// Returns a reference to the pointer, so Use can assign through it while Current reads the same
// slot.
StorePlatform*& Installed() {
    static StorePlatform* platform = nullptr;
    return platform;
}

} // namespace

StorePlatform* StorePlatform::Current() {
    if (StorePlatform* installed = Installed()) return installed;
    Engine::StorePlatform* engine = Engine::StorePlatform::Instance();
    if (!engine) return nullptr;
    // One adapter per runtime's stand-in: a new runtime makes a new stand-in.
    static std::unique_ptr<EngineStorePlatform> adapter;
    // Replacing the adapter destroys the old one, so a pointer from an earlier Current call
    // dangles once the engine instance changes. Fetch it anew for each use instead of storing it.
    if (!adapter || &adapter->Target() != engine) adapter = std::make_unique<EngineStorePlatform>(*engine);
    return adapter.get();
}

void StorePlatform::Use(StorePlatform* platform) {
    Installed() = platform;
}

} // namespace Net
