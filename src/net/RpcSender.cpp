/*
 * Posts calls to the gateway, keeps those without an answer and sends them again after a network
 * failure or a login. SendMessage wraps a body in a packet, notes it in the pending list (a failed
 * login is held in m_failedLogin instead) and hands it to Exchange, whose response Classify turns
 * into a success, a data error or a network failure. RetryRequests, FlushPendingRequests and
 * AfterLogin resend through StepSequence, one call at a time. Init has to load the session and
 * UpdateUserReg has to set the address before a call can go out.
 */
#include "src/net/RpcSender.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <exception>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/WallClock.h"
#include "src/app/DebugUtil.h"
#include "src/app/DeviceHelper.h"
#include "src/app/GameConfig.h"
#include "src/net/NetTransport.h"
#include "src/net/Reachability.h"
#include "src/net/RpcResponseCode.h"
#include "src/net/RuntimePlatform.h"
#include "src/storage/TimeLogic.h"
#include "src/tables/LanguageTool.h"

namespace {

std::string Upper(std::string text) {
    // The parameter is an unsigned char because std::toupper is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool Reachable() {
    return Net::Reachability::Reachable();
}

// Empty for a missing member, a text or a fraction, so callers can tell "not there" from a real 0.
std::optional<int64_t> Int64Member(const Engine::Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    // A value above INT64_MAX would not survive the conversion: 9223372036854775808 would come out
    // as the lowest negative number.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return std::nullopt;
    return it->get<int64_t>();
}

// An integer member that fits 32 bits; empty when absent, of another kind or out of range.
std::optional<int32_t> Int32Member(const Engine::Json& object, const char* name) {
    std::optional<int64_t> value = Int64Member(object, name);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*value);
}

} // namespace

// The calls a retry, flush or post-login resend walks, in order, and what follows the walk.
struct RpcSender::Sequence {
    Resend Mode = Resend::Flush;
    // Ids and not entry pointers, because calls may be answered and removed between two steps. The
    // list is taken once at the start, so calls added later are not part of the walk.
    std::vector<uint64_t> Ids;
    // Already points past the call in flight.
    size_t Next = 0;
    std::function<void()> OnDone;
    // Runs at the first network failure, which ends the walk; OnDone then does not run.
    std::function<void()> OnFail;
};

void RpcSender::Init(std::function<void()> onNetworkError, std::function<void(int32_t)> onDataError) {
    m_onNetworkError = std::move(onNetworkError);
    m_onDataError = std::move(onDataError);
    // Lets the first failure after a new Init open a panel again.
    m_networkErrorReported = false;
    LoadLoginSession();
    PendingList().Load();
}

void RpcSender::UpdateUserReg(int64_t userId, std::string key) {
    sessionKey = std::move(key);
    uid = userId;
    lang = Upper(Framework::DeviceHelper::GetCountry()) + "_" +
           Upper(Tavrin::Scripts::Common::LanguageHelper::Get2LetterIsoCodeFromSystemLanguage());
    // Nothing is put between the two parts, so the configured server address has to end with its
    // own slash. While url is empty, Exchange refuses to send.
    url = GameConfig::ServerUrl() + "gateway";
}

int64_t RpcSender::UtcNowSeconds() {
    return Engine::WallClock::UtcNowTicks() / Engine::WallClock::TicksPerSecond;
}

// A last active time below 1 counts as unknown and does not expire the session. An age of exactly
// SessionLifetimeSeconds is still accepted; one second more asks for a login.
bool RpcSender::NeedLogin() const {
    if (uk.empty()) return true;
    return lastActiveTime >= 1 && UtcNowSeconds() - lastActiveTime > SessionLifetimeSeconds;
}

PendingRequests& RpcSender::PendingList() {
    m_pending.Load();
    return m_pending;
}

const PendingRequests& RpcSender::Pending() {
    return PendingList();
}

