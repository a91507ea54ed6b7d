#pragma once
#include "src/ui/BaseUI.h"

// Explains the win-streak gift. Its close and its start button both close it; it takes no data.
class UIWinGiftInfoPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Panel/UIWinGiftInfoPanel";
    void OnAwake() override;

private:
    void PressClose() { Close(false); }
};
