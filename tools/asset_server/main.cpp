// lantervale-asset-server: serves a folder of bundles for hand runs of the downloads.
//   lantervale-asset-server --folder DIR [--host H] [--port N] [--fault MODE[:FILE]]... [--stall-ms N]
//                           [--changed]
// MODE is none, truncate, ignore-range, 416, wrong-hash or stall; --changed answers the update queries
// in their changed form.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/asset_server/AssetServer.h"

// Returns 2 for bad arguments, 1 when the server cannot listen and 0 once it has stopped. A
// repeated option overrides the earlier one, except --fault, which adds up.
int main(int argc, char** argv) {
    std::string folder, host = "127.0.0.1";
    int port = 18090, stallMs = 1000;
    bool changed = false;
    std::vector<std::pair<AssetServerTool::Fault, std::string>> faults;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch and ends in the usage
        // text.
        const bool hasValue = i + 1 < argc;
        if (arg == "--folder" && hasValue) {
            folder = argv[++i];
        } else if (arg == "--host" && hasValue) {
            host = argv[++i];
        } else if (arg == "--port" && hasValue) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--stall-ms" && hasValue) {
            stallMs = std::atoi(argv[++i]);
        } else if (arg == "--changed") {
            changed = true;
        } else if (arg == "--fault" && hasValue) {
            // Splits at the first colon: "truncate:ui/a.zip" gives the mode "truncate" and the
            // file "ui/a.zip". Without a colon the file stays empty, which SetFault takes as every
            // file.
            std::string value = argv[++i], file;
            if (auto colon = value.find(':'); colon != std::string::npos) {
                file = value.substr(colon + 1);
                value = value.substr(0, colon);
            }
            // Left unset on purpose of ParseFault, which writes it only when it returns true.
            AssetServerTool::Fault fault;
            if (!AssetServerTool::ParseFault(value, fault)) {
                std::fprintf(stderr, "unknown fault '%s'\n", value.c_str());
                return 2;
            }
            faults.emplace_back(fault, file);
        } else {
            std::fprintf(stderr,
                         "usage: %s --folder DIR [--host H] [--port N] [--fault MODE[:FILE]] "
                         "[--stall-ms N] [--changed]\n",
                         argv[0]);
            return 2;
        }
    }
    if (folder.empty() || port <= 0 || port > 65535 || stallMs < 0) {
        std::fprintf(stderr, "a folder and a port in 1..65535 are needed\n");
        return 2;
    }
    AssetServerTool::AssetServer server(folder);
    // Everything is configured before Listen, which blocks this thread. Two faults for the same
    // file leave the later one in force.
    for (const auto& [fault, file] : faults)
        server.SetFault(fault, file);
    server.SetStallMilliseconds(stallMs);
    server.SetChangedReplies(changed);
    std::printf("serving %s on http://%s:%d\n", folder.c_str(), host.c_str(), port);
    // Listen does not return while serving, so without the flush a piped reader might not see the
    // address.
    std::fflush(stdout);
    if (!server.Listen(host, port)) {
        std::fprintf(stderr, "cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    return 0;
}