RpcPacket RpcSender::BuildPacket(Engine::Json body, bool login) {
    RpcPacket packet;
    packet.Body = std::move(body);
    Engine::Json& header = packet.Header;
    header["v"] = Framework::DeviceHelper::GetAppVersion();
    header["sk"] = sessionKey;
    header["aid"] = AppId;
    header["lang"] = lang;
    header["pf"] = Net::RuntimePlatform::Name();
    if (login) {
        header["st"] = 0;
    } else {
        // The number is raised and saved before the call goes out: with st at 7 this packet
        // carries 8. A login carries 0, has no "uk" and uses up no number.
        ++st;
        SaveLoginSession();
        header["uk"] = uk;
        header["st"] = st;
    }
    return packet;
}

void RpcSender::SendMessage(Engine::Json body, DataHandlerFn dataHandler,
                            DataErrorHandlerFn dataErrorHandler) {
    auto method = body.is_object() ? body.find(KeyMethod) : body.end();
    // A refused body is only logged: neither handler runs and nothing is added to the pending
    // list.
    if (!body.is_object() || method == body.end() || !method->is_string()) {
        Engine::Log::Error("RpcSender.SendMessage: a call without \"method\" is not sent");
        return;
    }
    const bool login = method->get<std::string>() == RPCMethodLogin;
    RpcPacket packet = BuildPacket(std::move(body), login);

    // A login stays out of the pending list because the listed calls depend on the "uk" it brings
    // and have to wait for it.
    if (login) {
        // A newer login replaces one that failed earlier.
        auto request = std::make_unique<RpcRequest>();
        request->Packet = packet;
        request->DataHandler = std::move(dataHandler);
        request->DataErrorHandler = std::move(dataErrorHandler);
        m_failedLogin.reset();
        if (!Reachable()) {
            DebugUtil::LogError("Internet Not Reachable");
            // Kept whole, handlers included, so that RetryRequests can send it first.
            m_failedLogin = std::move(request);
            ReportNetworkError();
            return;
        }
        std::shared_ptr<RpcRequest> shared(std::move(request));
        Engine::Handle<RpcSender> self(this);
        Exchange(shared->Packet, [self, shared](Reply reply) {
            RpcSender* sender = self.Get();
            if (!sender) return;
            switch (reply.Kind) {
            case ReplyKind::NetworkFailure:
                // Copied back with its handlers, since the shared request goes away with this
                // lambda.
                sender->m_failedLogin = std::make_unique<RpcRequest>(*shared);
                sender->ReportNetworkError();
                break;
            case ReplyKind::DataError:
                sender->ReportDataError(reply.ErrCode);
                if (shared->DataErrorHandler) shared->DataErrorHandler(reply.ErrCode);
                break;
            case ReplyKind::Success: {
                // The body is captured by value: the reply is gone when this callback returns,
                // while the handler may have to wait for several resends.
                auto then = [self, shared, body = reply.Body] {
                    if (RpcSender* s = self.Get()) s->CallHandler(shared->DataHandler, body);
                };
                // The waiting calls go first, then the login's handler. If a resend fails on the
                // network, the login itself still stands and is not repeated; its handler becomes
                // a continuation that a later successful retry runs.
                sender->AfterLogin(then, [self, then] {
                    if (RpcSender* s = self.Get()) {
                        s->AddContinuation(then);
                        s->ReportNetworkError();
                    }
                });
                break;
            }
            }
        });
        return;
    }

    // Added before the reachability check, so a call made offline is kept for the next retry. The
    // handlers are passed as copies because the lambda below takes the originals.
    const uint64_t id = PendingList().Add(packet, dataHandler, dataErrorHandler);
    if (!Reachable()) {
        DebugUtil::LogError("Internet Not Reachable");
        ReportNetworkError();
        return;
    }
    // Has to be set before Exchange, which may call back before it returns. It also keeps a retry
    // or flush that runs meanwhile from sending the same call twice.
    PendingList().Find(id)->InFlight = true;
    Engine::Handle<RpcSender> self(this);
    Exchange(packet, [self, id, dataHandler = std::move(dataHandler),
                      dataErrorHandler = std::move(dataErrorHandler)](Reply reply) {
        RpcSender* sender = self.Get();
        if (!sender) return;
        PendingRequests& pending = sender->PendingList();
        if (reply.Kind == ReplyKind::NetworkFailure) {
            // The entry stays in the list; clearing the flag lets the next walk pick it up again.
            if (PendingRequests::Entry* entry = pending.Find(id)) entry->InFlight = false;
            sender->ReportNetworkError();
            return;
        }
        // Answered, whatever the answer: the call is done.
        pending.Remove(id);
        if (reply.Kind == ReplyKind::DataError) {
            sender->ReportDataError(reply.ErrCode);
            if (dataErrorHandler) dataErrorHandler(reply.ErrCode);
            return;
        }
        // The entry is already removed, so anything the handler sends or flushes does not meet
        // this call again. The lambda's own copy of the handler is what keeps it alive.
        sender->CallHandler(dataHandler, reply.Body);
    });
}

