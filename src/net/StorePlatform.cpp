#include "src/net/StorePlatform.h"

namespace Net {
namespace {

StorePlatform*& Installed() {
    static StorePlatform* platform = nullptr;
    return platform;
}

} // namespace

StorePlatform* StorePlatform::Current() {
    return Installed();
}

void StorePlatform::Use(StorePlatform* platform) {
    Installed() = platform;
}

} // namespace Net
