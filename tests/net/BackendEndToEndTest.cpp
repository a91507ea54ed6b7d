// The game's own sync code, headless, against the real lantervale-server started on a free port with a
// fresh database: registration, login, start-up data, a level started and won, restarts (new client
// objects over the same preference store) that flush or log in again, replays, and the calls the
// backend refuses.
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "src/net/RegisterLogic.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"
#include "support/TempFolder.h"
#include "tests/net/NetTestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

// lantervale-server as make test runs it: a free port, a fresh database, no debug mode.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& folder) {
        const std::string portFile = (folder / "port").string();
        std::vector<std::string> args = {LV_RUNTIME_DIR "/lantervale-server", "--port",      "0",     "--db",
                                         (folder / "backend.db").string(),    "--port-file", portFile};
        m_pid = fork();
        if (m_pid == 0) {
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        for (int i = 0; i < 1000 && m_port == 0; ++i) {
            std::ifstream in(portFile);
            if (!(in >> m_port)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~ServerProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    int Port() const { return m_port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

class BackendEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        EventUtil::EventDispatcher::internal_Reset();
        previousStore = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        auto f = std::make_unique<NetTest::FakeFacts>();
        facts = f.get();
        Engine::DeviceFacts::SetSource(std::move(f));
        Framework::Tables::LanguageTool::SetSystemLanguageSource(
            [] { return Framework::Tables::SystemLanguage::English; });
        server.emplace(folder.Path());
        ASSERT_GT(server->Port(), 0) << "the server did not start";
        Launch();
    }
    void TearDown() override {
        runtime.reset();
        Net::NetTransport::Use(nullptr);
        Net::Reachability::Forget();
        GameConfig::internal_Reset();
        Framework::Tables::LanguageTool::SetSystemLanguageSource({});
        Engine::DeviceFacts::SetSource(nullptr);
        Framework::DeviceInfo::internal_Reset();
        Engine::PlayerPrefs::SetStore(std::move(previousStore));
        EventUtil::EventDispatcher::internal_Reset();
    }

    // A new run of the game over the preference store the last one left: new runtime, new singletons.
    void Launch() {
        runtime.reset();
        EventUtil::EventDispatcher::internal_Reset();
        Framework::DeviceInfo::internal_Reset();
        Net::Reachability::Forget();
        runtime.emplace();
        auto config = std::make_unique<GameConfig>();
        config->AppVersion = "0.1.0";
        config->_serverType = GameConfig::ServerType::Local;
        config->ServerOverride = server->Url();
        GameConfig::internal_SetInstance(std::move(config));
        Net::NetTransport::Use(nullptr); // the runtime's HTTP client
        RpcLogic::Inst()->SetPanelOpener([this](const std::string& path, const UIArgs& args) {
            std::string entry = path == RpcLogic::NetworkErrorPanel ? "network" : "data";
            if (!args.empty()) entry += ":" + std::to_string(std::any_cast<int>(args[0]));
            events.push_back(entry);
        });
        RpcLogic::Inst()->Init();
        RegisterLogic::Inst()->Init();
    }

    // The start scene's sign-in for a device that holds a user id: log in when the session needs it,
    // otherwise send the calls left pending; then the start-up data.
    void SignIn() {
        bool done = false;
        auto next = [this, &done] { RpcLogic::Inst()->GameInit([&done] { done = true; }); };
        if (RpcLogic::Inst()->NeedLogin())
            RpcLogic::Inst()->Login(next);
        else
            RpcLogic::Inst()->FlushPendingRequests(next);
        ASSERT_TRUE(RunUntil([&] { return done; })) << Events();
    }

    // Steps frames, waiting on the real server, until `done` holds or ten seconds have passed.
    template <class Pred> bool RunUntil(Pred done) {
        const auto start = Clock::now();
        while (!done()) {
            if (Clock::now() - start > std::chrono::seconds(10)) return false;
            runtime->StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Every call answered: nothing pending and nothing in flight.
    bool Settle() {
        return RunUntil([] { return RpcSender::Inst()->Pending().Empty(); });
    }

    void SetReach(int reach) {
        facts->reach = reach;
        Net::Reachability::Forget();
    }
    std::string Events() const {
        std::string all;
        for (auto& e : events)
            all += e + " ";
        return all;
    }

    static UserBo& User() { return UserLogic::Inst()->User; }

    TestSupport::TempFolder folder;
    std::optional<ServerProcess> server;
    std::optional<Engine::Runtime> runtime;
    NetTest::FakeFacts* facts = nullptr;
    std::vector<std::string> events;
    std::unique_ptr<Engine::PreferenceStore> previousStore;
};

TEST_F(BackendEndToEnd, ThePlayersAccountLivesOnTheBackend) {
    // Register, log in, start-up data: level 1 with full lives.
    RegisterLogic::Inst()->DoRegisterUser(LocalModel{});
    ASSERT_TRUE(RunUntil([] { return RegisterLogic::Inst()->IsLocalOldUser(); })) << "registration";
    ASSERT_TRUE(RpcLogic::Inst()->NeedLogin());
    SignIn();
    EXPECT_EQ(User().Level(), 1);
    const int32_t full = MetaLogic::Inst()->Config.LifeMaxCount;
    EXPECT_GT(full, 0);
    EXPECT_EQ(User().Energy(), full);
    const int32_t coins = User().Coins();

    // A level started costs a life; won, it is worth a level, its coins and a star.
    bool started = false;
    RpcLogic::Inst()->StartLevel({}, [&] { started = true; });
    ASSERT_TRUE(RunUntil([&] { return started; })) << Events();
    EXPECT_EQ(User().Energy(), full - 1);
    RpcLogic::Inst()->PassLevel(true, 1, 30, false, 0, {});
    ASSERT_TRUE(Settle()) << Events();

    // A call made offline waits; the next run keeps its session, sends it, and reads the same values.
    SetReach(0);
    RpcLogic::Inst()->CompleteTutorialStep(1);
    ASSERT_EQ(events, std::vector<std::string>{"network"});
    events.clear();
    SetReach(2);
    Launch();
    ASSERT_FALSE(RpcLogic::Inst()->NeedLogin()) << "the session is kept";
    ASSERT_FALSE(RpcSender::Inst()->Pending().Empty());
    SignIn();
    EXPECT_TRUE(RpcSender::Inst()->Pending().Empty());
    EXPECT_EQ(User().Level(), 2);
    EXPECT_EQ(User().Coins(), coins + 30);
    EXPECT_EQ(User().Stars(), 1);
    EXPECT_EQ(User().Energy(), full - 1);
    EXPECT_TRUE(User().IsTutorialStepCompleted(1));

    // Killed after the backend applied a level start and a pass but before their replies were read:
    // the next run finds them pending, has lost its session, logs in and re-sends both under the new
    // session marked "flg":1. The backend answers them as before and adds nothing.
    RpcLogic::Inst()->StartLevel({}, {});
    RpcLogic::Inst()->PassLevel(true, 2, 30, false, 0, {});
    const std::string leftPending = Engine::PlayerPrefs::GetString(RpcSender::PendingStorageKey, "");
    ASSERT_NE(leftPending.find("passLevel"), std::string::npos);
    ASSERT_TRUE(Settle()) << Events();
    runtime.reset();
    Engine::PlayerPrefs::SetString(RpcSender::PendingStorageKey, leftPending);
    Engine::PlayerPrefs::DeleteKey(RpcSender::SessionStorageKey);
    Launch();
    ASSERT_TRUE(RpcLogic::Inst()->NeedLogin());
    SignIn();
    EXPECT_TRUE(RpcSender::Inst()->Pending().Empty());
    EXPECT_EQ(User().Level(), 3);
    EXPECT_EQ(User().Coins(), coins + 60);
    EXPECT_EQ(User().Stars(), 2);
    EXPECT_EQ(User().Energy(), full - 2) << "one life per level started, not one per sending";
    EXPECT_TRUE(events.empty()) << Events();

    // Five lives for 900 coins without 900 coins: refused, nothing changed.
    ASSERT_LT(User().Coins(), 900);
    bool bought = false;
    RpcLogic::Inst()->BuyBundle(3, 1, [&] { bought = true; });
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(bought);
    EXPECT_EQ(events, std::vector<std::string>{"data:1002"});
    events.clear();

    // Two tasks paid with the two stars, then one with none left: refused, only the first two recorded.
    // One at a time: calls in flight together may reach the backend in any order.
    for (int task : {1, 2, 3}) {
        RpcLogic::Inst()->ChapterAction("CompleteTask", 1, task);
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(events, std::vector<std::string>{"data:1003"});
    events.clear();

    // A gift code works once.
    std::vector<std::string> messages;
    auto redeemed = [&](const std::string& message, const RewardLogic::Rewards&) {
        messages.push_back(message);
    };
    RpcLogic::Inst()->Redeem("LANTERN2027", redeemed);
    ASSERT_TRUE(RunUntil([&] { return messages.size() == 1; }));
    RpcLogic::Inst()->Redeem("LANTERN2027", redeemed);
    ASSERT_TRUE(RunUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages, (std::vector<std::string>{"", "此兑换码已使用"}));

    // The debug reset belongs to a backend started with --debug only.
    RpcLogic::Inst()->ResetData(0, 40, 0, 0, false, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events, std::vector<std::string>{"data:1006"});
    events.clear();

    // What the backend holds now, read by a fresh start-up.
    Launch();
    SignIn();
    EXPECT_EQ(User().Level(), 3);
    EXPECT_EQ(User().Coins(), coins + 60 + 100);
    EXPECT_EQ(User().Energy(), full - 2);
    EXPECT_EQ(User().Stars(), 0);
    EXPECT_EQ(User().UserExtend().ChapterMap.at(1)->TaskIds, (std::vector<int32_t>{1, 2}));
}

} // namespace
