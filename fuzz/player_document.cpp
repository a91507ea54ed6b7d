// The player document under "StorageData", read at start into fresh records as the game does: any
// stored text is applied without harm, a text that is not a document is kept aside before anything
// overwrites it, and the document written from what was read reads, at the next start, back to the
// same text.
#include "support/FuzzSupport.h"
#include "support/TempFile.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/io/Json.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/EventDispatcher.h"
#include "src/app/GameConfig.h"
#include "src/storage/StorageManager.h"

namespace {

using Framework::Storage::StorageManager;

// A runtime, an empty preference store and an initialised storage manager: the records as a first
// start makes them, before the stored document is applied.
struct FreshStart {
    std::unique_ptr<Engine::Runtime> runtime;

    FreshStart() {
        EventUtil::EventDispatcher::internal_Reset();
        Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        Engine::Paths::SetWritableFolder(Fuzz::ScratchFolder("player-document").string());
        auto config = std::make_unique<GameConfig>();
        config->AppVersion = "1.0.0";
        GameConfig::internal_SetInstance(std::move(config));
        runtime = std::make_unique<Engine::Runtime>();
        StorageManager::Inst()->Init();
    }
    ~FreshStart() {
        runtime.reset();
        GameConfig::internal_Reset();
        EventUtil::EventDispatcher::internal_Reset();
    }
    StorageManager& Manager() { return *StorageManager::Inst(); }
};

void ClearFolder() {
    for (const auto& entry : std::filesystem::directory_iterator(Fuzz::ScratchFolder("player-document")))
        std::filesystem::remove_all(entry.path());
}

bool KeptAside() {
    return std::filesystem::exists(Fuzz::ScratchFolder("player-document") / StorageManager::badDocumentFile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    ClearFolder();
    const std::string text(Fuzz::Text(data, size));
    std::string written;
    {
        FreshStart start;
        start.Manager().SetData(text, true);
        const Engine::JsonParseResult parsed = Engine::ParseJson(text);
        if (!parsed || !parsed.Value.is_object())
            Fuzz::Expect(KeptAside(), "an unreadable document is kept aside");
        written = start.Manager().getJson();
    }
    ClearFolder();
    FreshStart next;
    next.Manager().SetData(written, true);
    Fuzz::Expect(!KeptAside(), "a written document reads whole", written);
    const std::string again = next.Manager().getJson();
    Fuzz::Expect(again == written, "a written document reads back to the same text", written + "\n" + again);
    return 0;
}
