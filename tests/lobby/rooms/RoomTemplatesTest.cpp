/*
 * Checks the room and account templates as data, without opening a panel: each one is loaded from
 * the game content and run through the validator, and each issue found becomes a failure that
 * names the template and the node.
 */
#include <gtest/gtest.h>

#include <string>

#include "../PanelFixture.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"

namespace {

// Every child path, sprite and component the rooms and account templates name exists.
TEST(RoomTemplates, Validate) {
    // Must stay alive for the whole loop, since both the loading and the validator's lookups go
    // through the content source.
    PanelTest::ScopedGameContent content;
    for (const char* path : {"Prefab/GameUI/UIMyBedroom/UIMyBedroom", "Prefab/GameUI/UIBookcase/UIBookcase",
                             "Prefab/GameUI/UIBookcase/UIBookcaseItem", "Prefab/GameUI/UIRole/UIRoleList",
                             "Prefab/GameUI/UIRole/UIRoleFile", "Prefab/GameUI/UIRole/UIRoleItem",
                             "Prefab/GameUI/UIDiary/UIDiary", "Prefab/GameUI/Panel/UISetting",
                             "Prefab/GameUI/Panel/UIChangeNamePanel", "Prefab/GameUI/Panel/UICdKeyGiftPanel",
                             "Prefab/GameUI/Panel/UIBuyLifePanel", "Prefab/UI/Task/UITask"}) {
        auto t = Engine::Assets::Load<Engine::Template>(path);
        // A template that does not load ends the test here, as there is nothing to validate;
        // issues inside a template are collected and the loop goes on.
        ASSERT_NE(t, nullptr) << path;
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << path << " " << issue.node << ": " << issue.message;
    }
}

} // namespace
