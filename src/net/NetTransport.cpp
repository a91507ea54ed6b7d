/*
 * Chooses the transport for a request: the one last given to Use(), or else the engine's HTTP
 * client.
 */
#include "src/net/NetTransport.h"

#include "engine/net/HttpClient.h"

namespace Net {
namespace {

// Returned by reference so that Use() can assign through it.
Engine::HttpTransport*& Installed() {
    static Engine::HttpTransport* transport = nullptr;
    return transport;
}

} // namespace

Engine::HttpTransport* NetTransport::Get() {
    if (Engine::HttpTransport* installed = Installed()) return installed;
    return Engine::HttpClient::Instance();
}

void NetTransport::Use(Engine::HttpTransport* transport) {
    Installed() = transport;
}

} // namespace Net
