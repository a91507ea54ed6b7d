/*
 * Constructing one PanelWorld sets shared engine and game state in order, with the asset source,
 * UI loader, config and tables in place before the UIManager template is instantiated, then leaves
 * ui and a stored user for benchmarks to work with.
 */
#pragma once
// The game's content, tables and panel manager for a panel benchmark, made once for the whole run,
// with a level-3 player.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "src/app/GameConfig.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"
#include "src/ui/ContentFolderLoader.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

namespace Bench {

struct PanelWorld {
    PanelWorld() {
        Engine::Log::SetEchoToStderr(false);
        Engine::Assets::SetSource(
            std::make_unique<Engine::FolderAssetSource>(std::string(LV_SOURCE_DIR) + "/content/bundles"));
        UIRes::SetLoader(std::make_unique<ContentFolderLoader>());
        GameConfig::internal_SetInstance(std::make_unique<GameConfig>());
        Framework::Tables::TableTool::SetContentRoot(std::string(LV_SOURCE_DIR) + "/content");
        ::Table::Inited = true;
        ::Table::Clear();
        Engine::Screen::SetResolution(1280, 720);
        Engine::InstantiateTemplate("Prefab/Framework/UIManager");
        // One frame runs before Inst is read, so ui is fetched only after the new objects have
        // been stepped.
        rt.StepFrames(1);
        ui = UIManager::Inst();
        UserModel user;
        user.Level = 3;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
    }
    // Members are constructed before the constructor body runs, so the runtime already exists at
    // the body's first engine call.
    Engine::Runtime rt;
    UIManager* ui = nullptr;
};

} // namespace Bench
