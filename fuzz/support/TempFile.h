#pragma once
// One scratch file per fuzz process, rewritten with each input, for readers that take a path.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace Fuzz {

// Removed again when the process ends normally, so replays under the test runner leave nothing behind.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& target)
        : m_path(std::filesystem::temp_directory_path() /
                 ("lv-fuzz-" + target + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline std::filesystem::path ScratchFolder(const std::string& target) {
    static const ScratchDir folder(target);
    return folder.Path();
}

inline std::filesystem::path WriteScratch(const std::string& target, const std::string& name,
                                          std::string_view bytes) {
    const auto file = ScratchFolder(target) / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

} // namespace Fuzz
