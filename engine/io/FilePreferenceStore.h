#pragma once
#include <filesystem>

#include "engine/io/PreferenceStore.h"

namespace Engine {

// The preference store on disk: one JSON file, replaced atomically on every save so that a crash or a
// power cut leaves the previous or the new contents, never a torn file. A missing file opens as an empty
// store; so does a broken one, which is logged as an error, never fatal.
class FilePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.json";

    explicit FilePreferenceStore(std::filesystem::path file);

    // "prefs.json" in the writable folder.
    static std::filesystem::path DefaultFile();
    const std::filesystem::path& File() const { return m_file; }

protected:
    bool Persist(const Json& document) override;

private:
    void Open();

    std::filesystem::path m_file;
};

} // namespace Engine
