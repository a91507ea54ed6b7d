#pragma once
#include <string>
#include <vector>

#include "engine/io/Bytes.h"

namespace Bundler {

// Writes a ZIP archive whose bytes depend only on its entries: entries in the order given, every
// timestamp fixed, so an unchanged bundle keeps its hash from build to build.
class ZipWriter {
public:
    struct Entry {
        std::string Name;
        Engine::Bytes Data;
    };
    static bool Write(const std::string& path, const std::vector<Entry>& entries, std::string* error);
};

} // namespace Bundler
