#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "src/level_ui/booster/BoosterItem.h"

// The level HUD's bottom bar: the in-level booster buttons, one per goods row of the middle bar, and
// the home button.
class LevelBottom : public Engine::Component {
public:
    // The sound of a press on the home button.
    static constexpr int HomeSoundId = 100106;

    // Goods ids of the rows shown in the bar, in table order.
    std::vector<int> boosters;
    std::vector<Engine::Handle<BoosterItem>> boosterItems;
    bool inited = false;

    // Whether a guide lets the player press the home button; the tutorials install it (none: yes).
    static inline std::function<bool()> canInteractive;

    // Fills "bg/content/BoosterItem" + i with the i-th goods row whose middle-bar flag is 1. A missing
    // child or one without a booster button is skipped with an error line (and hidden when it exists).
    void Init();
    // The home button: nothing while a guide blocks input; otherwise its sound and the quit request.
    // True when the quit panel was asked for.
    bool HomeButtonClick();
    void SetBtnState() {}
    void Clear() {}
};
