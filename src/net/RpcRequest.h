#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/io/Json.h"
#include "src/net/RpcPacket.h"

// One gateway exchange: the packet and what runs when it ends. The handlers are dropped when the
// exchange ends, so nothing they captured outlives it.
struct RpcRequest {
    using DataHandlerFn = std::function<void(const Engine::Json& body)>;
    using HttpErrorHandlerFn = std::function<void(int64_t responseCode)>;
    using DataErrorHandlerFn = std::function<void(int32_t errCode)>;

    RpcPacket Packet;
    DataHandlerFn DataHandler;
    HttpErrorHandlerFn HttpErrorHandler;
    DataErrorHandlerFn DataErrorHandler;
};

// A header record of text members; kept beside the exchange types, not used by them.
struct RpcHeader {
    explicit RpcHeader(std::map<std::string, std::string> headers) : Headers(std::move(headers)) {}
    std::map<std::string, std::string> Headers;
};

// A body record naming a method; kept beside the exchange types, not used by them.
struct RpcBody {
    std::string Method;
};
