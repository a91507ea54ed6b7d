/*
 * Turns a call's body and header into one JSON text and restores them from stored JSON, refusing a
 * malformed record outright instead of filling in what is absent.
 */
#include "src/net/RpcPacket.h"

Engine::Json RpcPacket::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["body"] = Body;
    json["header"] = Header;
    return json;
}

std::string RpcPacket::ToText() const {
    return Engine::DumpJson(ToJson());
}

std::optional<RpcPacket> RpcPacket::FromJson(const Engine::Json& json) {
    if (!json.is_object()) return std::nullopt;
    auto body = json.find("body");
    auto header = json.find("header");
    if (body == json.end() || header == json.end() || !body->is_object() || !header->is_object())
        return std::nullopt;
    RpcPacket packet;
    packet.Body = *body;
    packet.Header = *header;
    return packet;
}

// Gives an empty string when "method" is absent or not text, so a caller can log or compare the
// result unchecked.
std::string RpcPacket::Method() const {
    auto method = Body.find("method");
    return method != Body.end() && method->is_string() ? method->get<std::string>() : std::string();
}
