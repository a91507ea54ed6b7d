#pragma once
// A small asset server for tests, benchmarks and hand runs of the downloads: it serves the files of one
// folder by path (GET and HEAD, byte ranges honoured), answers the update queries "AppUpdate" and
// "ConstUpdate" (POST) in a normal and a changed form, and can misbehave on purpose, for every file or
// one: cut a body short, ignore the range and answer 200 with the whole file, answer 416, serve bytes
// that do not match their hash, or stall before answering.
#include <httplib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace AssetServerTool {

enum class Fault { None, Truncate, IgnoreRange, Answer416, WrongHash, Stall };

// Parses "truncate", "ignore-range", "416", "wrong-hash", "stall" or "none"; false for anything else.
inline bool ParseFault(const std::string& text, Fault& fault) {
    static const std::map<std::string, Fault> names = {
        {"none", Fault::None},     {"truncate", Fault::Truncate},    {"ignore-range", Fault::IgnoreRange},
        {"416", Fault::Answer416}, {"wrong-hash", Fault::WrongHash}, {"stall", Fault::Stall}};
    auto it = names.find(text);
    if (it == names.end()) return false;
    fault = it->second;
    return true;
}

class AssetServer {
public:
    // One request as the server saw it.
    struct Seen {
        std::string method;
        std::string path;  // without the leading "/"
        std::string range; // the "Range" header, empty when none was sent
    };

    explicit AssetServer(std::string folder) : m_folder(std::move(folder)) {
        m_server.set_keep_alive_max_count(100000);
        m_server.set_tcp_nodelay(true);
        m_server.set_read_timeout(10, 0);
        m_server.set_write_timeout(10, 0);
        m_server.Post("/AppUpdate", [this](const httplib::Request& req, httplib::Response& res) {
            Record("POST", "AppUpdate", req);
            res.set_content(AppUpdateReply(), "application/json");
        });
        m_server.Post("/ConstUpdate", [this](const httplib::Request& req, httplib::Response& res) {
            Record("POST", "ConstUpdate", req);
            res.set_content(ConstUpdateReply(), "application/json");
        });
        m_server.Get("/(.*)",
                     [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
    }
    ~AssetServer() { Stop(); }
    AssetServer(const AssetServer&) = delete;
    AssetServer& operator=(const AssetServer&) = delete;

    // Listens on host and port (0: a free one) on a thread of its own; the port, or -1 when it
    // cannot listen.
    int Start(const std::string& host = "127.0.0.1", int port = 0) {
        m_host = host;
        m_port =
            port == 0 ? m_server.bind_to_any_port(host) : (m_server.bind_to_port(host, port) ? port : -1);
        if (m_port < 0) return -1;
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return m_port;
    }
    // Blocks until the server stops (the program's main thread).
    bool Listen(const std::string& host, int port) {
        m_host = host;
        m_port = port;
        return m_server.listen(host, port);
    }
    void Stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) {
            m_server.stop();
            m_thread.join();
        }
    }

    // The server's address followed by path ("" for the asset address itself).
    std::string Url(const std::string& path = "") const {
        return "http://" + m_host + ":" + std::to_string(m_port) + path;
    }

    // A fault for one file (by its path below the folder) or, with an empty name, for every file; for
    // the next `times` requests of the file's body, or for all of them when times is below 0.
    void SetFault(Fault fault, const std::string& file = "", int times = -1) {
        std::lock_guard lock(m_mutex);
        m_faults[file] = {fault, times};
    }
    void SetStallMilliseconds(int ms) { m_stallMs = ms; }
    // The changed form of the update replies: an asset update with a notice, and replaced constants
    // (the text of the folder's "ConstUpdate.json", or the one set below).
    void SetChangedReplies(bool changed) { m_changed = changed; }
    void SetConstantsText(std::string text) {
        std::lock_guard lock(m_mutex);
        m_constants = std::move(text);
    }

    std::vector<Seen> Requests() const {
        std::lock_guard lock(m_mutex);
        return m_seen;
    }
    int Count(const std::string& method, const std::string& path) const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count_if(m_seen.begin(), m_seen.end(), [&](const Seen& s) {
            return s.method == method && s.path == path;
        }));
    }
    // The most file bodies that were being served at one time.
    int MostAtOnce() const { return m_mostAtOnce.load(); }

