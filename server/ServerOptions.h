#pragma once
#include <optional>
#include <string>

#include "server/FaultPlan.h"

namespace Server {

// lantervale-server's command line.
struct ServerOptions {
    std::string Host = "127.0.0.1";
    int Port = 18088;
    std::string Db;        // default: the writable folder's "lantervale-server.db"
    std::string Content;   // content/bundles layout; default: the shipped "table" bundle
    std::string GiftCodes; // default: server/GiftCodes.json beside the executable
    std::string NewPlayer; // JSON laid over new players (tests)
    std::string PortFile;  // written with the bound port once listening (tests with --port 0)
    bool Debug = false;
    std::string Fault;
    int FaultEvery = 1;

    // nullopt and a message in `error` for a bad command line.
    static std::optional<ServerOptions> Parse(int argc, const char* const* argv, std::string& error);
    static const char* Usage();
};

} // namespace Server
