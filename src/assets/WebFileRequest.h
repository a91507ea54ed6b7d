#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/io/Bytes.h"

namespace Framework::Asset {

// A whole-body GET of a locator: a plain path or "file://" path is read from disk at once; "http://"
// and "https://" go to the HTTP fetcher that the network layer installs. A routine can await it; once
// done, Error() is empty on success and Data() holds the whole body.
class WebFileRequest : public Engine::AsyncOperation {
public:
    using HttpFetcher = std::function<void(const std::string& url, std::shared_ptr<WebFileRequest> request)>;

    static std::shared_ptr<WebFileRequest> Get(const std::string& locator);

    const std::string& Url() const { return m_url; }
    const std::string& Error() const { return m_error; }
    const Engine::Bytes& Data() const { return m_data; }
    std::string Text() const { return Engine::ToText(m_data); }

    // The fetcher's side: finish with a body or an error text.
    void Succeed(Engine::Bytes data);
    void Fail(std::string error);

    // The fetcher fills the request over later frames and finishes it on the main thread. An empty
    // fetcher leaves HTTP locators failing at once.
    static void SetHttpFetcher(HttpFetcher fetcher);
    // Reads of local files go through this hook when it is set (tests inject failures with it).
    using LocalReader = std::function<void(const std::string& path, std::shared_ptr<WebFileRequest> request)>;
    static void SetLocalReader(LocalReader reader);

    explicit WebFileRequest(std::string url) : m_url(std::move(url)) {}

private:
    std::string m_url;
    std::string m_error;
    Engine::Bytes m_data;
};

} // namespace Framework::Asset
