#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpTransport.h"
#include "src/app/D_MonoSingleton.h"
#include "src/net/HttpPacket.h"

// The older request channel: request bodies posted as JSON, one at a time from a queue of at most
// 20 waiting, each to its body's address.
class HttpRequestTool : public D_MonoSingleton<HttpRequestTool> {
public:
    static constexpr size_t MaxCacheMessageListCount = 20;
    static constexpr double TimeoutSeconds = 8.0;
    static constexpr const char* SessionExpiredEvent = "SessionExpiredOrEmpty";

    static void SendMessage(std::unique_ptr<Body> data, HttpPacket::Handler handler,
                            HttpPacket::Handler errorHandler = {},
                            std::optional<Header> header = std::nullopt, bool needSession = true);
    static void SendMessage(std::shared_ptr<HttpPacket> packet);

    void CacheMessage(std::shared_ptr<HttpPacket> packet);
    void PostRequest();
    static void SetHeader(Engine::HttpRequest& request, const Header& header);

    size_t Waiting() const { return cacheMessageList.size(); }
    bool IsRequesting() const { return isRequesting; }

private:
    void Exchange(std::shared_ptr<HttpPacket> packet);
    void Finish();

    std::deque<std::shared_ptr<HttpPacket>> cacheMessageList;
    bool isRequesting = false;
};
