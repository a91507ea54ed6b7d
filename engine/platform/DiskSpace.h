#pragma once
#include <cstdint>
#include <optional>

namespace Engine {

// The free space of external storage, as the asset downloads ask for it: whole megabytes on the file
// system that holds the writable folder. Tests set a figure in its place to play a full disk.
class DiskSpace {
public:
    // Free megabytes (rounded down); 0 when the system cannot tell.
    static std::int64_t FreeMegabytes();
    // A figure FreeMegabytes answers instead of asking the system; nullopt asks the system again.
    static void SetFreeMegabytesOverride(std::optional<std::int64_t> megabytes);
};

} // namespace Engine
