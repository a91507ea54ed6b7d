#pragma once
#include <memory>
#include <string>

#include "engine/io/PreferenceStore.h"

namespace Engine {

// The game's door to the preference store. Until a store is set, the first call opens the file store in
// the writable folder; tests set a MemoryPreferenceStore instead. The app saves at pause and quit; the
// game's timed saves write in the background between them. Main thread only.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
    static bool SaveInBackground() { return Store().SaveInBackground(); }

    static PreferenceStore& Store();
    // Installs a store and hands back the previous one (which is not saved here); nullptr returns to the
    // file store on the next call.
    static std::unique_ptr<PreferenceStore> SetStore(std::unique_ptr<PreferenceStore> store);
};

} // namespace Engine
