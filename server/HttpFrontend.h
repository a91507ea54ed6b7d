#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "server/Backend.h"
#include "server/FaultPlan.h"

namespace httplib {
class Server;
}

namespace Server {

// The backend on HTTP: GET "/app", GET "/reg", POST "/gateway", with the test faults applied to the
// gateway. Listen blocks until Stop, which may come from another thread at any time, also before Listen.
class HttpFrontend {
public:
    HttpFrontend(Backend& backend, FaultPlan faults);
    ~HttpFrontend();

    // Binds; false when the address cannot be taken. Port 0 picks a free one (see Port()).
    bool Bind(const std::string& host, int port);
    int Port() const { return m_port; }
    void Listen();
    void Stop();

    // Connections served at once.
    static constexpr size_t kWorkers = 64;
    // Largest request body read at all; larger ones are refused with 413 before they are read.
    static constexpr size_t kMaxRead = 1024 * 1024;

private:
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_listening{false};
    Backend& m_backend;
    FaultPlan m_faults;
    std::unique_ptr<httplib::Server> m_http;
    int m_port = 0;
};

} // namespace Server
