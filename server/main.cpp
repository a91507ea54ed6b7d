// lantervale-server: the local backend the game registers with, logs in to and syncs through.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "server/Backend.h"
#include "server/HttpFrontend.h"
#include "server/ServerOptions.h"

namespace {
// Points at a local of main. It is set before the handlers are installed and cleared once Listen
// returns, so a later signal finds null instead of a destroyed frontend.
Server::HttpFrontend* g_frontend = nullptr;
void OnSignal(int) {
    if (g_frontend) g_frontend->Stop();
}
} // namespace

// Exit codes: 2 for a bad command line or new-player overlay, 1 when the address cannot be bound
// or an exception ends the start, 0 after a normal stop.
int main(int argc, char** argv) {
    std::string error;
    auto options = Server::ServerOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "lantervale-server: %s\n%s", error.c_str(), Server::ServerOptions::Usage());
        return 2;
    }
    try {
        namespace fs = std::filesystem;
        fs::path exe = Engine::Paths::ExecutableFolder();
        std::string dbPath = options->Db;
        // Only the default location has its folder created here; a path given with --db is used as
        // it stands.
        if (dbPath.empty()) {
            fs::path folder = Engine::Paths::WritableFolder();
            fs::create_directories(folder);
            dbPath = (folder / "lantervale-server.db").string();
        }
        Server::ServerTables tables =
            options->Content.empty() ? Server::ServerTables::FromBundle(exe / "shipped" / "android" / "table")
                                     : Server::ServerTables::FromContent(options->Content);
        // A gift code file is required even without the flag, because FromFile throws when it
        // cannot be read.
        fs::path codesPath =
            options->GiftCodes.empty() ? exe / "server" / "GiftCodes.json" : fs::path(options->GiftCodes);
        Server::GiftCodes codes = Server::GiftCodes::FromFile(codesPath);

        Server::Backend::Options backendOptions;
        backendOptions.Debug = options->Debug;
        if (!options->NewPlayer.empty()) {
            auto overlay = Engine::ReadJsonFile(options->NewPlayer);
            if (!overlay || !overlay.Value.is_object()) {
                std::fprintf(stderr, "lantervale-server: --new-player %s: %s\n", options->NewPlayer.c_str(),
                             overlay ? "not a JSON object" : overlay.Error.c_str());
                return 2;
            }
            backendOptions.NewPlayer = overlay.Value;
        }
        Server::FaultPlan faults;
        // The dereference relies on ServerOptions::Parse having already accepted this same mode
        // and interval.
        if (!options->Fault.empty()) faults = *Server::FaultPlan::Parse(options->Fault, options->FaultEvery);

        // Locals are destroyed in reverse order, so the frontend goes before the backend it holds
        // a reference to. Keep this order of declaration.
        Server::Database db(dbPath);
        Server::Backend backend(db, tables, codes, backendOptions, Server::SystemClock());
        Server::HttpFrontend frontend(backend, faults);
        if (!frontend.Bind(options->Host, options->Port)) {
            std::fprintf(stderr, "lantervale-server: cannot listen on %s:%d\n", options->Host.c_str(),
                         options->Port);
            return 1;
        }
        // This must follow Bind, since with port 0 the real number is known only then. The unnamed
        // stream is closed at the end of its statement, before the rename, so a process waiting
        // for the final name finds the complete number.
        if (!options->PortFile.empty()) {
            std::string temp = options->PortFile + ".tmp";
            std::ofstream(temp) << frontend.Port() << "\n";
            fs::rename(temp, options->PortFile);
        }
        g_frontend = &frontend;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        std::fprintf(stderr, "lantervale-server: listening on http://%s:%d/ (database %s%s)\n",
                     options->Host.c_str(), frontend.Port(), dbPath.c_str(), options->Debug ? ", debug" : "");
        // Blocks until Stop is called, here by the signal handler.
        frontend.Listen();
        g_frontend = nullptr;
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lantervale-server: %s\n", e.what());
        return 1;
    }
}
