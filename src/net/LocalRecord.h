#pragma once
#include "src/storage/LocalModels.h"

namespace Net {

// The local user record as the lobby's local logic last stored it under "ls-common" (it writes the
// key after every change, so the stored text is the current record). Read here because the sender
// and the sign-in code need its account fields before, and apart from, the lobby.
class LocalRecord {
public:
    static constexpr const char* Key = "ls-common";
    // A missing record gives a fresh one; one that does not read is logged and read as fresh.
    static LocalModel Read();
};

} // namespace Net
