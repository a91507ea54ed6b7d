// What the client reads from the backend: the "app" and registration replies and the gateway's
// answers to a login and to a call. Whatever comes back, with whatever status, the client answers
// each call exactly once (the handler, a data error or a network failure, the call kept pending for
// the retry), and a reply that does not read changes no stored record into something that does not.
#include "support/FuzzSupport.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Serializer.h"
#include "engine/net/HttpTransport.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/platform/WallClock.h"
#include "src/app/DeviceInfo.h"
#include "src/app/EventDispatcher.h"
#include "src/app/GameConfig.h"
#include "src/net/AppLogic.h"
#include "src/net/NetTransport.h"
#include "src/net/Reachability.h"
#include "src/net/RegisterLogic.h"
#include "src/net/RpcSender.h"
#include "src/storage/LocalModels.h"
#include "src/tables/LanguageTool.h"

namespace {

// Keeps every request until the target answers it.
class HeldTransport : public Engine::HttpTransport {
public:
    // Entries are never erased from the list: an answered or cancelled call is merely flagged,
    // which keeps ids and positions stable.
    struct Call {
        Engine::HttpRequest request;
        Done done;
        bool answered = false;
    };
    // Nothing is answered here. The id is the new length of the list, so the first request gets id
    // 1 and sits at index 0; Cancel subtracts one to find it again.
    uint64_t Send(Engine::HttpRequest request, Done done, Progress) override {
        calls.push_back(Call{std::move(request), std::move(done)});
        return calls.size();
    }
    // Cancelling marks the call as answered without running its done callback, so Next passes over
    // it. An id that was never handed out, 0 included, makes at() throw.
    void Cancel(uint64_t id) override { calls.at(id - 1).answered = true; }
    size_t InFlight() const override {
        size_t n = 0;
        for (const Call& call : calls)
            n += call.answered ? 0 : 1;
        return n;
    }
    // Gives the oldest unanswered call, or null when none waits. The pointer leads into the
    // vector, so a later Send may invalidate it; GatewayReply asks again after each answer.
    Call* Next() {
        for (Call& call : calls)
            if (!call.answered) return &call;
        return nullptr;
    }
    void Answer(Call& call, int status, std::string body, bool drop) {
        Engine::HttpResponse response;
        // A dropped call gets an error text and keeps the response's default status, so the status
        // argument goes unused; the body is passed along in both cases.
        if (drop)
            response.error = "Connection reset by peer";
        else
            response.status = status;
        response.body = std::move(body);
        // Marked before the callback runs, because done may send a follow-up request or ask what
        // is in flight, and this call must no longer count as waiting.
        call.answered = true;
        call.done(response);
    }
    std::vector<Call> calls;
};

// Fixed answers in place of the machine's own, so that an input gives the same run wherever it is
// replayed.
class Facts : public Engine::DeviceFacts::Source {
public:
    std::string UniqueIdentifier() override { return "device-1"; }
    std::string RegionCode() override { return "us"; }
    std::string SystemLanguage() override { return "English"; }
    std::string OperatingSystem() override { return "Debian 12"; }
    int Reachability() override { return 2; }
};

// One runtime and one set of services per input, so no input leaves state for the next.
struct Scope {
    HeldTransport transport;
    std::unique_ptr<Engine::Runtime> runtime;

