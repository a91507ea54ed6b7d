/*
 * Checks that named sprites are cut from one shared texture, whether they come from an asset
 * folder, a regular grid or a JSON description. The first test loads fixtures by path and name;
 * the second builds atlases directly over a blank texture and compares pixel rectangles.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/templates/AssetSource.h"

using namespace Engine;

namespace {

TEST(SpriteSheet, NamedRectanglesComeFromTheSidecarAndPathHashName) {
    FolderAssetSource assets(LV_SOURCE_DIR "/tests/fixtures");
    auto left = assets.Load<Sprite>("Sample/Texture/sheet/pair#left");
    auto right = assets.Load<Sprite>("Sample/Texture/sheet/pair#right");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->TextureRect(), (RectInt{0, 0, 80, 80}));
    EXPECT_EQ(left->Pivot(), (Vector2{0.5f, 0}));
    EXPECT_EQ(left->WorldSize(), (Vector2{1, 1})); // 80 pixels per unit
    EXPECT_EQ(right->Border(), (SpriteBorder{10, 10, 10, 10}));
    EXPECT_EQ(left->GetTexture(), right->GetTexture()); // one texture for the sheet
    // GetPixel takes texture coordinates, not sprite ones: x 120 lies past the left sprite, which
    // ends at 79.
    EXPECT_TRUE(Near(right->GetTexture()->GetPixel(120, 40), *Color::FromHex("#5aa9e6")));
    // An unknown name yields a null sprite even though the sheet exists.
    EXPECT_FALSE(assets.Load<Sprite>("Sample/Texture/sheet/pair#middle"));
    EXPECT_TRUE(assets.Exists(std::type_index(typeid(Sprite)), "Sample/Texture/sheet/pair"));
    // PNG works as well as SVG.
    EXPECT_TRUE(Texture::Load(LV_SOURCE_DIR "/tests/fixtures/golden/SampleScene.png"));
}

TEST(SpriteSheet, GridsAndBadDescriptions) {
    auto tex = NamedTexture("grid", Color::White(), 90, 60);
    auto atlas = SpriteAtlas::Grid(tex, 3, 2, "cell");
    ASSERT_EQ(atlas->Sprites().size(), 6u);
    // Cells are 90 / 3 by 60 / 2 pixels and numbered row by row from 0, so cell 4 is the middle of
    // the second row.
    EXPECT_EQ(atlas->GetSprite("cell4")->TextureRect(), (RectInt{30, 30, 30, 30}));
    // Has to exist before FromJson runs, so that the error is counted.
    LogCapture log;
    // "a" has two numbers instead of four and is dropped with an error. "b" would reach 120 x 90
    // on a 90 x 60 texture and is cut without one, so the count stays at 1.
    auto bad = SpriteAtlas::FromJson(
        tex, R"({"sprites": {"a": {"rect": [0, 0]}, "b": {"rect": [80, 50, 40, 40]}}})", "bad");
    EXPECT_FALSE(bad->GetSprite("a"));
    // A rectangle reaching past the texture is cut back to it.
    EXPECT_EQ(bad->GetSprite("b")->TextureRect(), (RectInt{80, 50, 10, 10}));
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

} // namespace
