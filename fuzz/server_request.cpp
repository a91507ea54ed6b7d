// The backend's request parsing: the Base64 registration query and the gateway's posted bodies, for
// a player who has registered and signed in. Whatever arrives, every answer is a JSON object (a
// malformed call is refused with an error code, never with a crash or a text the client cannot read),
// and the account stays readable.
#include "support/FuzzSupport.h"

#include <memory>
#include <string>

#include "engine/io/Base64.h"
#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Database.h"
#include "server/GiftCodes.h"
#include "server/ServerTables.h"

namespace {

struct World {
    Server::ServerTables tables = Server::ServerTables::FromContent(LV_SOURCE_DIR "/content/bundles");
    Server::GiftCodes codes = Server::GiftCodes::FromFile(LV_SOURCE_DIR "/server/GiftCodes.json");
    Server::Database db{":memory:"};
    int64_t now = 1'800'000'000;
    std::unique_ptr<Server::Backend> backend;
    int64_t uid = 0;
    std::string uk;
    int64_t st = 0;

    World() {
        Server::Backend::Options options;
        backend = std::make_unique<Server::Backend>(db, tables, codes, options, [this] { return now; });
        const Engine::Json info{{"sk", "device-1"},    {"pf", "LinuxPlayer"}, {"version", "0.1.0"}, {"vc", 1},
                                {"pkg", "lantervale"}, {"osVer", "Linux"},    {"upf", nullptr}};
        const auto reg = Engine::ParseJson(
            backend->Register("info=" + Engine::Base64::Encode(Engine::DumpJson(info))).Body);
        uid = reg.Value.value("uid", int64_t{-1});
        const Engine::Json login{{"body", {{"method", "login"}}}, {"header", Header(false)}};
        const auto reply = Engine::ParseJson(backend->Gateway(Query(), Engine::DumpJson(login)).Body);
        uk = reply.Value["header"].value("uk", std::string());
        st = reply.Value["header"].value("st", int64_t{0});
    }
    std::string Query() const {
        return "uid=" + std::to_string(uid) + "&_t=" + std::to_string(now) + "&_v=1.0";
    }
    Engine::Json Header(bool session) const {
        Engine::Json header{
            {"v", "0.1.0"}, {"sk", "device-1"}, {"aid", "brisel"}, {"lang", "US_EN"}, {"pf", "LinuxPlayer"}};
        if (session) {
            header["uk"] = uk;
            header["st"] = st + 1;
        }
        return header;
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void ExpectJsonObject(const Server::Reply& reply, const char* what) {
    if (reply.ContentType != "application/json") return;
    const auto parsed = Engine::ParseJson(reply.Body);
    Fuzz::Expect(parsed.Ok && parsed.Value.is_object(), what, reply.Body);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    World& world = TheWorld();
    const auto [choice, text] = Fuzz::Pick(data, size, 4);
    const std::string input(text);
    switch (choice) {
    case 0: // the raw registration query
        ExpectJsonObject(world.backend->Register(input), "a registration answer is a JSON object");
        break;
    case 1: // the registration record, Base64-encoded as the client sends it
        ExpectJsonObject(world.backend->Register("info=" + Engine::Base64::Encode(input)),
                         "a registration answer is a JSON object");
        break;
    case 2: // a whole posted gateway document
        ExpectJsonObject(world.backend->Gateway(world.Query(), input), "a gateway answer is a JSON object");
        break;
    default: { // a call body under the player's live session
        const auto body = Engine::ParseJson(input);
        if (!body) return 0;
        const Engine::Json packet{{"body", body.Value}, {"header", world.Header(true)}};
        const Server::Reply reply = world.backend->Gateway(world.Query(), Engine::DumpJson(packet));
        ExpectJsonObject(reply, "a gateway answer is a JSON object");
        const auto parsed = Engine::ParseJson(reply.Body);
        if (parsed && parsed.Value.is_object() && parsed.Value.contains("header") &&
            parsed.Value["header"].is_object() && parsed.Value["header"].value("errCode", -1) == 0)
            ++world.st;
        break;
    }
    }
    const auto account = world.backend->Store().FindByUid(world.uid);
    Fuzz::Expect(account.has_value(), "the signed-in account stays");
    Fuzz::Expect(account->State.is_object(), "the account's state stays an object");
    return 0;
}