void RpcSender::RetryRequests(std::function<void()> callback) {
    // The panel that asked is going away; a failure of this retry is reported afresh.
    m_networkErrorReported = false;
    Engine::Handle<RpcSender> self(this);
    auto finish = [self, callback] {
        if (callback) callback();
        if (RpcSender* s = self.Get()) s->RunContinuation();
    };
    // The callback runs before the report, so the panel that asked can close before a new one
    // opens.
    auto fail = [self, callback] {
        if (callback) callback();
        if (RpcSender* s = self.Get()) s->ReportNetworkError();
    };

    // A failed login goes before the waiting calls, because they need the session it brings.
    // Moving it out empties m_failedLogin, so a second retry does not send the same login again.
    if (m_failedLogin) {
        std::shared_ptr<RpcRequest> login(std::move(m_failedLogin));
        RpcPacket packet = login->Packet;
        // Set on the copy only; the kept login stays unmarked and is marked anew at each retry.
        packet.Header["flg"] = 1;
        Exchange(packet, [self, login, callback, fail](Reply reply) {
            RpcSender* sender = self.Get();
            if (!sender) return;
            switch (reply.Kind) {
            case ReplyKind::NetworkFailure:
                sender->m_failedLogin = std::make_unique<RpcRequest>(*login);
                fail();
                break;
            case ReplyKind::DataError:
                // A refused login is not put back, so the next retry goes straight to the waiting
                // calls.
                if (callback) callback();
                sender->ReportDataError(reply.ErrCode);
                if (login->DataErrorHandler) login->DataErrorHandler(reply.ErrCode);
                break;
            case ReplyKind::Success: {
                auto handle = [self, login, body = reply.Body] {
                    if (RpcSender* s = self.Get()) s->CallHandler(login->DataHandler, body);
                };
                // After the resends the order is the caller's callback, the login's handler, then
                // whatever earlier failures left as a continuation.
                sender->AfterLogin(
                    [self, callback, handle] {
                        if (callback) callback();
                        handle();
                        if (RpcSender* s = self.Get()) s->RunContinuation();
                    },
                    [self, handle, fail] {
                        // The login has succeeded and only the resends failed, so its handler is
                        // put off and the login packet is not kept.
                        if (RpcSender* s = self.Get()) s->AddContinuation(handle);
                        fail();
                    });
                break;
            }
            }
        });
        return;
    }

    // With nothing to send, the retry counts as done at once, which still runs the callback and
    // any continuation.
    if (PendingList().Waiting().empty()) {
        finish();
        return;
    }
    RunSequence(Resend::Retry, finish, fail);
}

void RpcSender::FlushPendingRequests(std::function<void()> callback) {
    if (PendingList().Waiting().empty()) {
        if (callback) callback();
        return;
    }
    Engine::Handle<RpcSender> self(this);
    RunSequence(
        Resend::Flush,
        [callback] {
            if (callback) callback();
        },
        [self, callback] {
            if (RpcSender* s = self.Get()) {
                // On failure the caller's callback is put off, not dropped: it runs once a later
                // retry gets through the whole list.
                if (callback) s->AddContinuation(callback);
                s->ReportNetworkError();
            }
        });
}

// Calls `then` directly, before returning, when nothing is waiting.
void RpcSender::AfterLogin(std::function<void()> then, std::function<void()> onFail) {
    if (PendingList().Waiting().empty()) {
        then();
        return;
    }
    RunSequence(Resend::AfterLogin, std::move(then), std::move(onFail));
}

