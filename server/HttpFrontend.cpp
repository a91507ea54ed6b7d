#include "server/HttpFrontend.h"

#include <chrono>
#include <memory>
#include <thread>

#include <httplib.h>

namespace Server {

namespace {

// The query exactly as it was sent: httplib decodes parameters, which would turn a "+" into a blank.
std::string RawQuery(const httplib::Request& request) {
    auto mark = request.target.find('?');
    return mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
}

void Send(httplib::Response& response, const Reply& reply) {
    response.status = reply.Status;
    response.set_content(reply.Body, reply.ContentType);
}

} // namespace

HttpFrontend::HttpFrontend(Backend& backend, FaultPlan faults)
    : m_backend(backend), m_faults(faults), m_http(std::make_unique<httplib::Server>()) {
    // A kept-alive connection holds its worker between requests, so the pool is sized for many
    // clients at once rather than for the cores; the backend itself still takes one call at a time.
    m_http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    // Replies are small and written in pieces; without this each one waits on the peer's delayed ack.
    m_http->set_tcp_nodelay(true);
    // Up to kMaxRead a body is read, so that one the backend refuses as too long is still answered
    // with an error code: an HTTP error would leave the call pending on the client, sent again at every
    // start and never answered. Beyond that the transfer is cut at once.
    m_http->set_payload_max_length(kMaxRead);
    m_http->set_read_timeout(10, 0);
    m_http->set_write_timeout(10, 0);
    m_http->Get("/app", [this](const httplib::Request&, httplib::Response& response) {
        Send(response, m_backend.App());
    });
    m_http->Get("/reg", [this](const httplib::Request& request, httplib::Response& response) {
        Send(response, m_backend.Register(RawQuery(request)));
    });
    m_http->Post("/gateway", [this](const httplib::Request& request, httplib::Response& response) {
        if (m_faults.Hit()) {
            switch (m_faults.Mode) {
            case FaultPlan::Kind::Delay:
                std::this_thread::sleep_for(std::chrono::milliseconds(m_faults.DelayMs));
                break;
            case FaultPlan::Kind::Status500:
                response.status = 500;
                response.set_content("fault", "text/plain");
                return;
            case FaultPlan::Kind::Garbage:
                response.status = 200;
                response.set_content("<html>not json", "application/json");
                return;
            case FaultPlan::Kind::Drop:
                // Promise a body and close the connection before any of it.
                response.set_content_provider(64, "application/json",
                                              [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
            case FaultPlan::Kind::None:
                break;
            }
        }
        Send(response, m_backend.Gateway(RawQuery(request), request.body));
    });
}

HttpFrontend::~HttpFrontend() = default;

bool HttpFrontend::Bind(const std::string& host, int port) {
    if (port == 0) {
        m_port = m_http->bind_to_any_port(host);
        return m_port > 0;
    }
    m_port = port;
    return m_http->bind_to_port(host, port);
}

void HttpFrontend::Listen() {
    m_listening = true;
    if (!m_stopRequested) m_http->listen_after_bind();
    m_listening = false;
}

void HttpFrontend::Stop() {
    m_stopRequested = true;
    // The HTTP server ignores a stop that comes before its loop runs, so a Listen on its way in is given
    // the moment to start first. Bounded: from a signal handler on the listening thread it never would.
    for (int i = 0; i < 100000 && m_listening && !m_http->is_running(); ++i)
        std::this_thread::yield();
    m_http->stop();
}

} // namespace Server
