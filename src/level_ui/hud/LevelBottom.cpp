/*
 * Builds the booster bar from the goods table and answers the home button. Init collects the ids
 * of the flagged rows, then gives each one a button by its position; HomeButtonClick asks the
 * guide hook first and leaves the quit decision to LevelTop.
 */
#include "src/level_ui/hud/LevelBottom.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/level_ui/hud/LevelTop.h"
#include "src/tables/Table.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(LevelBottom)

void LevelBottom::Init() {
    // Both lists are emptied first, so a second Init rebuilds the bar instead of appending to it.
    boosters.clear();
    boosterItems.clear();
    try {
        for (const auto* row : ::Table::Goods.GetAll())
            if (row && row->MiddleBooster == 1) boosters.push_back(row->Id);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("LevelBottom: the goods table could not be read: ") + e.what());
    }
    for (size_t i = 0; i < boosters.size(); ++i) {
        // Child names count from 1: index 0 looks for "BoosterItem1", while setData still gets 0.
        const std::string path = "bg/content/BoosterItem" + std::to_string(i + 1);
        Engine::Transform* child = transform()->Find(path);
        BoosterItem* item = child ? child->GetComponent<BoosterItem>() : nullptr;
        if (!item) {
            Engine::Log::Error("LevelBottom: no booster button at \"" + path + "\" for goods " +
                               std::to_string(boosters[i]));
            if (child) child->gameObject()->SetActive(false);
            // A skipped row keeps its id in boosters, so boosterItems can be shorter and the
            // indexes of the two lists need not match.
            continue;
        }
        item->setData(boosters[i], boosters[i], static_cast<int>(i));
        boosterItems.emplace_back(item);
    }
    transform()->SetLocalScale({1, 1, 1});
    inited = true;
}

bool LevelBottom::HomeButtonClick() {
    if (canInteractive && !canInteractive()) return false;
    try {
        SoundPlay::PlaySFX(HomeSoundId);
    } catch (const std::exception&) {
        // Tables not open (tools, tests): the press is silent.
    }
    return LevelTop::GotoLabby();
}