void RpcSender::RunSequence(Resend mode, std::function<void()> onDone, std::function<void()> onFail) {
    // Shared, because the reply handler of each step holds the walk until the next step takes
    // over.
    auto sequence = std::make_shared<Sequence>();
    sequence->Mode = mode;
    sequence->Ids = PendingList().Waiting();
    sequence->OnDone = std::move(onDone);
    sequence->OnFail = std::move(onFail);
    StepSequence(std::move(sequence));
}

// Sends one call and is called again from its reply, so calls reach the gateway one after another
// in list order. With ids 4, 5 and 6, where 5 is answered meanwhile, it sends 4, skips 5, sends 6
// and then runs OnDone.
void RpcSender::StepSequence(std::shared_ptr<Sequence> sequence) {
    PendingRequests& pending = PendingList();
    PendingRequests::Entry* entry = nullptr;
    while (sequence->Next < sequence->Ids.size() && !entry) {
        // Next moves on as the id is read, so a walk does not try the same id twice.
        entry = pending.Find(sequence->Ids[sequence->Next++]);
        // Answered meanwhile, or sent again by someone else.
        if (entry && entry->InFlight) entry = nullptr;
    }
    if (!entry) {
        if (sequence->OnDone) sequence->OnDone();
        return;
    }

    if (sequence->Mode == Resend::AfterLogin) {
        // The old session is gone; the call keeps its own sequence number, so the backend can tell
        // a call it has already applied. Stored so that a later retry carries the new key too.
        entry->Packet.Header["uk"] = uk;
        pending.Save();
    }
    // A copy, so that "flg" does not get into the stored packet. A flush sends the packet just as
    // it was stored.
    RpcPacket packet = entry->Packet;
    if (sequence->Mode != Resend::Flush) packet.Header["flg"] = 1;
    entry->InFlight = true;
    const uint64_t id = entry->Id;

    Engine::Handle<RpcSender> self(this);
    Exchange(packet, [self, sequence, id](Reply reply) {
        RpcSender* sender = self.Get();
        if (!sender) return;
        PendingRequests& list = sender->PendingList();
        // Looked up again by id, because the list may have changed while the call was under way
        // and the earlier pointer may no longer hold.
        PendingRequests::Entry* current = list.Find(id);
        if (reply.Kind == ReplyKind::NetworkFailure) {
            if (current) current->InFlight = false;
            // The walk stops here; the calls after this one stay in the list for the next retry.
            if (sequence->OnFail) sequence->OnFail();
            return;
        }
        // Taken out before Remove, which discards the entry. An empty handler is allowed and is
        // skipped below.
        DataHandlerFn handler = current ? current->Handler : DataHandlerFn{};
        DataErrorHandlerFn errorHandler = current ? current->DataErrorHandler : DataErrorHandlerFn{};
        list.Remove(id);
        if (reply.Kind == ReplyKind::DataError) {
            if (sequence->Mode == Resend::Retry) {
                sender->ReportDataError(reply.ErrCode);
                if (errorHandler) errorHandler(reply.ErrCode);
            } else {
                // A start-up goes on whatever the server said of a call from an earlier run.
                Engine::Log::Warning("A pending gateway call was refused with errCode " +
                                     std::to_string(reply.ErrCode));
            }
        } else {
            sender->CallHandler(handler, reply.Body);
        }
        // Goes on after a refusal as well, and after a handler that threw, since CallHandler does
        // not let the exception out.
        sender->StepSequence(sequence);
    });
}

