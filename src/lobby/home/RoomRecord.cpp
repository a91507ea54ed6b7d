/*
 * Reads and writes the room's part of the player document, fetching the document anew through User
 * on every call, so no pointer to it is kept here. Reads turn a closed document into an empty
 * answer, while writes go through Writable, which logs what was lost. Lists are handed out as
 * copies, so changing one does not change the document.
 */
#include "src/lobby/home/RoomRecord.h"

#include "engine/core/Log.h"
#include "src/storage/StorageManager.h"
#include "src/storage/StorageRecords.h"
#include "src/storage/StorageUserInfo.h"

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

// Null until the storage manager exists and has been initialised; callers must check before use.
StorageUserInfo* RoomRecord::User() {
    StorageManager* storage = StorageManager::Inst();
    if (!storage || !storage->Inited()) return nullptr;
    return &storage->GetStorage<StorageUserInfo>();
}

namespace {

StorageUserInfo* Writable(const char* what) {
    StorageUserInfo* user = RoomRecord::User();
    if (!user) Engine::Log::Error(std::string("the player document is not open; not stored: ") + what);
    return user;
}

} // namespace

std::optional<std::string> RoomRecord::Furniture(const std::string& kind) {
    StorageUserInfo* user = User();
    if (!user) return std::nullopt;
    auto it = user->Furniture().find(kind);
    if (it == user->Furniture().end()) return std::nullopt;
    // An entry without a value answers an empty string, which differs from nullopt: the kind is
    // present but names no row.
    return it->second.value_or("");
}

void RoomRecord::SetFurniture(const std::string& kind, const std::string& id) {
    if (StorageUserInfo* user = Writable("furniture")) user->Furniture().Set(kind, id);
}

void RoomRecord::RemoveFurniture(const std::string& kind) {
    if (StorageUserInfo* user = Writable("furniture")) user->Furniture().Remove(kind);
}

std::vector<int> RoomRecord::Collections() {
    StorageUserInfo* user = User();
    if (!user) return {};
    return std::vector<int>(user->collections().begin(), user->collections().end());
}

std::vector<int> RoomRecord::UnlockedArchives(const std::string& roleId) {
    StorageUserInfo* user = User();
    if (!user) return {};
    auto it = user->unlockArchives().find(roleId);
    if (it == user->unlockArchives().end()) return {};
    return std::vector<int>(it->second.begin(), it->second.end());
}

int RoomRecord::UnlockDiary() {
    StorageUserInfo* user = User();
    // The 0 of a closed document looks the same as a stored 0, so callers cannot tell the two
    // apart.
    return user ? user->unlockDiary() : 0;
}

void RoomRecord::SetUnlockDiary(int value) {
    if (StorageUserInfo* user = Writable("unlockDiary")) user->unlockDiary(value);
}
