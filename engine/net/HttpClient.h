#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/HttpTransport.h"

namespace Engine {

// The engine's HTTP client: libcurl's multi interface, stepped once per frame on the main thread.
// Transfers progress only inside Step (the runtime calls it through FrameUpdate), so every callback
// runs on the main thread and none runs inside Send. Time-outs count wall-clock time from Send; the
// virtual clock of a headless run plays no part in them.
//
// When WaitForReplies is on (headless runs), each step blocks until every request that was in flight
// when the step began has completed or timed out, so the frame a reply is seen in does not depend on
// how fast the machine or the server is. Requests sent from a callback are waited for on the next
// frame.
//
// Progress reports (received, total) bytes of the reply body; total is -1 while the size is unknown.
// A body streamed to `bodyFile` is written to "<bodyFile>.part" and moved over `bodyFile` only when
// the exchange completes with a 2xx status; otherwise (failure, cancel, error status) the partial file
// is removed and whatever was at `bodyFile` before is left untouched.
class HttpClient : public HttpTransport, public RuntimeService {
public:
    // Replies kept in memory larger than this fail ("reply too large") instead of growing further.
    static constexpr size_t kDefaultMaxBodyBytes = size_t{64} << 20;
    // A waiting step gives requests without a time-out this long before the frame goes on.
    static constexpr double kMaxWaitSeconds = 60.0;

    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The runtime's client, made on first use; null without a runtime.
    static HttpClient* Instance();

    uint64_t Send(HttpRequest request, Done done, Progress progress = {}) override;
    void Cancel(uint64_t id) override;
    size_t InFlight() const override;

    // Advances every transfer once, then reports progress and completions. With `wait`, blocks as
    // described above before reporting.
    void Step(bool wait);
    void FrameUpdate() override { Step(m_waitForReplies); }

    void SetWaitForReplies(bool wait) { m_waitForReplies = wait; }
    bool WaitsForReplies() const { return m_waitForReplies; }
    void SetMaxBodyBytes(size_t bytes) { m_maxBodyBytes = bytes; }

    struct Transfer;

private:
    void Finish(Transfer& t, int curlCode);
    void Dispatch(std::vector<uint64_t> finishedOrder);

    void* m_multi = nullptr;
    std::map<uint64_t, std::unique_ptr<Transfer>> m_transfers;
    std::vector<uint64_t> m_finishedUnreported;
    uint64_t m_nextId = 1;
    size_t m_maxBodyBytes = kDefaultMaxBodyBytes;
    bool m_waitForReplies = false;
    bool m_stepping = false;
};

namespace Http {
// The one client of the running game (the runtime's); requires a runtime.
HttpClient& Client();
} // namespace Http

} // namespace Engine