private:
    // The fault of a request for the file's body; a counted fault is used up by it.
    Fault TakeFault(const std::string& path) {
        std::lock_guard lock(m_mutex);
        auto it = m_faults.find(path);
        if (it == m_faults.end()) it = m_faults.find("");
        if (it == m_faults.end() || it->second.times == 0) return Fault::None;
        if (it->second.times > 0) --it->second.times;
        return it->second.fault;
    }

    void Record(const std::string& method, const std::string& path, const httplib::Request& req) {
        std::lock_guard lock(m_mutex);
        m_seen.push_back({method, path, req.get_header_value("Range")});
    }

    bool Pause(int ms) {
        std::unique_lock lock(m_mutex);
        return !m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping; });
    }

    std::string AppUpdateReply() const {
        const std::string assets = Url();
        if (!m_changed)
            return R"({"code":0,"appUpdateType":0,"assetUpdateType":0,"appUrl":"","assetUrl":")" + assets +
                   R"(","appVersion":"1.0.0","assetVersion":"1.0.0"})";
        return R"({"code":0,"appUpdateType":0,"assetUpdateType":1,"appUrl":"","assetUrl":")" + assets +
               R"(","appVersion":"1.0.0","assetVersion":"1.0.1",)"
               R"("assetNotice":{"noticeTitle":"New content","noticeContent":"New levels are ready."}})";
    }

    std::string ConstUpdateReply() {
        if (!m_changed) return R"({"code":0,"data":""})";
        std::string text;
        {
            std::lock_guard lock(m_mutex);
            text = m_constants;
        }
        if (text.empty()) text = ReadWhole(m_folder + "/ConstUpdate.json");
        std::string quoted;
        for (char c : text) {
            if (c == '"' || c == '\\') quoted += '\\';
            if (c == '\n') {
                quoted += "\\n";
                continue;
            }
            if (c == '\r' || c == '\t') continue;
            quoted += c;
        }
        return R"({"code":0,"data":")" + quoted + R"("})";
    }

    static std::string ReadWhole(const std::string& path) {
        int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) return {};
        std::string out;
        char buf[65536];
        ssize_t n;
        while ((n = ::read(fd, buf, sizeof buf)) > 0)
            out.append(buf, static_cast<size_t>(n));
        ::close(fd);
        return out;
    }

    void Serve(const httplib::Request& req, httplib::Response& res) {
        const std::string path = req.matches.size() > 1 ? std::string(req.matches[1]) : std::string();
        Record(req.method, path, req);
        if (path.empty() || path.find("..") != std::string::npos) {
            res.status = 404;
            return;
        }
        const Fault fault = req.method == "HEAD" ? Fault::None : TakeFault(path);
        auto fd = std::make_shared<int>(::open((m_folder + "/" + path).c_str(), O_RDONLY));
        struct stat st {};
        if (*fd < 0 || ::fstat(*fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            if (*fd >= 0) ::close(*fd);
            res.status = 404;
            return;
        }
        const size_t size = static_cast<size_t>(st.st_size);
        const bool head = req.method == "HEAD";
        if (!head) Enter();
        auto release = [this, fd, head](bool) {
            ::close(*fd);
            if (!head) Leave();
        };
        if (!head && fault == Fault::Stall && !Pause(m_stallMs)) {
            release(false);
            res.status = 503;
            return;
        }
        if (!head && fault == Fault::Answer416) {
            release(false);
            res.status = 416;
            return;
        }
        if (!head && fault == Fault::IgnoreRange) {
            res.status = 200;
            res.set_chunked_content_provider(
                "application/octet-stream",
                [fd, size](size_t offset, httplib::DataSink& sink) {
                    return WriteSlice(*fd, offset, size - offset, false, sink) || (sink.done(), true);
                },
                release);
            return;
        }
        const bool wrong = fault == Fault::WrongHash, cut = fault == Fault::Truncate;
        res.set_content_provider(
            size, "application/octet-stream",
            [fd, wrong, cut](size_t offset, size_t length, httplib::DataSink& sink) {
                // A cut body sends half of what it promised, then drops the connection.
                if (cut) {
                    WriteSlice(*fd, offset, std::max<size_t>(1, length / 2), false, sink);
                    return false;
                }
                return WriteSlice(*fd, offset, length, wrong, sink);
            },
            release);
    }

    // Writes one piece (at most 256 KB) of [offset, offset + length); false once nothing is left or
    // the file cannot be read. A wrong-hash body has its bytes flipped.
    static bool WriteSlice(int fd, size_t offset, size_t length, bool flip, httplib::DataSink& sink) {
        if (length == 0) return false;
        static thread_local std::vector<char> buf(256 * 1024);
        const size_t want = std::min(length, buf.size());
        const ssize_t n = ::pread(fd, buf.data(), want, static_cast<off_t>(offset));
        if (n <= 0) return false;
        if (flip)
            for (ssize_t i = 0; i < n; ++i)
                buf[static_cast<size_t>(i)] = static_cast<char>(buf[static_cast<size_t>(i)] ^ 0x5a);
        return sink.write(buf.data(), static_cast<size_t>(n));
    }

    void Enter() {
        const int now = ++m_atOnce;
        int most = m_mostAtOnce.load();
        while (now > most && !m_mostAtOnce.compare_exchange_weak(most, now)) {
        }
    }
    void Leave() { --m_atOnce; }

    std::string m_folder;
    std::string m_host = "127.0.0.1";
    int m_port = 0;
    httplib::Server m_server;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    struct Counted {
        Fault fault = Fault::None;
        int times = -1;
    };
    std::map<std::string, Counted> m_faults;
    std::vector<Seen> m_seen;
    std::string m_constants;
    std::atomic<int> m_stallMs{1000};
    std::atomic<bool> m_changed{false};
    std::atomic<int> m_atOnce{0};
    std::atomic<int> m_mostAtOnce{0};
};

} // namespace AssetServerTool
