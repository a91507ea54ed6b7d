/*
 * Instantiates board templates from the content folder and checks the parts that board code relies
 * on: layers, components, skins and a named child. The fixture points the engine's asset source at
 * the folder before each test and clears it afterwards, so the template tests load through the
 * engine. The last test reads the JSON tables and looks for the named files on disk itself,
 * joining table rows by id. No level is built or played here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "src/board/BoardLayers.h"
#include "src/board/Slot.h"
#include "src/ui/SpineInstance.h"
#include "src/ui/SpriteComponents.h"

namespace {

// Prefix shared by the template paths given to Make and by the full names stored in the tables, so
// both sides of a comparison start alike.
const std::string kExport = "Match3Submodule/Export/";

// The shipped board templates, instantiated from the content folder.
class BoardContentTest : public ::testing::Test {
protected:
    BoardContentTest() {
        // The asset source is global to the engine, so it has to be set before a test body calls
        // Make or Assets::Load.
        Engine::Assets::SetSource(
            std::make_unique<Engine::FolderAssetSource>(std::string(LV_SOURCE_DIR) + "/content/bundles"));
    }
    ~BoardContentTest() override { Engine::Assets::SetSource(nullptr); }
    Engine::GameObject* Make(const std::string& path) { return Engine::InstantiateTemplate(kExport + path); }

    // As a member it is constructed before the fixture's constructor body and destroyed after the
    // destructor body, so it is alive both when the source is set and when it is cleared.
    Engine::Runtime runtime;
};

} // namespace

TEST_F(BoardContentTest, CellBackgroundsHaveTheFifteenSkinsWithTheirPictures) {
    for (const char* name : {"CellSpine", "CellSpine_lightGroup"}) {
        SCOPED_TRACE(name);
        Engine::GameObject* cell = Make(std::string("Match/LevelPrefabs/Cell/") + name);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Layer(), Match3::BoardLayers::kSlot);
        auto* anim = cell->GetComponent<Engine::SkeletonAnimation>();
        ASSERT_TRUE(anim && anim->IsValid());
        std::set<std::string> sprites;
        for (int code = 1; code <= 15; ++code) {
            // The skin has to be set before CurrentSprite is read, since the sprite name is
            // expected to follow the skin; the skins are named "1" to "15".
            anim->GetSkeleton()->SetSkin(std::to_string(code));
            const std::string sprite = anim->CurrentSprite();
            EXPECT_NE(Engine::Assets::Load<Engine::Sprite>(sprite), nullptr) << sprite;
            sprites.insert(sprite);
        }
        // The set drops repeats, so two codes sharing one picture would leave 14 names.
        EXPECT_EQ(sprites.size(), 15u) << "each corner code has its own piece";
        EXPECT_NE(cell->GetComponent<Framework::Common::SpineInstance>(), nullptr);
    }
}

TEST_F(BoardContentTest, SlotGeneratorAndEffectSitOnTheirLayers) {
    Engine::GameObject* slot = Make("Match/Main/Slot");
    ASSERT_NE(slot, nullptr);
    auto* s = slot->GetComponent<Match3::Slot>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->highlight) << "the highlight picture is bound";
    EXPECT_EQ(slot->Layer(), Match3::BoardLayers::kSlot);
    Engine::GameObject* generator = Make("Match/LevelPrefabs/Feature/SlotGenerator");
    ASSERT_NE(generator, nullptr);
    // rfind with position 0 is a starts-with test, so a suffix on the instance's name is accepted.
    EXPECT_EQ(generator->Name().rfind("SlotGenerator", 0), 0u);
    Engine::GameObject* fx = Make("Match/LevelPrefabs/MatchEffect/SmallMatchFX");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Layer(), Match3::BoardLayers::kFightEffect);
    EXPECT_NE(fx->transform()->Find("lizi"), nullptr);
}

// The effects and sounds of a move and of a level's end resolve to shipped files.
TEST_F(BoardContentTest, TheMoveAndLevelEndSoundsAndTheSmallMatchRowResolve) {
    const std::string root = std::string(LV_SOURCE_DIR) + "/content/bundles/";
    auto read = [&](const std::string& table) {
        std::ifstream in(root + "Table/" + table + ".json");
        return nlohmann::json::parse(in);
    };
    const nlohmann::json effects = read("EffectAndSound");
    const nlohmann::json sounds = read("Sounds");
    // An unknown id gives an empty string, which the ASSERT_FALSE in the clip loop reports.
    auto soundRes = [&](int id) {
        for (const auto& row : sounds)
            if (row["Id"] == id) return row["Sound_Res"].get<std::string>();
        return std::string();
    };
    auto effectRow = [&](int id) {
        for (const auto& row : effects)
            if (row["Id"] == id) return row;
        return nlohmann::json();
    };
    const nlohmann::json smallMatch = effectRow(39);
    ASSERT_FALSE(smallMatch.is_null());
    EXPECT_EQ(smallMatch["effectName"], kExport + "Match/LevelPrefabs/MatchEffect/SmallMatchFX");
    EXPECT_TRUE(std::filesystem::exists(root + smallMatch["effectName"].get<std::string>() + ".json"));
    // The order matters: the comparisons at the end pick clips by index 0, 1 and 3.
    std::vector<std::string> clips = {soundRes(smallMatch["Sound_ID"]), soundRes(effectRow(58)["Sound_ID"]),
                                      soundRes(effectRow(44)["Sound_ID"]), soundRes(100305),
                                      "Audio/Sound/item_collect"};
    for (const std::string& clip : clips) {
        ASSERT_FALSE(clip.empty());
        EXPECT_TRUE(std::filesystem::exists(root + clip + ".wav")) << clip;
    }
    EXPECT_EQ(clips[0], kExport + "Audio/Sound/fx_smallMatch");
    EXPECT_EQ(clips[1], kExport + "Audio/Sound/fx_shuffle");
    EXPECT_EQ(clips[3], "Audio/Sound/level_win");
}
