#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/net/Network.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A reply may carry this many header lines and bytes of headers; more is refused, not stored.
constexpr size_t kMaxHeaderLines = 256;
constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr long kMaxRedirects = 5;
// Receive and write buffers of a body streamed to a file.
constexpr long kFileBufferBytes = 512 * 1024;
// A step blocks in the poll at most this long before it checks its own deadlines again.
constexpr int kPollSliceMs = 100;
// curl ends its own time-outs; ours only catches a transfer that curl failed to end after this.
constexpr double kDeadlineGraceSeconds = 0.5;

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool IsHttpUrl(std::string_view url) {
    auto starts = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return (starts("http://") && url.size() > 7) || (starts("https://") && url.size() > 8);
}

std::string TrimmedTail(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return std::string(s);
}

SteadyClock::duration Seconds(double s) {
    return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(s));
}

std::string SecondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

} // namespace

struct HttpClient::Transfer {
    uint64_t id = 0;
    HttpClient* owner = nullptr;
    CURL* easy = nullptr;
    HttpRequest request;
    Done done;
    Progress progress;
    HttpResponse response;
    curl_slist* headerList = nullptr;
    std::FILE* file = nullptr;
    std::string partPath;
    std::string setupError; // set when the request was refused before it went out
    bool inMulti = false;
    bool finished = false;
    bool tooLarge = false;
    bool headersRefused = false;
    bool writeFailed = false;
    bool bodyChecked = false; // append mode: the reply's status was looked at before its first byte
    bool bodyToFile = false;  // append mode: this reply's body goes to the file
    bool restarted = false;   // append mode: the file was emptied for a whole body
    size_t headerBytes = 0;
    int64_t received = 0;
    int64_t total = -1;
    int64_t reportedReceived = 0;
    int64_t reportedTotal = -1;
    bool headersComplete = false; // the blank line that ends a reply's headers has arrived
    SteadyClock::time_point deadline = SteadyClock::time_point::max();
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) {
            if (inMulti && owner && owner->m_multi) curl_multi_remove_handle(owner->m_multi, easy);
            curl_easy_cleanup(easy);
        }
        if (headerList) curl_slist_free_all(headerList);
        DropPartFile();
    }

    void DropPartFile() {
        if (file) {
            std::fclose(file);
            file = nullptr;
        }
        if (!partPath.empty()) {
            std::error_code ec;
            std::filesystem::remove(partPath, ec);
            partPath.clear();
        }
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        if (t->request.appendToBodyFile && !t->bodyChecked) t->CheckAppendedBody();
        if (t->file && (!t->request.appendToBodyFile || t->bodyToFile)) {
            if (std::fwrite(data, 1, n, t->file) != n) {
                t->writeFailed = true;
                return 0;
            }
            if (t->request.bodyObserver) {
                t->request.bodyObserver(std::string_view(data, n), t->restarted);
                t->restarted = false;
            }
        } else {
            if (t->response.body.size() + n > t->owner->m_maxBodyBytes) {
                t->tooLarge = true;
                return 0;
            }
            t->response.body.append(data, n);
        }
        t->received += static_cast<int64_t>(n);
        return n;
    }

    // A ranged request may be answered with the whole body (200): it replaces what the file held.
    // Other statuses outside 2xx carry an error page, kept in memory, never in the file.
    void CheckAppendedBody() {
        bodyChecked = true;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        bodyToFile = status >= 200 && status < 300;
        if (bodyToFile && status == 200 && file) {
            std::FILE* fresh = std::freopen(nullptr, "wb", file);
            file = fresh;
            if (!fresh) writeFailed = true;
            restarted = true;
        }
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        std::string_view line(data, n);
        // A new status line starts a new response (a redirect or an interim 1xx): its headers replace
        // the earlier ones.
        if (line.rfind("HTTP/", 0) == 0) {
            t->response.headers.clear();
            t->headerBytes = 0;
            t->headersComplete = false;
            return n;
        }
        if (line == "\r\n" || line == "\n") {
            t->headersComplete = true;
            return n;
        }
        t->headerBytes += n;
        if (t->headerBytes > kMaxHeaderBytes || t->response.headers.size() >= kMaxHeaderLines) {
            t->headersRefused = true;
            return 0;
        }
        auto colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) return n; // the blank end line, or junk
        t->response.headers.emplace_back(TrimmedTail(line.substr(0, colon)),
                                         TrimmedTail(line.substr(colon + 1)));
        return n;
    }

    static int OnProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(user);
        (void)dlnow; // bytes are counted as they are written, after decoding
        t->total = dltotal > 0 ? static_cast<int64_t>(dltotal) : -1;
        return 0;
    }
};

