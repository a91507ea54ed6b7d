/*
 * Instantiates the plain chip from the content folder on disk and asks its icon for the sprite of
 * each colour, collecting the sprites' addresses in a set so that a shared picture shows up as a
 * smaller count.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "src/pieces/SimpleChip.h"
#include "src/ui/SpriteComponents.h"

namespace {

class ChipContentTest : public ::testing::Test {
protected:
    // The asset source is global to the process, not part of the runtime, so the destructor sets
    // it back to null and later tests start without this folder.
    ChipContentTest() {
        Engine::Assets::SetSource(
            std::make_unique<Engine::FolderAssetSource>(std::string(LV_SOURCE_DIR) + "/content/bundles"));
    }
    ~ChipContentTest() override { Engine::Assets::SetSource(nullptr); }
    Engine::GameObject* Make(const std::string& path) {
        return Engine::InstantiateTemplate("Match3Submodule/Export/" + path);
    }

    // As a member it is destroyed after the destructor's body, so the source is already null when
    // the runtime goes down.
    Engine::Runtime runtime;
};

} // namespace

// Colour is never the only cue: every chip colour has a picture of its own (its own shape).
TEST_F(ChipContentTest, ThePlainChipHasOnePictureForEachOfTheSixColours) {
    Engine::GameObject* chip = Make("Match/LevelPrefabs/Feature/SimpleChip");
    ASSERT_NE(chip, nullptr);
    EXPECT_NE(chip->GetComponent<Match3::SimpleChip>(), nullptr);
    Engine::Transform* icon = chip->transform()->Find("Icon");
    ASSERT_NE(icon, nullptr);
    auto* colours = icon->GetComponent<SetSpriteColor>();
    ASSERT_NE(colours, nullptr);
    std::set<const Engine::Sprite*> pictures;
    for (ItemColor c : {ItemColor::Red, ItemColor::Green, ItemColor::Blue, ItemColor::Yellow, ItemColor::Purple,
                        ItemColor::Orange}) {
        auto sprite = colours->GetSprite(c);
        ASSERT_NE(sprite, nullptr) << static_cast<int>(c);
        // Two colours returning the same sprite object add one entry, which would give 5 instead
        // of 6 below.
        pictures.insert(sprite.get());
    }
    EXPECT_EQ(pictures.size(), 6u);
}

