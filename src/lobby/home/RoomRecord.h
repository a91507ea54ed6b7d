#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Framework::Storage {
class StorageUserInfo;
}

// The room panels' view of the player document: the furniture, the owned collectibles, the
// unlocked archive entries and the diary count. Reads answer empty while the document is not open;
// writes are then dropped with an error line.
class RoomRecord {
public:
    static Framework::Storage::StorageUserInfo* User();

    // The stored row id of a furniture kind, or nothing when the kind has no furniture.
    static std::optional<std::string> Furniture(const std::string& kind);
    static void SetFurniture(const std::string& kind, const std::string& id);
    static void RemoveFurniture(const std::string& kind);

    static std::vector<int> Collections();
    // The unlocked archive entry numbers of a character (empty when none is stored).
    static std::vector<int> UnlockedArchives(const std::string& roleId);

    static int UnlockDiary();
    static void SetUnlockDiary(int value);
};
