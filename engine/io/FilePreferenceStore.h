#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/BackgroundFileWriter.h"
#include "engine/io/PreferenceStore.h"

namespace Engine {

// The preference store on disk: one JSON file, replaced atomically on every save so that a crash or a
// power cut leaves the previous or the new contents, never a torn file. A missing file opens as an empty
// store. A file that cannot be used whole (it does not parse, or holds entries the store drops) is kept
// aside byte for byte ("prefs.json.bad", then numbered) before the store starts from what it could
// read; until that copy exists, nothing overwrites the file.
//
// Save writes on the calling thread. SaveInBackground turns the document into text on the calling
// thread and leaves the disk to a worker; a later Save first waits for that write, so the file always
// ends with the latest document.
class FilePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.json";

    explicit FilePreferenceStore(std::filesystem::path file);
    // Waits for a write still in flight.
    ~FilePreferenceStore() override;

    // "prefs.json" in the writable folder.
    static std::filesystem::path DefaultFile();
    const std::filesystem::path& File() const { return m_file; }

    bool Save() override;
    bool SaveInBackground() override;
    // Blocks until the background writes are on disk. False when the last of them failed: the error
    // is logged and the store is pending again, so the next save retries.
    bool WaitForWrites();

protected:
    bool Persist(const Json& document) override;

private:
    // The file as found at open, while it still has to be kept aside.
    struct Unusable {
        std::optional<std::string> bytes; // absent when the file could not even be read
        std::string reason;
    };

    void Open();
    // Keeps an unusable file aside, once; false (logged) while that fails.
    bool KeepUnusableFile();
    bool CollectBackgroundResult();

    std::filesystem::path m_file;
    std::optional<Unusable> m_unusable;
    std::unique_ptr<BackgroundFileWriter> m_writer;
};

} // namespace Engine
