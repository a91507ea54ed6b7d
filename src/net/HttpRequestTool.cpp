/*
 * Sends JSON request bodies one after another. SendMessage() turns a request away when the network
 * is unreachable, and otherwise queues it and calls PostRequest(), which hands the oldest packet
 * to Exchange() unless one is already out. The reply callback runs the packet's handlers and then
 * calls Finish(), which lowers isRequesting and starts the next packet. The queue moves only
 * through that flag, so every way out of Exchange() has to end in Finish(), or later packets would
 * wait for good.
 */
#include "src/net/HttpRequestTool.h"

#include <exception>

#include "engine/core/Log.h"
#include "src/app/DebugUtil.h"
#include "src/app/DeviceHelper.h"
#include "src/app/EventDispatcher.h"
#include "src/app/GameConfig.h"
#include "src/net/NetTransport.h"
#include "src/net/Reachability.h"

namespace {

bool Reachable() {
    return Net::Reachability::Reachable();
}

std::string HeaderText(const Header& header) {
    Engine::Json json = Engine::Json::object();
    for (const auto& [name, value] : header.headers)
        json[name] = value;
    return Engine::DumpJson(json);
}

} // namespace

void HttpRequestTool::SendMessage(std::unique_ptr<Body> data, HttpPacket::Handler handler,
                                  HttpPacket::Handler errorHandler, std::optional<Header> header,
                                  bool needSession) {
    // A caller that passes no header gets the one Header::GetHeader() builds at this moment, not
    // at the time the packet leaves the queue.
    SendMessage(std::make_shared<HttpPacket>(std::move(data),
                                             header ? std::move(*header) : Header::GetHeader(),
                                             std::move(handler), std::move(errorHandler), needSession));
}

void HttpRequestTool::SendMessage(std::shared_ptr<HttpPacket> packet) {
    if (!packet) return;
    // Checked before queueing, so an unreachable network fails the request on the spot, inside the
    // caller's own call, and leaves nothing behind to send later.
    if (!Reachable()) {
        DebugUtil::LogError("Internet Not Reachable");
        if (packet->errorHandler()) packet->errorHandler()("Internet Not Reachable");
        return;
    }
    HttpRequestTool* tool = Inst();
    if (!tool) {
        Engine::Log::Error("HttpRequestTool: no runtime to send from");
        if (packet->errorHandler()) packet->errorHandler()("no runtime");
        return;
    }
    tool->CacheMessage(std::move(packet));
    tool->PostRequest();
}

void HttpRequestTool::CacheMessage(std::shared_ptr<HttpPacket> packet) {
    // The packet being exchanged has already left the list, so with one request out and 20 waiting
    // the tool holds 21 packets before this limit applies.
    if (cacheMessageList.size() >= MaxCacheMessageListCount) {
        DebugUtil::LogError("need send list cache is full,_cacheMessageList.Count:" +
                            std::to_string(cacheMessageList.size()));
        return;
    }
    DebugUtil::Log("[HttpTool] CacheMessage : requestName:{0}", packet->body().method);
    cacheMessageList.push_back(std::move(packet));
}

void HttpRequestTool::PostRequest() {
    // Runs after each queued message and again from Finish(). While a request is out it does
    // nothing, which is what keeps the exchanges from overlapping.
    if (isRequesting || cacheMessageList.empty()) return;
    std::shared_ptr<HttpPacket> packet = std::move(cacheMessageList.front());
    cacheMessageList.pop_front();
    Exchange(std::move(packet));
}

void HttpRequestTool::SetHeader(Engine::HttpRequest& request, const Header& header) {
    // A pair with an empty name or value is left out. The rest are appended, not merged, so a
    // packet header named Content-Type would stand beside the one Exchange() adds first.
    for (const auto& [name, value] : header.headers)
        if (!name.empty() && !value.empty()) request.headers.emplace_back(name, value);
}

