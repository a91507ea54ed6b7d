#include "engine/platform/DiskSpace.h"

#include <atomic>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace Engine {
namespace {
constexpr std::int64_t kNoOverride = -1;
std::atomic<std::int64_t> g_override{kNoOverride};
} // namespace

std::int64_t DiskSpace::FreeMegabytes() {
    const std::int64_t forced = g_override.load();
    if (forced != kNoOverride) return forced;
    std::optional<std::uint64_t> bytes = Files::FreeSpace(Paths::WritableFolder());
    return bytes ? static_cast<std::int64_t>(*bytes / (1024 * 1024)) : 0;
}

void DiskSpace::SetFreeMegabytesOverride(std::optional<std::int64_t> megabytes) {
    g_override.store(megabytes && *megabytes >= 0 ? *megabytes : kNoOverride);
}

} // namespace Engine
