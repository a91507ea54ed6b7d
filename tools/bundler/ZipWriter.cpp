/*
 * Writes the given entries into one ZIP file through libzip. The library only gathers sources and
 * settings until the archive is closed, so the data must stay alive until then, and most of the
 * output work happens at the end. Every failure after opening discards the archive before
 * returning.
 */
#include "tools/bundler/ZipWriter.h"

#include <zip.h>

#include "engine/io/Files.h"
#include <filesystem>

namespace Bundler {
namespace {

// 1980-01-01 00:00, the earliest time the format can hold.
constexpr zip_uint16_t kDosTime = 0;
// Packed as years since 1980, month and day: 0, 1 and 1 give 0 + 32 + 1 = 33.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

} // namespace

bool ZipWriter::Write(const std::string& path, const std::vector<Entry>& entries, std::string* error) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !Engine::Files::CreateDirectories(parent, error)) return false;
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t reason;
        // There is no archive to ask after a failed open, so the text is built from the code.
        zip_error_init_with_code(&reason, code);
        std::string text = zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return Fail(error, "cannot create " + path + ": " + text);
    }
    for (const Entry& entry : entries) {
        // The final 0 leaves ownership of the buffer with the caller.
        zip_source_t* source = zip_source_buffer(archive, entry.Data.data(), entry.Data.size(), 0);
        if (!source) {
            std::string text = zip_strerror(archive);
            zip_discard(archive);
            return Fail(error, "cannot add " + entry.Name + ": " + text);
        }
        const zip_int64_t index = zip_file_add(archive, entry.Name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive owns the source only once adding succeeds; until then it must be freed
            // here.
            zip_source_free(source);
            std::string text = zip_strerror(archive);
            zip_discard(archive);
            return Fail(error, "cannot add " + entry.Name + ": " + text);
        }
        zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), kDosTime, kDosDate, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    // A failed close leaves the archive open, so it still has to be discarded.
    if (zip_close(archive) != 0) {
        std::string text = zip_strerror(archive);
        zip_discard(archive);
        return Fail(error, "cannot write " + path + ": " + text);
    }
    return true;
}

} // namespace Bundler
