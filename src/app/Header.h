#pragma once
#include <map>
#include <string>

// The header set of one older web request.
class Header {
public:
    std::map<std::string, std::string> headers;

    Header() = default;
    explicit Header(std::map<std::string, std::string> h) : headers(std::move(h)) {}

    static Header GetHeader() { return Header(); }
    static Header GetHeader(std::map<std::string, std::string> h) { return Header(std::move(h)); }

    // The client key the requests could carry. It is not built in: it comes from the setting
    // "LANTERVALE_CLIENT_KEY" of the environment, and is empty without it. No request reads it yet.
    static std::string ClientKey();
};
