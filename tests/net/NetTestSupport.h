#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/HttpTransport.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/platform/WallClock.h"
#include "src/app/DebugUtil.h"
#include "src/app/DeviceInfo.h"
#include "src/app/EventDispatcher.h"
#include "src/app/GameConfig.h"
#include "src/net/NetTransport.h"
#include "src/net/Reachability.h"
#include "src/net/RpcLogic.h"
#include "src/net/RpcSender.h"
#include "src/tables/LanguageTool.h"

namespace NetTest {

// A transport that keeps every request until the test answers it. Answers run when the test calls
// them, never inside Send, as the engine's client does from its frame step.
class FakeTransport : public Engine::HttpTransport {
public:
    struct Call {
        uint64_t id;
        Engine::HttpRequest request;
        Done done;
        bool answered = false;
    };

    uint64_t Send(Engine::HttpRequest request, Done done, Progress) override {
        calls.push_back(Call{++m_lastId, std::move(request), std::move(done)});
        return m_lastId;
    }
    void Cancel(uint64_t id) override {
        for (Call& call : calls)
            if (call.id == id) call.answered = true;
    }
    size_t InFlight() const override {
        size_t n = 0;
        for (const Call& call : calls)
            n += call.answered ? 0 : 1;
        return n;
    }

    // The oldest call not yet answered.
    Call& Next() {
        for (Call& call : calls)
            if (!call.answered) return call;
        throw std::logic_error("no request in flight");
    }
    void Answer(Call& call, int status, std::string body) {
        Engine::HttpResponse response;
        response.status = status;
        response.body = std::move(body);
        call.answered = true;
        call.done(response);
    }
    void Answer(int status, std::string body) { Answer(Next(), status, std::move(body)); }
    void Drop(Call& call, std::string error = "Connection reset by peer") {
        Engine::HttpResponse response;
        response.error = std::move(error);
        call.answered = true;
        call.done(response);
    }
    void Drop() { Drop(Next()); }

    std::vector<Call> calls;

private:
    uint64_t m_lastId = 0;
};

// Fixed device facts: region US, English, reachable through a local network.
class FakeFacts : public Engine::DeviceFacts::Source {
public:
    int reach = 2;
    std::string UniqueIdentifier() override { return "device-1"; }
    std::string RegionCode() override { return "us"; }
    std::string SystemLanguage() override { return "English"; }
    std::string OperatingSystem() override { return "Debian 12"; }
    int Reachability() override { return reach; }
};

// A gateway reply text.
inline std::string ReplyText(const std::string& method, Engine::Json body = Engine::Json::object(),
                             Engine::Json header = Engine::Json::object()) {
    if (!header.contains("errCode")) header["errCode"] = 0;
    body["method"] = method;
    return Engine::DumpJson(Engine::Json{{"header", header}, {"body", body}});
}
inline std::string LoginReply(const std::string& uk, int st, int64_t ts) {
    return ReplyText("login", Engine::Json::object(),
                     Engine::Json{{"errCode", 0}, {"uk", uk}, {"st", st}, {"ts", ts}});
}
inline std::string ErrorReply(int code) {
    return Engine::DumpJson(Engine::Json{{"header", {{"errCode", code}}}, {"body", Engine::Json::object()}});
}

// A runtime, an in-memory preference store, fixed device facts, a pinned UTC clock, the fake
// transport in place and the sender registered as uid 42 with the key "dev-1". The two error panels
// are recorded instead of opened.
class Fixture : public ::testing::Test {
protected:
    static constexpr int64_t kUtc = 1'800'000'000;

    void SetUp() override {
        EventUtil::EventDispatcher::internal_Reset();
        previousStore = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        auto f = std::make_unique<FakeFacts>();
        facts = f.get();
        Engine::DeviceFacts::SetSource(std::move(f));
        Framework::DeviceInfo::internal_Reset();
        Framework::Tables::LanguageTool::SetSystemLanguageSource(
            [] { return Framework::Tables::SystemLanguage::English; });
        SetUtc(kUtc);
        auto config = std::make_unique<GameConfig>();
        config->AppVersion = "1.2.0";
        config->BuildNumber = 12;
        config->DebugEnable = true;
        config->_serverType = GameConfig::ServerType::Local;
        config->LocalServer = "http://127.0.0.1:18088/";
        GameConfig::internal_SetInstance(std::move(config));
        Net::NetTransport::Use(&transport);
        Net::Reachability::Forget();
    }
    void TearDown() override {
        Net::NetTransport::Use(nullptr);
        Net::Reachability::Forget();
        GameConfig::internal_Reset();
        Engine::WallClock::SetFixedUtcTicks(std::nullopt);
        Framework::Tables::LanguageTool::SetSystemLanguageSource({});
        Engine::DeviceFacts::SetSource(nullptr);
        Framework::DeviceInfo::internal_Reset();
        Engine::PlayerPrefs::SetStore(std::move(previousStore));
        EventUtil::EventDispatcher::internal_Reset();
    }

    // 0 unreachable, 1 carrier data, 2 local network.
    void SetReach(int reach) {
        facts->reach = reach;
        Net::Reachability::Forget();
    }
    static void SetUtc(int64_t seconds) {
        Engine::WallClock::SetFixedUtcTicks(seconds * Engine::WallClock::TicksPerSecond);
    }

    // RpcLogic.Init as the start scene runs it, with the panels recorded, and the registration done.
    void StartScene(int64_t uid = 42, const std::string& sk = "dev-1") {
        RpcLogic::Inst()->SetPanelOpener([this](const std::string& path, const UIArgs& args) {
            std::string entry = path == RpcLogic::NetworkErrorPanel ? "network" : "data";
            if (!args.empty()) entry += ":" + std::to_string(std::any_cast<int>(args[0]));
            events.push_back(entry);
        });
        RpcLogic::Inst()->Init();
        Sender().UpdateUserReg(uid, sk);
    }
    RpcSender& Sender() { return *RpcSender::Inst(); }
    RpcLogic& Logic() { return *RpcLogic::Inst(); }

    // A stored session as an earlier run left it.
    static void StoreSession(const std::string& uk, int st, int64_t t) {
        Engine::PlayerPrefs::SetString(RpcSender::SessionStorageKey,
                                       Engine::DumpJson(Engine::Json{{"uk", uk}, {"st", st}, {"t", t}}));
    }
    static Engine::Json StoredPending() {
        const std::string text = Engine::PlayerPrefs::GetString(RpcSender::PendingStorageKey, "");
        return text.empty() ? Engine::Json::array() : Engine::ParseJson(text).Value;
    }
    // The methods of the stored pending calls, oldest first.
    static std::vector<std::string> PendingMethods() {
        std::vector<std::string> methods;
        for (const Engine::Json& packet : StoredPending())
            methods.push_back(packet["body"]["method"]);
        return methods;
    }
    static Engine::Json SentPacket(const FakeTransport::Call& call) {
        return Engine::ParseJson(call.request.body).Value;
    }

    Engine::Runtime rt;
    Engine::LogCapture log;
    FakeTransport transport;
    FakeFacts* facts = nullptr;
    // The panels opened ("network", "data:<code>") and the callbacks run, in order.
    std::vector<std::string> events;
    std::unique_ptr<Engine::PreferenceStore> previousStore;
};

} // namespace NetTest