void RpcSender::Exchange(const RpcPacket& packet, std::function<void(Reply)> done) {
    const std::string method = packet.Method();
    const std::string text = packet.ToText();
    const std::string address =
        url + "?uid=" + std::to_string(uid) + "&_t=" + std::to_string(TimeLogic::Inst()->Now()) + "&_v=1.0";
    DebugUtil::Log(address);
    DebugUtil::Log("Send Request Method|{0} Body|{1}", method, text);

    Engine::HttpTransport* transport = Net::NetTransport::Get();
    if (url.empty() || !transport) {
        Engine::Log::Error(url.empty() ? "RpcSender: no gateway address before registration"
                                       : "RpcSender: no HTTP client");
        // An unfilled Reply is what Classify returns for a failed request too, so the call is kept
        // and can be retried. Here `done` runs before Exchange returns.
        done(Reply{});
        return;
    }
    Engine::HttpRequest request;
    request.method = "POST";
    request.url = address;
    const GameConfig* config = GameConfig::TryInst();
    const bool production = config && config->serverType() == static_cast<int>(GameConfig::ServerType::Prod);
    request.headers.emplace_back("Content-Type", production ? "application/msgpack" : "application/json");
    request.body = text;
    request.timeoutSeconds = TimeoutSeconds;

    Engine::Handle<RpcSender> self(this);
    // If the sender is gone when the response arrives, `done` is not called and no handler runs.
    transport->Send(std::move(request),
                    [self, method, done = std::move(done)](const Engine::HttpResponse& response) {
                        RpcSender* sender = self.Get();
                        if (!sender) return;
                        done(sender->Classify(response, method));
                    });
}

// Every early return without a Kind counts as a network failure, so a call with an unreadable
// reply stays pending. Only a non-zero errCode or a full reply settles it. A login's session is
// taken over here, before any handler sees the reply.
RpcSender::Reply RpcSender::Classify(const Engine::HttpResponse& response, const std::string& method) {
    Reply reply;
    reply.ResponseCode = response.status;
    if (!response.Ok()) {
        // The distinction matters to the log alone: a status of 500 with no error text is logged
        // as an HTTP error, a failed connection as a network error, and both return the same
        // reply.
        const bool networkError = !response.error.empty();
        DebugUtil::LogError(
            "HttpRequestTool,url:{0},error:{1},responseCode:{2},isNetworkError:{3},isHttpError:{4}", url,
            networkError ? response.error : "HTTP " + std::to_string(response.status), response.status,
            networkError ? "True" : "False", networkError ? "False" : "True");
        return reply;
    }
    // Replies carry the player's account and the session key: debug builds only.
    DebugUtil::Log("http results|{0}", response.body);

    Engine::JsonParseResult parsed = Engine::ParseJson(response.body);
    if (!parsed || !parsed.Value.is_object()) {
        Engine::Log::Error("RpcSender: the reply to \"" + method + "\" is not a JSON object");
        return reply;
    }
    const Engine::Json& root = parsed.Value;
    auto header = root.find("header");
    if (header == root.end() || !header->is_object()) {
        Engine::Log::Error("RpcSender: the reply to \"" + method + "\" header is null");
        return reply;
    }
    // An absent errCode and a 0 both mean no error, and reading goes on to the body.
    if (header->contains("errCode")) {
        std::optional<int32_t> code = Int32Member(*header, "errCode");
        if (!code) {
            Engine::Log::Error("RpcSender: the reply to \"" + method + "\" has an unreadable errCode");
            return reply;
        }
        if (*code != 0) {
            reply.Kind = ReplyKind::DataError;
            reply.ErrCode = *code;
            return reply;
        }
    }
    auto body = root.find("body");
    if (body == root.end() || !body->is_object()) {
        Engine::Log::Error("RpcSender: the reply to \"" + method + "\" has no body");
        return reply;
    }
    // A login is recognised by the method named in the reply's body; the `method` argument serves
    // only the log lines.
    auto replyMethod = body->find(KeyMethod);
    if (replyMethod != body->end() && replyMethod->is_string() &&
        replyMethod->get<std::string>() == RPCMethodLogin) {
        auto newUk = header->find("uk");
        std::optional<int32_t> newSt = Int32Member(*header, "st");
        std::optional<int64_t> ts = Int64Member(*header, "ts");
        // All three values are checked before any is stored, so an incomplete login reply leaves
        // the previous session in place.
        if (newUk == header->end() || !newUk->is_string() || newUk->get<std::string>().empty() || !newSt ||
            !ts) {
            Engine::Log::Error("RpcSender: the login reply has no session");
            return reply;
        }
        // If the reply gives 3 and the highest pending number is 9, st becomes 9 and the next new
        // call takes 10; with nothing pending it stays at 3.
        uk = newUk->get<std::string>();
        // Calls left pending keep their numbers when they are sent again; new calls follow them.
        st = std::max(*newSt, PendingList().HighestSt().value_or(*newSt));
        TimeLogic::Inst()->OnLogin(*ts);
        SaveLoginSession();
    }
    reply.Kind = ReplyKind::Success;
    reply.Body = *body;
    DebugUtil::Log("[HttpTool] results {0}", response.body.size());
    return reply;
}

