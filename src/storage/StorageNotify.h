#pragma once
#include <string>
#include <string_view>

#include "src/app/EventDispatcher.h"
#include "src/storage/StorageText.h"

namespace Framework::Storage {

// What the records and containers tell the rest of the game: the change counter, the change
// events on the string-keyed bus, the debug lines and the warnings that every build writes.
namespace Notify {

// StorageManager.LocalVersion + 1 (which also raises the account record's StorageVersion). Throws
// the manager's not-initialised error before Init.
void RaiseLocalVersion();
// Marks a change that does not raise the counter, so that the next pause or quit still saves it.
void NoteUnversionedChange();

// Debug lines (the DebugUtil gate): written only when debugging is switched on, so callers test
// DebugOn before they build a costly text.
bool DebugOn();
void DebugLog(std::string_view text);
void DebugLogError(std::string_view text);
// The platform log's warning channel, every build.
void Warning(std::string_view text);

// A change event on the string-keyed bus, with the arguments typed as the field or container.
template <class... Args> void RaiseEvent(const std::string& key, const Args&... args) {
    EventUtil::EventDispatcher::TriggerEvent(key, args...);
}

} // namespace Notify
} // namespace Framework::Storage