void HttpRequestTool::Exchange(std::shared_ptr<HttpPacket> packet) {
    const Body& body = packet->body();
    Engine::Log::Info("[HttpTool2] SendMessage : method:" + body.method);
    // Serialised once, so the logged text and the posted text are the same.
    const std::string text = body.ToText();
    DebugUtil::Log("++++++++++++++++HttpRequestTool, Url:  " + body.url);
    DebugUtil::Log("HttpRequestTool, Body:  " + text);
    DebugUtil::Log("HttpRequestTool, Header:  " + HeaderText(packet->header()));

    // Raised before the checks below because an error handler may itself call SendMessage(): with
    // the flag up that new packet is only queued, and Finish() picks it up once the handler has
    // returned.
    isRequesting = true;
    Engine::HttpTransport* transport = Net::NetTransport::Get();
    if (body.url.empty() || !transport) {
        // When both the address and the client are missing, the address is the one reported.
        const std::string error =
            body.url.empty() ? "no address for " + body.method : std::string("no HTTP client");
        if (packet->errorHandler()) {
            DebugUtil::LogError(
                "HttpRequestTool,url:{0},error:{1},responseCode:{2},isNetworkError:{3},isHttpError:{4}",
                body.url, error, 0, "True", "False");
            packet->errorHandler()(error);
        }
        // Finish() may enter Exchange() again for the next packet, so with no client the whole
        // queue is failed in one nested run, at most as deep as the queue is long.
        Finish();
        return;
    }

    Engine::HttpRequest request;
    request.method = "POST";
    request.url = body.url;
    request.headers.emplace_back("Content-Type", "application/json");
    SetHeader(request, packet->header());
    request.body = text;
    request.timeoutSeconds = TimeoutSeconds;

    // The reply may come after this component is gone. The handle lets the callback find that out,
    // while the captured packet keeps the handlers alive, so they run either way.
    Engine::Handle<HttpRequestTool> self(this);
    transport->Send(std::move(request), [self, packet](const Engine::HttpResponse& response) {
        const std::string& url = packet->body().url;
        if (!response.Ok()) {
            if (packet->errorHandler()) {
                // A non-empty error text marks a transport failure and is passed on as it is.
                // Without one the status is reported: a failed reply with status 500 gives "HTTP
                // 500".
                const bool networkError = !response.error.empty();
                const std::string error =
                    networkError ? response.error : "HTTP " + std::to_string(response.status);
                DebugUtil::LogError(
                    "HttpRequestTool,url:{0},error:{1},responseCode:{2},isNetworkError:{3},isHttpError:{4}",
                    url, error, response.status, networkError ? "True" : "False",
                    networkError ? "False" : "True");
                packet->errorHandler()(error);
            }
        } else {
            try {
                Engine::JsonParseResult parsed = Engine::ParseJson(response.body);
                // Thrown so that an unreadable reply takes the same path as an exception from a
                // handler, through the catch below.
                if (!parsed) throw std::runtime_error("the reply is not JSON: " + parsed.Error);
                if (parsed.Value.is_object()) {
                    // Only an integer -12 in a top-level object raises the event; the text "-12"
                    // does not. The event carries the packet, and the success handler below still
                    // runs with the same reply.
                    auto code = parsed.Value.find("code");
                    if (code != parsed.Value.end() && code->is_number_integer() &&
                        code->get<int64_t>() == -12)
                        EventUtil::EventDispatcher::TriggerEvent(SessionExpiredEvent, packet);
                }
                DebugUtil::Log("[HttpTool] results {0}", response.body.size());
                // The handler receives the raw reply text, not the parsed value, so it has to
                // parse the text again if it needs fields.
                if (packet->handler()) packet->handler()(response.body);
            } catch (const std::exception& e) {
                // An exception thrown by the success handler lands here too, so one packet can see
                // both its handlers run. The message holds the full reply and the exception's
                // text.
                if (packet->errorHandler()) {
                    DebugUtil::LogError(std::string("httpRequestTool www response error:") + e.what());
                    packet->errorHandler()("http receive data:" + response.body +
                                           ",but error occour in sucess handler:" + e.what());
                }
            }
        }
        packet->handler({});
        packet->errorHandler({});
        // Last on purpose: the next exchange starts only when this packet's handlers are done.
        if (HttpRequestTool* tool = self.Get()) tool->Finish();
    });
}

void HttpRequestTool::Finish() {
    // The flag has to drop first, because PostRequest() returns at once while it is set.
    isRequesting = false;
    PostRequest();
}
