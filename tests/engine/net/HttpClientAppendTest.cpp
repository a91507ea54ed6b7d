/*
 * Runs one resumed download against three server replies and compares what ends up in the partial
 * file with what the body observer was told. Each route stands for one outcome: a 206 appends the
 * missing bytes, a 200 starts the file over, and a 416 leaves it as it was. The client sends from
 * Send, but the reply is handled while the runtime steps a frame, so every check comes after that
 * step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Bodies appended to a partial file: what a resumed download relies on.
TEST(HttpClientAppendTest, RepliesAppendReplaceOrLeaveThePartialFileByTheirStatus) {
    NetTest::LocalHttpServer srv;
    const std::string whole = "0123456789";
    srv.server.Get("/ranged", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(whole, "application/octet-stream"); // the server answers the range with 206
    });
    srv.server.Get("/whole", [&](const httplib::Request&, httplib::Response& res) {
        res.status = 200;
        res.set_chunked_content_provider("application/octet-stream",
                                         [&](size_t offset, httplib::DataSink& sink) {
                                             // The full body goes out in one piece on the first
                                             // call, whatever range was asked for, so the client
                                             // has to notice from the status that it is getting
                                             // the file from the start.
                                             if (offset == 0) sink.write(whole.data(), whole.size());
                                             sink.done();
                                             return true;
                                         });
    });
    srv.server.Get("/refused", [](const httplib::Request&, httplib::Response& res) {
        res.status = 416;
        res.set_content("range not satisfiable", "text/plain");
    });
    srv.Start();
    TestSupport::TempFolder folder("lv-http-append");
    Runtime rt;
    HttpClient& client = rt.Service<HttpClient>();
    // Makes the single frame stepped below wait for the reply; without it the checks could run
    // before anything arrived.
    client.SetWaitForReplies(true);

    struct Case {
        const char* path;
        int status;
        std::string file;     // the partial file "0123" afterwards
        std::string observed; // what the observer saw, "!" marking a restart of the file
    };
    for (const Case& c :
         {Case{"/ranged", 206, "0123456789", "456789"}, Case{"/whole", 200, "0123456789", "!0123456789"},
          Case{"/refused", 416, "0123", ""}}) {
        SCOPED_TRACE(c.path);
        const auto file = folder.Path() / "part.temp";
        // Truncating rebuilds the same four-byte partial file on every pass, so the result of one
        // case cannot leak into the next.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << "0123";
        HttpRequest get;
        get.url = srv.Url(c.path);
        // Matches the length of "0123": the first missing byte is at offset 4, and a 206 then
        // brings "456789" to complete the file.
        get.rangeFirst = 4;
        get.bodyFile = file.string();
        get.appendToBodyFile = true;
        std::string observed;
        get.bodyObserver = [&](std::string_view fragment, bool restarted) {
            // The expected "!0123456789" holds a single mark at the front, so a restart must be
            // signalled once, before the first byte. For the 416 the expected string is empty, so
            // its error text must not reach the observer.
            observed += (restarted ? "!" : "") + std::string(fragment);
        };
        HttpResponse seen;
        client.Send(get, [&](const HttpResponse& r) { seen = r; });
        rt.StepFrames(1);
        EXPECT_EQ(seen.status, c.status);
        EXPECT_EQ(ReadFile(file), c.file);
        EXPECT_EQ(observed, c.observed);
    }
}

} // namespace
