/*
 * Connects file requests to the engine's HTTP client through a callback that runs for each fetch.
 * The callback sends a GET and turns the response into Succeed or Fail on the request, while
 * progress reports arrive separately.
 */
#include "src/assets/EngineHttpFetcher.h"

#include "engine/net/HttpClient.h"
#include "src/assets/WebFileRequest.h"

namespace Framework::Asset {
namespace {
// A whole file, however large, must arrive within this much wall time.
constexpr double kFileTimeoutSeconds = 120.0;
} // namespace

void InstallEngineHttpFetcher() {
    WebFileRequest::SetHttpFetcher([](const std::string& url, std::shared_ptr<WebFileRequest> request) {
        // Looked up at each fetch, so a client that is missing now fails just this request.
        Engine::HttpClient* client = Engine::HttpClient::Instance();
        if (!client) {
            request->Fail("no HTTP client is running for " + url);
            return;
        }
        Engine::HttpRequest get;
        get.url = url;
        get.timeoutSeconds = kFileTimeoutSeconds;
        // The completion callback holds the request strongly so the result has a receiver; the
        // progress callback holds it weakly and does nothing once it is gone.
        std::weak_ptr<WebFileRequest> weak = request;
        client->Send(
            std::move(get),
            [request](const Engine::HttpResponse& r) {
                if (r.Ok())
                    request->Succeed(Engine::Bytes(r.body.begin(), r.body.end()));
                else if (!r.error.empty())
                    request->Fail(r.error + " (" + request->Url() + ")");
                else
                    request->Fail("HTTP " + std::to_string(r.status) + " for " + request->Url());
            },
            [weak](int64_t received, int64_t total) {
                auto request = weak.lock();
                // Keeps the fraction within range and avoids dividing by zero: 512 of 2048 gives
                // 0.25.
                if (request && total > 0 && received <= total)
                    request->SetProgress(
                        static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
            });
    });
}

} // namespace Framework::Asset
