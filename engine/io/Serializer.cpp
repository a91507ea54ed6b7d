#include "engine/io/Serializer.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<NameMode>& DefaultModeSetting() {
    static std::atomic<NameMode> mode{NameMode::CamelCase};
    return mode;
}

} // namespace

void Serializer::SetDefaultMode(NameMode mode) {
    DefaultModeSetting().store(mode);
}

NameMode Serializer::DefaultMode() {
    return DefaultModeSetting().load();
}

} // namespace Engine
