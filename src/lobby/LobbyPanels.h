#pragma once
#include <functional>
#include <string>

#include "src/ui/UIArgs.h"

class BaseUI;

// Where the meta game's mediators open their panels: the UI manager unless an opener is set (tests
// record the paths and hand back panels of their own).
class LobbyPanels {
public:
    using Opener = std::function<BaseUI*(const std::string& path, bool isPop, const UIArgs& args)>;

    // The opened panel, or none when it could not be opened.
    static BaseUI* Open(const std::string& path, bool isPop, const UIArgs& args = {});
    // An empty opener goes back to the UI manager.
    static void SetOpener(Opener opener) { Current() = std::move(opener); }

private:
    static Opener& Current() {
        static Opener opener;
        return opener;
    }
};
