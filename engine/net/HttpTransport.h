#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// One HTTP exchange as the game sees it. Header order is kept as given.
struct HttpRequest {
    std::string method = "GET"; // "GET", "POST", "HEAD"
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 8.0; // wall-clock seconds; 0 means no limit
    // Optional byte range ("bytes=first-last" semantics); -1 leaves it off.
    int64_t rangeFirst = -1;
    int64_t rangeLast = -1;
    // When set, the body is streamed to this file in fragments instead of kept in memory.
    std::string bodyFile;
    // With bodyFile: fragments are appended to the file itself as they arrive and stay there whatever
    // the outcome, so a later ranged request can go on from its length. A 200 reply to a ranged
    // request carries the whole body, so it empties the file first; the body of a reply outside 2xx
    // is never written to the file.
    bool appendToBodyFile = false;
    // With appendToBodyFile: sees every fragment as it is written to the file; `restarted` is true for
    // the first fragment after the file was emptied by a 200 reply.
    std::function<void(std::string_view fragment, bool restarted)> bodyObserver;
    // Seconds allowed for the connection alone; 0 means the whole time-out.
    double connectTimeoutSeconds = 0;
};

struct HttpResponse {
    int status = 0;    // HTTP status, 0 when no reply arrived
    std::string error; // empty on a completed exchange (any status); else why it failed
    bool timedOut = false;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

// Where requests go. The engine's client is one; tests hand in fakes. Callbacks always run on the
// main thread, from the frame step, never inside Send.
class HttpTransport {
public:
    using Done = std::function<void(const HttpResponse&)>;
    using Progress = std::function<void(int64_t received, int64_t total)>;
    virtual ~HttpTransport() = default;
    // Returns an id that Cancel takes; a cancelled request never calls back.
    virtual uint64_t Send(HttpRequest request, Done done, Progress progress = {}) = 0;
    virtual void Cancel(uint64_t id) = 0;
    // Requests started and not yet called back.
    virtual size_t InFlight() const = 0;
};

} // namespace Engine