HttpClient::HttpClient() {
    InitCurlOnce();
    m_multi = curl_multi_init();
    if (!m_multi) Log::Error("HTTP: the transfer engine could not start; every request will fail");
}

HttpClient::~HttpClient() {
    // Transfers end without calling back; they leave the multi handle before it goes.
    m_transfers.clear();
    if (m_multi) curl_multi_cleanup(m_multi);
}

HttpClient* HttpClient::Instance() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Service<HttpClient>() : nullptr;
}

HttpClient& Http::Client() {
    return Runtime::Get().Service<HttpClient>();
}

namespace {

// Fills the easy handle from the request; returns why the request is refused, or empty.
std::string Configure(HttpClient::Transfer& t, CURL* easy, bool switchedOffline) {
    const HttpRequest& r = t.request;
    if (switchedOffline) return "the network is switched off";
    if (!IsHttpUrl(r.url) || HasControl(r.url)) return "not an http or https address: " + r.url;
    if (r.method != "GET" && r.method != "POST" && r.method != "HEAD")
        return "unsupported method '" + r.method + "'";
    if (!std::isfinite(r.timeoutSeconds) || r.timeoutSeconds < 0)
        return "bad time-out " + SecondsText(r.timeoutSeconds);
    if (r.rangeFirst < -1 || r.rangeLast < -1 || (r.rangeFirst == -1 && r.rangeLast != -1) ||
        (r.rangeLast != -1 && r.rangeLast < r.rangeFirst))
        return "bad byte range " + std::to_string(r.rangeFirst) + "-" + std::to_string(r.rangeLast);
    for (const auto& [name, value] : r.headers) {
        if (name.empty() || name.find(':') != std::string::npos || name.find(' ') != std::string::npos ||
            HasControl(name) || HasControl(value))
            return "bad request header '" + name + "'";
        std::string line = name + ": " + value;
        if (value.empty()) line = name + ";"; // curl's form for a header sent with an empty value
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    // No "Expect: 100-continue" round trip before a body.
    t.headerList = curl_slist_append(t.headerList, "Expect:");

    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headerList);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClient::Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpClient::Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpClient::Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    if (r.timeoutSeconds > 0) {
        long ms = std::max(1L, static_cast<long>(std::ceil(r.timeoutSeconds * 1000.0)));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
    }
    if (r.connectTimeoutSeconds > 0 && std::isfinite(r.connectTimeoutSeconds)) {
        long ms = std::max(1L, static_cast<long>(std::ceil(r.connectTimeoutSeconds * 1000.0)));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
    }
    if (r.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
    } else if (r.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (r.rangeFirst >= 0) {
        std::string range = std::to_string(r.rangeFirst) + "-";
        if (r.rangeLast >= 0) range += std::to_string(r.rangeLast);
        curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str()); // curl copies the text
    }
    if (!r.bodyFile.empty()) {
        // Bodies bound for a file are large: fewer, bigger pieces from curl and to the disk.
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kFileBufferBytes);
    }
    if (!r.bodyFile.empty() && r.appendToBodyFile) {
        t.file = std::fopen(r.bodyFile.c_str(), "ab");
        if (!t.file) return "cannot write the body file " + r.bodyFile;
        std::setvbuf(t.file, nullptr, _IOFBF, kFileBufferBytes);
    } else if (!r.bodyFile.empty()) {
        t.partPath = r.bodyFile + ".part";
        t.file = std::fopen(t.partPath.c_str(), "wb");
        if (!t.file) {
            t.partPath.clear();
            return "cannot write the body file " + r.bodyFile;
        }
    }
    return {};
}

} // namespace

