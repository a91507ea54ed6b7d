/*
 * Checks that engine asset kinds (sprites, audio clips, templates) load from bundles through Res
 * and through the engine's own asset lookup. The fixture installs small text-built bundles before
 * each test, and loads then name them by folder path and asset name. Templates tie the parts
 * together: a copy of Shop pulls its image from one bundle and its nested item from another, while
 * use counts and recycling go on working as for other assets.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "src/assets/AssetLoaderUtils.h"
#include "src/assets/CachedAssetBundleContainer.h"
#include "src/assets/ResNotifyDestroy.h"
#include "tests/assets/AssetTestSupport.h"

namespace AssetTest {
namespace {

using Engine::GameObject;
using Framework::Asset::Res;

const char* const kIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="4" height="2" fill="#ffd27a"/></svg>)";
const char* const kSheet =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="4" height="2" fill="#1b2a4a"/></svg>)";
// The two sprites split the 4 by 2 sheet into 2 by 2 halves; a load picks one by its name after
// "#".
const char* const kSheetDescription =
    R"({"sprites": {"left": {"rect": [0, 0, 2, 2]}, "right": {"rect": [2, 0, 2, 2]}}})";

// A mono 16-bit WAV of `frames` silent samples at 8000 Hz.
std::string Wav(uint32_t frames) {
    // WAV numbers are little-endian, so the lowest byte is written first; each char conversion
    // keeps just the low eight bits of the shifted value.
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const uint32_t bytes = frames * 2;
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples. For 4000 frames that is 8000 bytes of data and a
    // RIFF size of 8036. The byte rate is 8000 frames times 2 bytes.
    return "RIFF" + le32(36 + bytes) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) + le32(8000) +
           le32(16000) + le16(2) + le16(16) + "data" + le32(bytes) + std::string(bytes, '\0');
}

class EngineAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "prefab/ui" lists "texture/ui" and "prefab/common" as dependencies because Shop refers
        // to a sprite in the first and a template in the second.
        env.InstallBundles({
            {"texture/ui",
             {{"Icon.svg", kIcon}, {"Sheet.svg", kSheet}, {"Sheet.sprite.json", kSheetDescription}}},
            {"audio/sound", {{"Click.wav", Wav(4000)}}},
            {"prefab/common", {{"Item.json", R"({"name": "Item", "children": [{"name": "label"}]})"}}},
            {"prefab/ui",
             {{"Shop.json",
               R"({"name": "Shop", "rectTransform": {"size": [100, 100]}, "components": [{"Image": {"sprite": "Texture/UI/Icon"}}],
                             "children": [{"name": "slot", "template": "Prefab/Common/Item"}]})"},
              {"Watched.json",
               R"({"name": "Watched", "components": [{"ResNotifyDestroy": {"activeNotify": false}}]})"}},
             {"texture/ui", "prefab/common"}},
        });
    }
    AssetEnvironment env;
};

TEST_F(EngineAssetsTest, SpritesComeFromImagesAndTheirSheets) {
    auto icon = Res::LoadResource<Engine::Sprite>("Texture/UI/Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->PixelSize(), Engine::Vector2(4, 2));
    EXPECT_EQ(icon->Name(), "Icon");
    auto right = Res::LoadResource<Engine::Sprite>("Texture/UI/Sheet#right");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->Name(), "right");
    // An x of 2 comes from the "right" rect, so the sheet description was applied and not just the
    // whole image returned.
    EXPECT_EQ(right->TextureRect().x, 2);
    EXPECT_EQ(Res::LoadResource<Engine::Sprite>("Texture/UI/Sheet#none"), nullptr);
    EXPECT_EQ(Res::LoadResource<Engine::Sprite>("Texture/UI/Icon"), icon) << "one shared sprite";
    EXPECT_EQ(AssetLoaderUtils::GetSprite("Texture/UI", "Icon"), icon);
}

TEST_F(EngineAssetsTest, AudioClipsKnowTheirLength) {
    auto clip = Res::LoadResource<Engine::AudioClip>("Audio/Sound/Click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Click");
    // 4000 frames at 8000 Hz last half a second.
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
}

TEST_F(EngineAssetsTest, TemplateCopiesResolveTheirSpritesAndNestedTemplatesFromTheBundles) {
    GameObject* shop = Res::LoadResource<GameObject>("Prefab/UI/Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Name(), "Shop");
    auto* image = shop->GetComponent<Engine::UI::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->Sprite());
    EXPECT_EQ(image->Sprite(), Res::LoadResource<Engine::Sprite>("Texture/UI/Icon"));
    // Shop itself declares only "slot"; "label" is a child of the Item template, so finding it
    // shows that the nested template was expanded.
    EXPECT_NE(shop->FindChild("slot/label"), nullptr);

    // A reference is not a hand-out: the icon's only holder is the load just above.
    auto* icons = Res::Inst()->internal_Bundles()->GetCachedAssetBundle("texture/ui");
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->GetCachedObject("Icon")->RefCount, 1);

    // The same template as a template, shared, and as a copy again.
    auto shared = Res::LoadResource<Engine::Template>("Prefab/Common/Item");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->Root().name, "Item");
    EXPECT_TRUE(Res::Recycle(shop));
    // The same pointer comes back because the recycled copy was parked and then reused, not built
    // anew.
    EXPECT_EQ(Res::LoadResource<GameObject>("Prefab/UI/Shop"), shop);
}

TEST_F(EngineAssetsTest, TheDestroyNotifierCanSitOnATemplate) {
    GameObject* watched = Res::LoadResource<GameObject>("Prefab/UI/Watched");
    ASSERT_NE(watched, nullptr);
    auto* notifier = watched->GetComponent<ResNotifyDestroy>();
    ASSERT_NE(notifier, nullptr);
    // The template sets this field to false, so the check covers both creating the component by
    // name and filling its field.
    EXPECT_FALSE(notifier->activeNotify);
}

TEST_F(EngineAssetsTest, PathsNoBundleHoldsFallBackToTheBuiltInResources) {
    // No installed bundle covers the folder "Scenes", so the lookup goes on to the plain file
    // under "builtin".
    Engine::Files::WriteText(env.Root() + "/builtin/Scenes/Boot.json", R"({"name": "Boot"})");
    auto boot = Engine::Assets::Load<Engine::Template>("Scenes/Boot");
    ASSERT_TRUE(boot);
    EXPECT_EQ(boot->Root().name, "Boot");
    EXPECT_TRUE(Engine::Assets::Load<Engine::Template>("Prefab/Common/Item")) << "bundles first";
}

} // namespace
} // namespace AssetTest
