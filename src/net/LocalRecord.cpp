/*
 * Loads the stored user record; when loading fails, a fresh model replaces whatever was partly
 * filled in.
 */
#include "src/net/LocalRecord.h"

#include "engine/core/Log.h"
#include "src/storage/LocalStorage.h"

namespace Net {

LocalModel LocalRecord::Read() {
    LocalModel model;
    std::string error;
    if (!LocalStorage(Key).LoadInto(model, &error)) {
        Engine::Log::Error("The local user record could not be read: " + error);
        return LocalModel{};
    }
    return model;
}

} // namespace Net
