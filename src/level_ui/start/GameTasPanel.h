#pragma once
#include "src/ui/BaseUI.h"

// Shown by the lobby instead of the start panel once the player has played every level there is:
// more levels are coming. Its close and continue buttons both close it.
class GameTasPanel : public BaseUI {
public:
    static constexpr const char* Path = "Match3Submodule/Export/publicPanel/GameTasPanel";
    void OnAwake() override;

private:
    void PressClose() { Close(false); }
};