// Exceptions end here, so a failing handler neither unwinds into the transport nor stops a walk.
// The call is no longer kept by then, so it is reported but not sent again.
void RpcSender::CallHandler(const DataHandlerFn& handler, const Engine::Json& body) {
    if (!handler) return;
    try {
        handler(body);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("RpcSender: the reply could not be applied: ") + e.what());
        ReportDataError(RpcResponseCode::ReplyNotApplied);
    } catch (...) {
        Engine::Log::Error("RpcSender: the reply could not be applied");
        ReportDataError(RpcResponseCode::ReplyNotApplied);
    }
}

// The flag stays set until RetryRequests or Init clears it; failures in between are swallowed.
void RpcSender::ReportNetworkError() {
    // One panel at a time: its retry sends every waiting call, this one included.
    if (m_networkErrorReported) return;
    m_networkErrorReported = true;
    if (m_onNetworkError) m_onNetworkError();
}

// Has no such limit: each data error is passed on.
void RpcSender::ReportDataError(int32_t code) {
    if (m_onDataError) m_onDataError(code);
}

// Keeps the order of arrival: with A waiting, adding B and then C runs A, B, C.
void RpcSender::AddContinuation(std::function<void()> next) {
    if (!next) return;
    if (!m_continuation) {
        m_continuation = std::move(next);
        return;
    }
    m_continuation = [first = std::move(m_continuation), second = std::move(next)] {
        first();
        second();
    };
}

void RpcSender::RunContinuation() {
    // Taken out before it runs, so a continuation added meanwhile is kept for the next time. A
    // moved-from std::function has no specified content, hence the explicit reset.
    std::function<void()> next = std::move(m_continuation);
    m_continuation = nullptr;
    if (next) next();
}

void RpcSender::ClearSession() {
    sessionStorage.ClearData();
}

void RpcSender::SaveLoginSession() {
    Engine::Json record = Engine::Json::object();
    record["uk"] = uk;
    record["st"] = st;
    // The time of saving, so each newly numbered call also renews the lifetime that NeedLogin
    // measures after the next load.
    record["t"] = UtcNowSeconds();
    Engine::PlayerPrefs::SetString(SessionStorageKey, Engine::DumpJson(record));
}

void RpcSender::LoadLoginSession() {
    // Reset first, so a missing or unreadable record leaves an empty uk, and NeedLogin then
    // answers true.
    st = 0;
    uk.clear();
    lastActiveTime = 0;
    const std::string text = sessionStorage.LoadData();
    if (text.empty()) return;
    Engine::JsonParseResult parsed = Engine::ParseJson(text);
    if (parsed && parsed.Value.is_object()) {
        const Engine::Json& record = parsed.Value;
        auto storedUk = record.find("uk");
        std::optional<int32_t> storedSt = Int32Member(record, "st");
        std::optional<int64_t> storedT = Int64Member(record, "t");
        // All three members have to be readable; a record with only some of them is refused whole.
        if (storedUk != record.end() && storedUk->is_string() && storedSt && storedT) {
            uk = storedUk->get<std::string>();
            st = *storedSt;
            lastActiveTime = *storedT;
            return;
        }
    }
    // A session that does not read is no session: the next start logs in.
    Engine::Log::Error("RpcSender: the stored session could not be read; a login follows");
}

// Uses up a number without sending a call, so the next packet carries the one after it.
void RpcSender::IncrSt() {
    ++st;
    SaveLoginSession();
}
