#pragma once
#include <optional>

#include "src/net/RuntimePlatform.h"

// Which platform branch the meta game takes (the phone builds count the privacy consent as given
// and run the minors' play-time check before the login). Tests set the answer to walk both branches.
class LobbyPlatform {
public:
    static bool IsAndroid() { return Override().value_or(Net::RuntimePlatform::IsAndroid()); }
    // None goes back to the build's own platform.
    static void internal_SetAndroid(std::optional<bool> android) { Override() = android; }

private:
    static std::optional<bool>& Override() {
        static std::optional<bool> value;
        return value;
    }
};
