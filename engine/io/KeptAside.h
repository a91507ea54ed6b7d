#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Copies of a file the game could not use, kept beside it so that a person can still recover what it
// held: "<name>.bad", then "<name>.bad.1", "<name>.bad.2", … An earlier copy is never replaced, so a
// second broken start does not cost the first copy.
class KeptAside {
public:
    // Beyond this many copies something else is wrong; the caller gets an error instead of a name.
    static constexpr int MaxCopies = 1000;

    // The first name of the sequence that nothing occupies yet.
    static std::optional<std::filesystem::path> FreeName(const std::filesystem::path& original,
                                                         std::string* error = nullptr);
    // Writes the bytes, atomically, under the first free name; the name used.
    static std::optional<std::filesystem::path> Keep(const std::filesystem::path& original,
                                                     std::string_view bytes, std::string* error = nullptr);
    // Renames the file itself to the first free name (for a file that cannot even be read).
    static std::optional<std::filesystem::path> Move(const std::filesystem::path& original,
                                                     std::string* error = nullptr);
};

} // namespace Engine
