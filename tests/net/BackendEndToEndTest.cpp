// The game's own sync code, over the engine's HTTP client, against the real lantervale-server
// program on a free port with a fresh database: what the backend stores is what the client shows.
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "src/net/RegisterLogic.h"
#include "src/storage/LocalModels.h"
#include "src/storage/UserLogic.h"
#include "support/TempFolder.h"
#include "tests/net/NetTestSupport.h"

namespace {

// lantervale-server started for one test and stopped after it.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> extra = {}) {
        std::string portFile = (folder / "port").string();
        std::vector<std::string> args = {
            LV_SERVER_EXE, "--port", "0", "--db", (folder / "db.sqlite").string(), "--port-file", portFile};
        args.insert(args.end(), extra.begin(), extra.end());
        m_pid = fork();
        if (m_pid == 0) {
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        for (int i = 0; i < 1000 && port == 0; ++i) {
            std::ifstream in(portFile);
            if (!(in >> port)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~ServerProcess() {
        if (m_pid > 0) {
            // The database is thrown away: no need to wait for kept-alive connections to time out.
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    TestSupport::TempFolder folder;
    int port = 0;

private:
    pid_t m_pid = -1;
};

class BackendEndToEnd : public NetTest::Fixture {
protected:
    void SetUp() override {
        NetTest::Fixture::SetUp();
        Engine::WallClock::SetFixedUtcTicks(std::nullopt);
        Net::NetTransport::Use(nullptr); // the runtime's client
        ASSERT_GT(server.port, 0) << "the backend did not start";
        GameConfig::Inst().ServerOverride = server.Url();
    }

    // Steps frames until `done` holds, for at most ten seconds of wall time.
    bool StepUntil(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
            rt.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs one call that ends in a callback; false when it never does.
    bool Run(const std::function<void(RpcLogic::Callback)>& call) {
        bool called = false;
        call([&] { called = true; });
        return StepUntil([&] { return called; });
    }

    // Registration, then RpcLogic as the start scene sets it up.
    void Register() {
        RegisterLogic::Inst()->Init();
        RegisterLogic::Inst()->DoRegisterUser(LocalModel{});
        ASSERT_TRUE(StepUntil([] { return RegisterLogic::Inst()->IsLocalOldUser(); }));
        RpcLogic::Inst()->SetPanelOpener([this](const std::string& path, const UIArgs& args) {
            std::string entry = path == RpcLogic::NetworkErrorPanel ? "network" : "data";
            if (!args.empty()) entry += ":" + std::to_string(std::any_cast<int>(args[0]));
            events.push_back(entry);
        });
        RpcLogic::Inst()->Init();
        RegisterLogic::Inst()->InitService();
    }
    // Every singleton of the run is dropped: the next use builds it again from the preference store,
    // as a new start of the program does.
    void Restart() {
        ASSERT_TRUE(Engine::GameObject::Find("MonoSingleton:RpcSender"));
        for (const char* name :
             {"MonoSingleton:RpcLogic", "MonoSingleton:RpcSender", "MonoSingleton:RegisterLogic",
              "MonoSingleton:UserLogic", "MonoSingleton:AppLogic"})
            if (Engine::GameObject* go = Engine::GameObject::Find(name)) Engine::Object::DestroyImmediate(go);
        ASSERT_FALSE(Engine::GameObject::Find("MonoSingleton:RpcSender"))
            << "the sender of the first run is gone";
        Register();
    }
    UserBo& User() { return UserLogic::Inst()->User; }

    ServerProcess server;
};

TEST_F(BackendEndToEnd, APlayerRegistersPlaysAndComesBackToTheSameValues) {
    Register();
    ASSERT_TRUE(Run([&](auto cb) { Logic().Login(cb); }));
    ASSERT_TRUE(Run([&](auto cb) { Logic().GameInit(cb); }));
    EXPECT_EQ(User().Level(), 1);
    EXPECT_EQ(User().Energy(), 5);
    const int coins = User().Coins();

    ASSERT_TRUE(Run([&](auto cb) { Logic().StartLevel({}, cb); }));
    EXPECT_EQ(User().Energy(), 4);
    ASSERT_TRUE(Run([&](auto cb) { Logic().PassLevel(true, 1, 25, false, 0, cb); }));
    ASSERT_TRUE(Run([&](auto cb) { Logic().GameInit(cb); }));
    EXPECT_EQ(User().Level(), 2);
    EXPECT_EQ(User().Coins(), coins + 25);
    EXPECT_EQ(User().Stars(), 1);
    EXPECT_EQ(User().Energy(), 4);

    // A new start with the stored session flushes (nothing is pending) and needs no login.
    Restart();
    EXPECT_FALSE(Logic().NeedLogin());
    ASSERT_TRUE(Run([&](auto cb) { Logic().FlushPendingRequests(cb); }));
    ASSERT_TRUE(Run([&](auto cb) { Logic().GameInit(cb); }));
    EXPECT_EQ(User().Level(), 2);
    EXPECT_EQ(User().Coins(), coins + 25);
    EXPECT_EQ(User().Stars(), 1);
    EXPECT_TRUE(events.empty()) << events.front();
}

TEST_F(BackendEndToEnd, APassWhoseReplyWasLostIsSentAgainUnderANewSessionAndCountedOnce) {
    Register();
    ASSERT_TRUE(Run([&](auto cb) { Logic().Login(cb); }));
    ASSERT_TRUE(Run([&](auto cb) { Logic().GameInit(cb); }));
    const int coins = User().Coins();
    bool passed = false;
    Logic().PassLevel(true, 1, 25, false, 0, [&] { passed = true; });
    // The call as the sender stored it before it went out.
    const std::string pending = Engine::PlayerPrefs::GetString(RpcSender::PendingStorageKey, "");
    ASSERT_NE(pending.find("passLevel"), std::string::npos);
    ASSERT_TRUE(StepUntil([&] { return passed; }));
    // The backend applied it, but the reply is lost as far as the next start knows.
    Engine::PlayerPrefs::SetString(RpcSender::PendingStorageKey, pending);
    Restart();
    ASSERT_TRUE(Run([&](auto cb) { Logic().Login(cb); }));
    ASSERT_TRUE(StepUntil([&] { return PendingMethods().empty(); }))
        << "the call is sent again after the login";
    ASSERT_TRUE(Run([&](auto cb) { Logic().GameInit(cb); }));
    EXPECT_EQ(User().Level(), 2);
    EXPECT_EQ(User().Coins(), coins + 25);
    EXPECT_EQ(User().Stars(), 1);
}

TEST_F(BackendEndToEnd, RefusedCallsOpenTheDataErrorPanelAndChangeNothing) {
    Register();
    ASSERT_TRUE(Run([&](auto cb) { Logic().Login(cb); }));
    ASSERT_TRUE(Run([&](auto cb) { Logic().GameInit(cb); }));
    const int coins = User().Coins();
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* panel;
    };
    const Case cases[] = {
        {"a bundle the coins cannot pay", [&] { Logic().BuyBundle(205, 1, [] {}); }, "data:1002"},
        {"a task the stars cannot pay", [&] { Logic().ChapterAction("CompleteTask", 1, 1); }, "data:1003"},
        {"resetData without --debug", [&] { Logic().ResetData(99999, 0, 0, 0, false, 0); }, "data:1006"},
    };
    for (const Case& c : cases) {
        events.clear();
        c.call();
        ASSERT_TRUE(StepUntil([&] { return !events.empty(); })) << c.name;
        EXPECT_EQ(events, (std::vector<std::string>{c.panel})) << c.name;
    }
    ASSERT_TRUE(Run([&](auto cb) { Logic().GameInit(cb); }));
    EXPECT_EQ(User().Coins(), coins);
    EXPECT_EQ(User().Stars(), 0);

    // A gift code is taken once.
    std::vector<std::string> messages;
    for (int i = 0; i < 2; ++i) {
        bool done = false;
        Logic().Redeem("LANTERN2027", [&](const std::string& message, const RewardLogic::Rewards&) {
            messages.push_back(message);
            done = true;
        });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"", "此兑换码已使用"}));
    ASSERT_TRUE(Run([&](auto cb) { Logic().GameInit(cb); }));
    EXPECT_EQ(User().Coins(), coins + 100);
}

} // namespace
