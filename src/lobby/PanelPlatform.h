#pragma once
#include <optional>

// Which sign-in buttons a panel offers depends on the platform the game runs on; tests pick one.
class PanelPlatform {
public:
    enum class Kind { Android, IPhone, Other };
    static Kind Current();
    // Set for a test; nullopt goes back to the build's own platform.
    static void Override(std::optional<Kind> kind);
};
