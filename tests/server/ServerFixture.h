/*
 * Runs a server backend inside the test process, sends it encoded requests and hands back the
 * parsed JSON replies. SignIn comes before Call: it registers a device, logs in and stores the
 * uid, key and sequence number that Call then puts into its packets. Time stands still until a
 * test changes the now field, which feeds both the backend's clock and the query string. The free
 * functions at the end build request bodies to pass to Call or Send.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/io/Base64.h"
#include "engine/io/Json.h"
#include "server/Backend.h"

namespace ServerTest {

// A backend over an in-memory database with the authored tables and a clock the test moves.
struct BackendFixture {
    // `editTables` (may be empty) changes the authored tables before the backend reads them.
    explicit BackendFixture(bool debug = false, Engine::Json newPlayer = Engine::Json(),
                            const std::function<void(std::map<std::string, Engine::Json>&)>& editTables = {})
        : tables(LoadTables(editTables)),
          codes(Server::GiftCodes::FromFile(LV_SOURCE_DIR "/server/GiftCodes.json")), db(":memory:") {
        Server::Backend::Options options;
        options.Debug = debug;
        options.NewPlayer = std::move(newPlayer);
        // The lambda reads the field through this each time it runs, so a test moves the server's
        // time by writing to now. The fixture must therefore stay at its address for as long as
        // the backend lives.
        backend = std::make_unique<Server::Backend>(db, tables, codes, options, [this] { return now; });
    }

    // Static because it runs while the first members are still being initialised, so it must not
    // touch the fixture.
    static Server::ServerTables
    LoadTables(const std::function<void(std::map<std::string, Engine::Json>&)>& editTables) {
        auto authored = Server::ServerTables::FromContent(LV_SOURCE_DIR "/content/bundles");
        if (!editTables) return authored;
        std::map<std::string, Engine::Json> copy;
        // The name list ends with a null pointer, which stops the loop.
        for (const char* const* name = Server::ServerTables::kNames; *name; ++name)
            copy[*name] = authored.Get(*name);
        editTables(copy);
        return Server::ServerTables::FromJson(std::move(copy));
    }

    static std::string Info(const std::string& sk) {
        Engine::Json info{{"sk", sk},      {"pf", "LinuxPlayer"}, {"version", "0.1.0"},
                          {"vc", 1},       {"pkg", "lantervale"}, {"osVer", "Linux"},
                          {"upf", nullptr}};
        return Engine::Base64::Encode(Engine::DumpJson(info));
    }

    int64_t Register(const std::string& sk) {
        auto reply = backend->Register("info=" + Info(sk));
        auto parsed = Engine::ParseJson(reply.Body);
        // An unreadable reply and a reply without a uid both give -1.
        return parsed ? parsed.Value.value("uid", int64_t{-1}) : -1;
    }

    Engine::Json Send(int64_t uid, Engine::Json body, Engine::Json header) {
        Engine::Json packet{{"body", std::move(body)}, {"header", std::move(header)}};
        auto reply = backend->Gateway("uid=" + std::to_string(uid) + "&_t=" + std::to_string(now) + "&_v=1.0",
                                      Engine::DumpJson(packet));
        auto parsed = Engine::ParseJson(reply.Body);
        return parsed ? parsed.Value : Engine::Json();
    }

    // Registers and logs in one player; later Calls run on its session.
    void SignIn(const std::string& sk = "device-1") {
        this->sk = sk;
        uid = Register(sk);
        // Login goes out without uk and st, because both are learned from its reply.
        auto reply = Send(uid, {{"method", "login"}}, Header(false));
        uk = reply["header"].value("uk", std::string());
        // Call raises this number before it sends, so if login answers 7 the first call carries 8.
        st = reply["header"].value("st", int64_t{0});
    }

    Engine::Json Header(bool withSession, int64_t seq = 0) const {
        Engine::Json header{
            {"v", "0.1.0"}, {"sk", sk}, {"aid", "brisel"}, {"lang", "US_EN"}, {"pf", "LinuxPlayer"}};
        if (withSession) {
            header["uk"] = uk;
            // The number comes from the argument, not from the field of the same name.
            header["st"] = seq;
        }
        return header;
    }

    // One call with the next sequence number; the whole reply.
    Engine::Json Call(Engine::Json body) { return Send(uid, std::move(body), Header(true, ++st)); }
    static int ErrCode(const Engine::Json& reply) { return reply["header"].value("errCode", -1); }

    // The stored record is dereferenced directly, so uid must belong to a registered player: sign
    // in first.
    Engine::Json State() { return backend->Store().FindByUid(uid)->State; }

    int64_t now = 1'800'000'000;
    // Members are destroyed in reverse order, so the backend goes before the database, codes and
    // tables it was built from.
    Server::ServerTables tables;
    Server::GiftCodes codes;
    Server::Database db;
    std::unique_ptr<Server::Backend> backend;
    std::string sk, uk;
    int64_t uid = 0, st = 0;
};

inline Engine::Json Body(const std::string& method, Engine::Json members = Engine::Json::object()) {
    members["method"] = method;
    return members;
}

inline Engine::Json PassBody(int64_t level, int64_t coin = 20, int64_t targets = 0) {
    return Body("passLevel", {{"level", level},
                              {"requestTime", 0},
                              {"coin", coin},
                              {"lifeBuff", false},
                              {"win", true},
                              {"grandTargetCount", targets}});
}

inline Engine::Json StartBody(int64_t level, Engine::Json used = Engine::Json::array()) {
    return Body("startLevel",
                {{"level", level}, {"lifeBuff", true}, {"requestTime", 0}, {"usedProps", used}});
}

} // namespace ServerTest
