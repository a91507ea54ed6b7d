/*
 * Holds the one preference store the static calls go through, opening the file store when none is
 * set and trading ownership when a store is installed.
 */
#include "engine/io/PlayerPrefs.h"

#include "engine/io/FilePreferenceStore.h"

namespace Engine {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

} // namespace

PreferenceStore& PlayerPrefs::Store() {
    auto& store = Current();
    if (!store) store = std::make_unique<FilePreferenceStore>(FilePreferenceStore::DefaultFile());
    return *store;
}

std::unique_ptr<PreferenceStore> PlayerPrefs::SetStore(std::unique_ptr<PreferenceStore> store) {
    std::swap(Current(), store);
    return store;
}

} // namespace Engine
