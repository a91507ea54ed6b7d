#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/net/HttpTransport.h"

namespace Sim {

// The backend inside the simulator: every call to the gateway is answered as accepted (errCode 0,
// the call's own method in the body, a full stock of lives for a level's start and pass), in the
// frame after it was sent, as a real client calls back
// from its frame step. It keeps a count of the methods it was asked, for the report's readers.
class FakeGateway : public Engine::HttpTransport {
public:
    uint64_t Send(Engine::HttpRequest request, Done done, Progress progress = {}) override;
    void Cancel(uint64_t id) override;
    size_t InFlight() const override { return m_waiting.size(); }

    // Answers every call sent before now; calls sent by an answer's handler wait for the next pump.
    void Pump();

    const std::map<std::string, int>& Methods() const { return m_methods; }
    void Forget() { m_methods.clear(); }

    static constexpr int kLives = 5;
    // The reply to one request body: its method, else an empty one.
    static std::string ReplyTo(const std::string& requestBody);

private:
    struct Waiting {
        uint64_t id;
        std::string body;
        Done done;
    };
    std::deque<Waiting> m_waiting;
    std::map<std::string, int> m_methods;
    uint64_t m_lastId = 0;
};

} // namespace Sim
