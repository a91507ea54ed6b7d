#include "engine/io/FilePreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace Engine {

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file) : m_file(std::move(file)) {
    Open();
}

std::filesystem::path FilePreferenceStore::DefaultFile() {
    return std::filesystem::path(Paths::WritableFolder()) / FileName;
}

void FilePreferenceStore::Open() {
    // A save that was cut short leaves its temporary file behind; the real file is still whole.
    Files::RemoveAtomicLeftovers(m_file);
    if (!Files::Exists(m_file)) return;

    std::string error;
    auto text = Files::ReadText(m_file, &error);
    if (!text) {
        Log::Error("Preferences could not be read, starting empty: " + error);
        return;
    }
    JsonParseResult parsed = ParseJson(*text);
    if (!parsed || !parsed.Value.is_object()) {
        Log::Error("Preferences file " + m_file.string() + " is broken, starting empty: " +
                   (parsed ? std::string("the document is not an object") : parsed.Error));
        return;
    }
    Load(parsed.Value, m_file.string());
}

bool FilePreferenceStore::Persist(const Json& document) {
    std::string error;
    if (Files::WriteAtomic(m_file, DumpJson(document), &error)) return true;
    Log::Error("Preferences could not be saved: " + error);
    return false;
}

} // namespace Engine
