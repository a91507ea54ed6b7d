/*
 * Get creates a request and passes it to the HTTP fetcher, the local reader hook or a direct disk
 * read, chosen by prefix. Each way ends in Succeed or Fail, and the first of these to arrive
 * settles the request. A disk read is finished before Get returns.
 */
#include "src/assets/WebFileRequest.h"

#include "engine/io/Files.h"

namespace Framework::Asset {
namespace {

// A function-local static is built on first use, so a fetcher can be installed even during static
// initialisation.
WebFileRequest::HttpFetcher& Fetcher() {
    static WebFileRequest::HttpFetcher fetcher;
    return fetcher;
}

WebFileRequest::LocalReader& Reader() {
    static WebFileRequest::LocalReader reader;
    return reader;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

std::shared_ptr<WebFileRequest> WebFileRequest::Get(const std::string& locator) {
    auto request = std::make_shared<WebFileRequest>(locator);
    if (StartsWith(locator, "http://") || StartsWith(locator, "https://")) {
        if (Fetcher())
            Fetcher()(locator, request);
        else
            request->Fail("no HTTP client is available for " + locator);
        return request;
    }
    const std::string path = StartsWith(locator, "file://") ? locator.substr(7) : locator;
    if (Reader()) {
        Reader()(path, request);
        return request;
    }
    std::string error;
    if (auto bytes = Engine::Files::ReadBytes(path, &error))
        request->Succeed(std::move(*bytes));
    else
        request->Fail(error);
    return request;
}

void WebFileRequest::Succeed(Engine::Bytes data) {
    if (IsDone()) return;
    m_data = std::move(data);
    SetProgress(1.0f);
    Complete();
}

void WebFileRequest::Fail(std::string error) {
    if (IsDone()) return;
    // An empty error text would look like success to callers, so a general one replaces it.
    m_error = error.empty() ? std::string("request failed") : std::move(error);
    Complete();
}

void WebFileRequest::SetHttpFetcher(HttpFetcher fetcher) {
    Fetcher() = std::move(fetcher);
}
void WebFileRequest::SetLocalReader(LocalReader reader) {
    Reader() = std::move(reader);
}

} // namespace Framework::Asset
