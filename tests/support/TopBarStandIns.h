#pragma once
// Test executables below the lobby do not link it, yet the shared top bar template carries the
// lobby's counter classes; plain items stand in for them under the same names so the bar builds
// whole. Include this from exactly one source of such an executable.
#include "engine/templates/ComponentRegistry.h"
#include "src/ui/TopBarItem.h"

namespace TopBarStandIns {
struct CoinTopBarItem : TopBarItem {};
struct StarTopBarItem : TopBarItem {};
struct EnergyTopBarItem : TopBarItem {};
struct SettingTopBarItem : TopBarItem {};
} // namespace TopBarStandIns

namespace {
const bool lvTopBarStandInsRegistered = [] {
    auto& registry = ::Engine::ComponentRegistry::Instance();
    registry.Register<TopBarStandIns::CoinTopBarItem>("CoinTopBarItem");
    registry.Register<TopBarStandIns::StarTopBarItem>("StarTopBarItem");
    registry.Register<TopBarStandIns::EnergyTopBarItem>("EnergyTopBarItem");
    registry.Register<TopBarStandIns::SettingTopBarItem>("SettingTopBarItem");
    return true;
}();
} // namespace
