#pragma once
#include "engine/net/HttpTransport.h"

namespace Net {

// Where the game's requests go: the engine's HTTP client in a run, a fake in tests. Every sender of
// this subsystem asks here at the moment it sends, so a test can put its transport in place first.
class NetTransport {
public:
    // The transport put in place, else the runtime's HTTP client; null without either (every request
    // then fails as a network failure).
    static Engine::HttpTransport* Get();
    // Not owned: the caller keeps it alive while it is in use. Null returns to the default.
    static void Use(Engine::HttpTransport* transport);
};

// Puts a transport in place for the life of a scope (tests).
class ScopedTransport {
public:
    explicit ScopedTransport(Engine::HttpTransport& transport) { NetTransport::Use(&transport); }
    ~ScopedTransport() { NetTransport::Use(nullptr); }
    ScopedTransport(const ScopedTransport&) = delete;
    ScopedTransport& operator=(const ScopedTransport&) = delete;
};

} // namespace Net
