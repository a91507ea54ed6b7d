#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/net/HttpTransport.h"
#include "src/app/D_MonoSingleton.h"
#include "src/net/PendingRequests.h"
#include "src/net/RpcRequest.h"
#include "src/storage/LocalStorage.h"

// The one channel through which the game reads and changes the player's account on the backend:
// each call is one POST to the gateway with the call's body and a header of identity, session and
// sequence members. The sender keeps the login session and every unanswered call in the preference
// store, so a call lost to a network failure is sent again, also after a restart. It opens no panel:
// failures go to the two handlers given at Init.
class RpcSender : public D_MonoSingleton<RpcSender> {
public:
    static constexpr const char* RPCMethodLogin = "login";
    static constexpr const char* KeyMethod = "method";
    static constexpr const char* SessionStorageKey = "ls-sender";
    static constexpr const char* PendingStorageKey = "ls-pending-requests";
    static constexpr const char* AppId = "brisel";
    static constexpr double TimeoutSeconds = 8.0;
    // A stored session older than this (device UTC seconds) needs a new login.
    static constexpr int64_t SessionLifetimeSeconds = 10LL * 24 * 60 * 60;

    using DataHandlerFn = RpcRequest::DataHandlerFn;
    using DataErrorHandlerFn = RpcRequest::DataErrorHandlerFn;

    // Keeps the two handlers and loads the session. Forgets a network failure already reported, so
    // the next one is reported again (the start scene calls this each time it begins).
    void Init(std::function<void()> onNetworkError, std::function<void(int32_t)> onDataError);
    // Until this has run there is no gateway address and no call reaches the backend.
    void UpdateUserReg(int64_t userId, std::string sessionKey);
    bool NeedLogin() const;

    // Sends one call; `body` must hold "method" (written last by the caller). Both handlers may be
    // empty. Every call but the login is kept pending until its own reply arrives.
    void SendMessage(Engine::Json body, DataHandlerFn dataHandler, DataErrorHandlerFn dataErrorHandler = {});
    // Sends again, marked "flg":1, a login that failed and every pending call not in flight, in
    // order; `callback` runs once when that ends in any way. When a flush (or the calls re-sent after
    // a login) stopped on a network failure, what was to follow it runs after `callback`.
    void RetryRequests(std::function<void()> callback);
    // Before a start-up that keeps its session: sends the pending calls as stored, then `callback`.
    // A network failure reports it and keeps `callback` for the retry.
    void FlushPendingRequests(std::function<void()> callback);

    void ClearSession();
    void SaveLoginSession();
    void LoadLoginSession();
    void IncrSt();

    const PendingRequests& Pending();
    // Device UTC seconds, the clock of the session's age.
    static int64_t UtcNowSeconds();

    std::string lang;
    int32_t st = 0;
    std::string uk;
    std::string url;
    std::string sessionKey;
    int64_t uid = 0;
    int64_t lastActiveTime = 0;
    LocalStorage sessionStorage{SessionStorageKey};

private:
    enum class ReplyKind { NetworkFailure, DataError, Success };
    struct Reply {
        ReplyKind Kind = ReplyKind::NetworkFailure;
        int64_t ResponseCode = 0;
        int32_t ErrCode = 0;
        Engine::Json Body;
    };
    enum class Resend { Retry, Flush, AfterLogin };
    struct Sequence;

    RpcPacket BuildPacket(Engine::Json body, bool login);
    // One POST; `done` runs from the frame step with the classified reply. A login reply's session is
    // taken before `done` runs.
    void Exchange(const RpcPacket& packet, std::function<void(Reply)> done);
    Reply Classify(const Engine::HttpResponse& response, const std::string& method);
    // Sends the pending calls in order, one at a time.
    void RunSequence(Resend mode, std::function<void()> onDone, std::function<void()> onFail);
    void StepSequence(std::shared_ptr<Sequence> sequence);
    // The calls left from before a login, under the new session; then `then`.
    void AfterLogin(std::function<void()> then, std::function<void()> onFail);
    void CallHandler(const DataHandlerFn& handler, const Engine::Json& body);
    void ReportNetworkError();
    void ReportDataError(int32_t code);
    void AddContinuation(std::function<void()> next);
    void RunContinuation();
    PendingRequests& PendingList();

    std::function<void()> m_onNetworkError;
    std::function<void(int32_t)> m_onDataError;
    PendingRequests m_pending{PendingStorageKey};
    // A login whose exchange failed, kept in this run for the retry.
    std::unique_ptr<RpcRequest> m_failedLogin;
    // What a stopped flush was to continue with.
    std::function<void()> m_continuation;
    bool m_networkErrorReported = false;
};
