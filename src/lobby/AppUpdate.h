#pragma once
#include <string>

#include "engine/routine/Routine.h"

// The app and asset update check: asks the server whether a newer app or newer assets exist, shows
// the server's notice, and on an asset update brings the base bundles up to date (the loading panel
// follows the download) and reloads every resource and table from them.
class AppUpdate {
public:
    static Engine::Routine Update();
    // Only an "https://" address with a host is offered to the player to open.
    static bool IsOpenableAddress(const std::string& url);
};
