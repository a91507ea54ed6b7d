// The preference store's file: whatever "prefs.json" holds, the store opens; a file it cannot use
// whole is kept aside byte for byte before anything replaces it; and what the store holds after
// opening survives a save and a second open unchanged.
#include "support/FuzzSupport.h"
#include "support/TempFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/io/FilePreferenceStore.h"
#include "engine/io/Json.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const std::filesystem::path folder = Fuzz::ScratchFolder("prefs");
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    const std::filesystem::path file = folder / Engine::FilePreferenceStore::FileName;
    const std::string bytes(Fuzz::Text(data, size));
    {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    const Engine::JsonParseResult parsed = Engine::ParseJson(bytes);
    Engine::Json held;
    {
        Engine::FilePreferenceStore store(file);
        held = store.Document();
        const std::filesystem::path aside = folder / "prefs.json.bad";
        if (!parsed || !parsed.Value.is_object())
            Fuzz::Expect(std::filesystem::exists(aside), "a broken file is kept aside");
        if (std::filesystem::exists(aside))
            Fuzz::Expect(ReadAll(aside) == bytes, "the kept copy holds the file byte for byte");
        Fuzz::Expect(store.Save(), "the store saves");
    }
    Engine::FilePreferenceStore reopened(file);
    Fuzz::Expect(reopened.Document() == held, "what the store held survives a save and a reopen",
                 Engine::DumpJson(held));
    return 0;
}
