#include "src/net/NetTransport.h"

namespace Net {
namespace {

Engine::HttpTransport*& Installed() {
    static Engine::HttpTransport* transport = nullptr;
    return transport;
}

} // namespace

Engine::HttpTransport* NetTransport::Get() {
    return Installed();
}

void NetTransport::Use(Engine::HttpTransport* transport) {
    Installed() = transport;
}

} // namespace Net
