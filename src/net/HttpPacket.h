/*
 * Bundles what one request needs until it is sent and answered. The packet owns its body and keeps
 * its own copies of the header and handlers, which the accessors lend out by reference.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "src/app/Header.h"
#include "src/net/RequestBodies.h"

// One queued request of the older web-request channel: the body, its headers and its two handlers.
class HttpPacket {
public:
    using Handler = std::function<void(const std::string&)>;

    // The body must not be null, since body() dereferences it unchecked.
    HttpPacket(std::unique_ptr<Body> body, Header header, Handler handler, Handler errorHandler,
               bool needSession)
        : _needSession(needSession), _body(std::move(body)), _header(std::move(header)),
          _handler(std::move(handler)), _errorHandler(std::move(errorHandler)) {}

    bool needSession() const { return _needSession; }
    const Body& body() const { return *_body; }
    const Header& header() const { return _header; }
    const Handler& handler() const { return _handler; }
    const Handler& errorHandler() const { return _errorHandler; }
    // Replaces the stored handler; a reference taken earlier from the getter then refers to the
    // new one.
    void handler(Handler h) { _handler = std::move(h); }
    void errorHandler(Handler h) { _errorHandler = std::move(h); }

private:
    bool _needSession;
    std::unique_ptr<Body> _body;
    Header _header;
    Handler _handler;
    Handler _errorHandler;
};
