#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/TopBarItem.h"

// The lives of the top bar: the count and the time to the next life (or "full"), or, while the life
// buff runs, the infinite sign and the buff's time left. Refreshed every second and on every change of
// lives.
class EnergyTopBarItem : public TopBarItem {
public:
    static constexpr const char* BuyLifePanelPath = "Prefab/GameUI/Panel/UIBuyLifePanel";

    Engine::Handle<Engine::UI::Image> _infiniteImage;
    Engine::Handle<Engine::UI::Text> _energyCountText;
    Engine::Handle<Engine::UI::Text> _timeText;
    bool _hasEnergyBuff = false;
    int _energyCount = 0;
    // Server seconds at which the buff ends.
    int64_t _buffLifeEndTime = 0;
    std::string _fullTextValue;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void onClick() override;

    void RefreshData();
    void RefreshDisplay();

    LV_FIELDS_DERIVED(EnergyTopBarItem, TopBarItem)

private:
    void OnLifeChanged(const std::any&);
    void OnSecond();
};

// The settings entry of the top bar.
class SettingTopBarItem : public TopBarItem {
public:
    static constexpr const char* SettingPath = "Prefab/GameUI/Panel/UISetting";
    void Awake() override;
    void onClick() override;
    LV_FIELDS_DERIVED(SettingTopBarItem, TopBarItem)
};
