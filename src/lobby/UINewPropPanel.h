#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// Announces a board booster the last level made available: its name, picture and what it does.
// However it is closed, three copies of its icon then fly to the start button, 0.2 s apart.
class UINewPropPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Panel/UINewPropPanel";
    static constexpr const char* EffectPath = "Prefab/Common/UnlockBoosterEffect";
    static constexpr const char* IconAtlas = "Match3Submodule/Export/Texture/public/";
    static constexpr const char* RewardIconFolder = "Texture/GameIcon/RewardIcon/RewardIcon_";
    static constexpr const char* PlainDescription = "Goods Description";

    int packageId = 0;
    int goodsId = 0;
    int price = 0;
    int count = 0;
    Engine::Handle<Engine::UI::Button> _colseButton;
    Engine::Handle<Engine::UI::Text> _title;
    Engine::Handle<Engine::UI::Image> _boosterIcon;
    Engine::Handle<Engine::UI::Text> _description;
    Engine::Handle<Engine::UI::Button> _gainButton;

    // The text key describing a booster, or none for goods without one.
    static const char* DescriptionKey(int goodsId);

    void OnAwake() override;
    // Arguments: the goods id (int). Goods the table does not have close the panel with an error line,
    // and no icons fly.
    void SetData(const UIArgs& args) override;
    void OnClose() override;

private:
    void PressClose() { Close(false); }
    void RefreshPanel(const std::string& title, const std::string& icon, const std::string& description);
    std::string _goodsName;
};