uint64_t HttpClient::Send(HttpRequest request, Done done, Progress progress) {
    auto t = std::make_unique<Transfer>();
    t->id = m_nextId++;
    t->owner = this;
    t->request = std::move(request);
    t->done = std::move(done);
    t->progress = std::move(progress);
    if (t->request.timeoutSeconds > 0 && std::isfinite(t->request.timeoutSeconds))
        t->deadline = SteadyClock::now() + Seconds(t->request.timeoutSeconds);

    t->easy = m_multi ? curl_easy_init() : nullptr;
    if (!t->easy)
        t->setupError = "the HTTP client is not available";
    else
        t->setupError = Configure(*t, t->easy, Network::SwitchedOffline());
    if (t->setupError.empty()) {
        if (curl_multi_add_handle(m_multi, t->easy) == CURLM_OK)
            t->inMulti = true;
        else
            t->setupError = "the request could not be started";
    }
    const uint64_t id = t->id;
    if (!t->setupError.empty()) {
        // Refused requests still answer from the next step, never from inside Send.
        t->response.error = t->setupError;
        t->DropPartFile();
        t->finished = true;
        m_finishedUnreported.push_back(id);
    }
    m_transfers.emplace(id, std::move(t));
    return id;
}

void HttpClient::Cancel(uint64_t id) {
    m_transfers.erase(id); // the transfer leaves the multi handle and drops its partial file
}

size_t HttpClient::InFlight() const {
    return m_transfers.size();
}

void HttpClient::Finish(Transfer& t, int curlCode) {
    t.finished = true;
    auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    t.response.status = static_cast<int>(status);
    // A connection closed inside the headers can still look like a finished reply to curl.
    const bool cutInHeaders = code == CURLE_OK && !t.headersComplete;
    if (cutInHeaders) {
        t.response.error = "reply cut off inside its headers";
        t.response.status = 0;
        t.response.headers.clear();
        t.response.body.clear();
    } else if (code != CURLE_OK) {
        t.response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        if (t.tooLarge)
            t.response.error = "reply too large (more than " + std::to_string(m_maxBodyBytes) + " bytes)";
        else if (t.headersRefused)
            t.response.error = "reply headers too large";
        else if (t.writeFailed)
            t.response.error = "cannot write the body file " + t.request.bodyFile;
        else if (t.response.timedOut)
            t.response.error = "timed out after " + SecondsText(t.request.timeoutSeconds) + " s";
        else
            t.response.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        // A half-read reply is not a reply.
        t.response.body.clear();
    }
    if (t.file && t.request.appendToBodyFile) {
        // What arrived stays in the file, whatever the outcome: the next request resumes from it.
        if (std::fclose(t.file) != 0 && t.response.error.empty())
            t.response.error = "cannot write the body file " + t.request.bodyFile;
        t.file = nullptr;
    } else if (t.file) {
        bool closed = std::fclose(t.file) == 0;
        t.file = nullptr;
        if (t.response.Ok() && closed) {
            std::error_code ec;
            std::filesystem::rename(t.partPath, t.request.bodyFile, ec);
            if (ec)
                t.response.error = "cannot write the body file " + t.request.bodyFile + ": " + ec.message();
            else
                t.partPath.clear();
        } else if (t.response.error.empty() && !closed) {
            t.response.error = "cannot write the body file " + t.request.bodyFile;
        }
        t.DropPartFile();
    }
    if (t.inMulti) {
        curl_multi_remove_handle(m_multi, t.easy);
        t.inMulti = false;
    }
}

