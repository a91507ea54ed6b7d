#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace {

// Only an https address with a host reaches the browser; everything else is dropped.
TEST(UrlOpener, OnlyHttpsAddressesWithAHostAreOpened) {
    std::vector<std::string> launched;
    Engine::UrlOpener::SetLauncher([&](const std::string& url) { launched.push_back(url); });
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://lantervale.example/group", true},
        {"https://chat.example:8443/join?id=7", true},
        {"http://lantervale.example/group", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com/", false},
        {"https://host.example/a b", false},
        {"HTTPS://lantervale.example", false},
        {"https://user@host.example/", false},
    };
    for (const Case& c : cases) {
        launched.clear();
        EXPECT_EQ(Engine::UrlOpener::Open(c.url), c.opens) << c.url;
        EXPECT_EQ(launched, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
    }
    Engine::UrlOpener::SetLauncher({});
}

} // namespace