    Scope() {
        EventUtil::EventDispatcher::internal_Reset();
        Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        Engine::DeviceFacts::SetSource(std::make_unique<Facts>());
        Framework::DeviceInfo::internal_Reset();
        Framework::Tables::LanguageTool::SetSystemLanguageSource(
            [] { return Framework::Tables::SystemLanguage::English; });
        // Seconds turned into ticks, starting from int64_t so the product is computed in 64 bits.
        // The login reply in GatewayReply carries the same second as its ts.
        Engine::WallClock::SetFixedUtcTicks(int64_t{1'800'000'000} * Engine::WallClock::TicksPerSecond);
        auto config = std::make_unique<GameConfig>();
        config->AppVersion = "1.2.0";
        config->BuildNumber = 12;
        config->_serverType = GameConfig::ServerType::Local;
        config->LocalServer = "http://127.0.0.1:18088/";
        GameConfig::internal_SetInstance(std::move(config));
        Net::NetTransport::Use(&transport);
        Net::Reachability::Forget();
        runtime = std::make_unique<Engine::Runtime>();
    }
    ~Scope() {
        // The runtime goes first, while the transport, configuration and clock it was created
        // under are still installed. The transport must then be unregistered before the member it
        // points to is destroyed.
        runtime.reset();
        Net::NetTransport::Use(nullptr);
        Net::Reachability::Forget();
        GameConfig::internal_Reset();
        Engine::WallClock::SetFixedUtcTicks(std::nullopt);
        Framework::Tables::LanguageTool::SetSystemLanguageSource({});
        Engine::DeviceFacts::SetSource(nullptr);
        Framework::DeviceInfo::internal_Reset();
        Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        EventUtil::EventDispatcher::internal_Reset();
    }
};

// Remainders 0 to 2 give 200, so about half of all bytes let the body be read as a successful
// reply. A byte of 9 leaves 3 and gives 500.
int StatusOf(unsigned char byte) {
    static const int statuses[] = {200, 200, 200, 500, 404, 302};
    return statuses[byte % 6];
}

// Stored records read back by the serialiser, whatever the reply did to them.
void StoredRecordsRead() {
    AppModel app;
    const std::string appText = Engine::PlayerPrefs::GetString(AppLogic::StorageKey, "");
    // An empty text means nothing was stored, which is a valid outcome of a refused reply and is
    // not checked further.
    if (!appText.empty())
        Fuzz::Expect(Engine::Serializer::FromString(appText, app).Ok(), "the stored app record reads",
                     appText);
    RegisterModel reg;
    const std::string regText = Engine::PlayerPrefs::GetString(RegisterLogic::StorageKey, "");
    if (!regText.empty())
        Fuzz::Expect(Engine::Serializer::FromString(regText, reg).Ok(), "the stored registration reads",
                     regText);
}

void AppReply(Scope& scope, int status, bool drop, const std::string& body) {
    int called = 0;
    AppLogic::Inst()->FetchInfo([&] { ++called; });
    HeldTransport::Call* call = scope.transport.Next();
    Fuzz::Expect(call != nullptr, "the app information is asked for");
    scope.transport.Answer(*call, status, body, drop);
    Fuzz::Expect(called == 1, "the app fetch calls back once");
}

void RegisterReply(Scope& scope, int status, bool drop, const std::string& body) {
    RegisterLogic::Inst()->RegisterUser(LocalModel{});
    // Unlike the app fetch, registering is not required to send a request. With none waiting there
    // is nothing to answer, and StoredRecordsRead remains the check.
    if (HeldTransport::Call* call = scope.transport.Next()) scope.transport.Answer(*call, status, body, drop);
}

// Sends one call and answers what the sender puts on the wire. Without answerLogin the fuzzed
// reply meets the first request; with it, that request gets a good login and the fuzzed reply
// meets the next one.
void GatewayReply(Scope& scope, int status, bool drop, const std::string& body, bool answerLogin) {
    int errors = 0, networkErrors = 0, handled = 0;
    RpcSender& sender = *RpcSender::Inst();
    sender.Init([&] { ++networkErrors; }, [&](int32_t) { ++errors; });
    sender.UpdateUserReg(42, "dev-1");
    Engine::Json call{{"level", 1}, {"method", "startLevel"}};
    sender.SendMessage(
        call, [&](const Engine::Json&) { ++handled; }, [&](int32_t) { ++errors; });
    HeldTransport::Call* first = scope.transport.Next();
    Fuzz::Expect(first != nullptr, "a call is sent");
    if (answerLogin) {
        // The login first, well formed, so the fuzzed text answers the call itself.
        const std::string login = Engine::DumpJson(
            Engine::Json{{"header", {{"errCode", 0}, {"uk", "u-1"}, {"st", 1}, {"ts", 1'800'000'000}}},
                         {"body", {{"method", "login"}}}});
        scope.transport.Answer(*first, 200, login, false);
        first = scope.transport.Next();
        if (!first) return;
    }
    scope.transport.Answer(*first, status, body, drop);
    // An answer can make the sender send again, so the same body is replayed with status 200. The
    // bound of four ends the run even if every reply causes another request.
    for (int more = 0; more < 4; ++more) {
        HeldTransport::Call* next = scope.transport.Next();
        if (!next) break;
        scope.transport.Answer(*next, 200, body, false);
    }
    Fuzz::Expect(handled <= 1, "a call's handler runs at most once");
    const bool pending = !sender.Pending().Empty();
    // Checked in one direction only: a call that was not handled may rightly stay pending for a
    // retry.
    if (handled == 1) Fuzz::Expect(!pending, "a handled call leaves the pending list");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    // The first byte picks the target, the second the status and the drop, and the rest is the
    // body, which may be empty. Bytes 3 and 9 mean a gateway call after a good login, answered
    // with 500 and not dropped.
    if (size < 2) return 0;
    Engine::Serializer::SetDefaultMode(Engine::NameMode::CamelCase);
    const int status = StatusOf(data[1]);
    // Taken from the same byte as the status: 16, 33, 50 and so on drop the connection, 15 of the
    // 256 values.
    const bool drop = data[1] % 17 == 16;
    const std::string body(Fuzz::Text(data + 2, size - 2));
    Scope scope;
    switch (data[0] % 4) {
    case 0:
        AppReply(scope, status, drop, body);
        break;
    case 1:
        RegisterReply(scope, status, drop, body);
        break;
    case 2:
        GatewayReply(scope, status, drop, body, false);
        break;
    default:
        GatewayReply(scope, status, drop, body, true);
        break;
    }
    // Must run while scope is alive, since its destructor replaces the preference store with an
    // empty one.
    StoredRecordsRead();
    return 0;
}
