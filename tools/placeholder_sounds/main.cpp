// Writes a short synthesised WAV for every sound path that has no sound yet, so the game can
// resolve all of them before real sounds are authored.
//
//   lv_placeholder_sounds --out content/bundles [--list sounds.txt] [--overwrite] Audio/Sound/button_normal
//   ...
//
// Paths are resource paths without extension (one per line in a list file; '#' starts a comment).
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/audio/PlaceholderSound.h"

namespace {

int Usage() {
    std::cerr << "usage: lv_placeholder_sounds --out DIR [--list FILE]... [--overwrite] [PATH]...\n";
    return 2;
}

bool ReadList(const std::string& file, std::vector<std::string>& out) {
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        out.push_back(line.substr(start));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string outDir;
    bool overwrite = false;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (a == "--list" && i + 1 < argc) {
            if (!ReadList(argv[++i], paths)) {
                std::cerr << "lv_placeholder_sounds: cannot read " << argv[i] << "\n";
                return 1;
            }
        } else if (a == "--overwrite") {
            overwrite = true;
        } else if (a == "--help" || a == "-h") {
            return Usage(), 0;
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else {
            paths.push_back(a);
        }
    }
    if (outDir.empty()) return Usage();
    std::string report;
    auto r = Engine::PlaceholderSound::WriteMissing(outDir, paths, overwrite, &report);
    std::cout << report << r.written << " written, " << r.kept << " kept, " << r.refused << " refused\n";
    return r.refused > 0 ? 1 : 0;
}
