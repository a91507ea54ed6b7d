#pragma once
#include <optional>
#include <string>

#include "engine/io/Json.h"

// The envelope of one gateway call: the call's body (its parameters, then "method") and the header
// of identity, session and sequence members. Both keep their members in the order they were added.
struct RpcPacket {
    Engine::Json Body = Engine::Json::object();
    Engine::Json Header = Engine::Json::object();

    // {"body": ..., "header": ...}, in that order.
    Engine::Json ToJson() const;
    // The compact UTF-8 text sent to the gateway.
    std::string ToText() const;
    // A stored packet: an object whose "body" and "header" are objects; empty otherwise.
    static std::optional<RpcPacket> FromJson(const Engine::Json& json);

    std::string Method() const;
};