void HttpClient::Step(bool wait) {
    if (m_stepping) return; // a callback that steps the client is ignored
    m_stepping = true;
    std::vector<uint64_t> order = std::move(m_finishedUnreported);
    m_finishedUnreported.clear();
    if (!m_multi) {
        // Without the transfer engine every request was refused at Send; those answers still go out.
        Dispatch(std::move(order));
        m_stepping = false;
        return;
    }

    // A waiting step lasts until the last awaited time-out at most; requests without one are given
    // kMaxWaitSeconds before the frame goes on without them.
    std::vector<uint64_t> awaited;
    auto waitEnd = SteadyClock::now() + Seconds(kMaxWaitSeconds);
    if (wait)
        for (const auto& [id, t] : m_transfers) {
            if (t->finished) continue;
            awaited.push_back(id);
            if (t->deadline != SteadyClock::time_point::max())
                waitEnd = std::max(waitEnd, t->deadline + Seconds(2 * kDeadlineGraceSeconds));
        }

    for (;;) {
        int running = 0;
        curl_multi_perform(m_multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t || t->finished) continue;
            const CURLcode result = msg->data.result; // read before the handle leaves the multi
            Finish(*t, result);
            order.push_back(t->id);
        }
        // Our own deadline, in case a transfer outlives the time-out curl was given.
        const auto now = SteadyClock::now();
        for (auto& [id, t] : m_transfers) {
            if (t->finished || t->deadline == SteadyClock::time_point::max()) continue;
            if (now > t->deadline + Seconds(kDeadlineGraceSeconds)) {
                Finish(*t, CURLE_OPERATION_TIMEDOUT);
                order.push_back(id);
            }
        }
        if (!wait) break;
        bool pending = false;
        for (uint64_t id : awaited) {
            auto it = m_transfers.find(id);
            if (it != m_transfers.end() && !it->second->finished) pending = true;
        }
        if (!pending) break;
        if (now >= waitEnd) {
            Log::Warning("HTTP: a request is still open after the longest wait; the frame goes on");
            break;
        }
        curl_multi_poll(m_multi, nullptr, 0, kPollSliceMs, nullptr);
    }
    Dispatch(std::move(order));
    m_stepping = false;
}

void HttpClient::Dispatch(std::vector<uint64_t> finishedOrder) {
    // Progress first, for the transfers still running and the ones about to report completion. Each
    // callback may send or cancel, so every transfer is looked up again by its id.
    std::vector<uint64_t> ids;
    ids.reserve(m_transfers.size());
    for (const auto& [id, t] : m_transfers)
        if (t->progress) ids.push_back(id);
    for (uint64_t id : ids) {
        auto it = m_transfers.find(id);
        if (it == m_transfers.end()) continue;
        Transfer& t = *it->second;
        if (t.received == t.reportedReceived && t.total == t.reportedTotal) continue;
        if (!t.setupError.empty()) continue;
        t.reportedReceived = t.received;
        t.reportedTotal = t.total;
        Progress progress = t.progress; // the callback may cancel and so free the transfer
        try {
            progress(t.received, t.total);
        } catch (const std::exception& e) {
            Log::Exception(std::string("HTTP progress callback: ") + e.what());
        }
    }
    for (uint64_t id : finishedOrder) {
        auto it = m_transfers.find(id);
        if (it == m_transfers.end()) continue; // cancelled after it finished: no call back
        std::unique_ptr<Transfer> t = std::move(it->second);
        m_transfers.erase(it);
        if (!t->done) continue;
        try {
            t->done(t->response);
        } catch (const std::exception& e) {
            Log::Exception(std::string("HTTP completion callback: ") + e.what());
        }
    }
}

} // namespace Engine
