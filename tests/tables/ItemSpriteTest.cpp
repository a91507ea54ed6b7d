/*
 * Checks which picture a goods row resolves to by swapping the UI resource loader for a recording
 * one. The sprite lookup runs through UIRes into that loader, which answers from a map and notes
 * each path, so a test can check both the sprite returned and the requests made.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "src/app/CommonUtil.h"
#include "src/tables/GoodsTables.h"
#include "src/ui/UIRes.h"

namespace {

// Serves one sprite per known path and records what was asked for.
class PictureLoader : public UIRes::Loader {
public:
    std::map<std::string, std::shared_ptr<Engine::Sprite>> sprites;
    std::vector<std::string> asked;
    Engine::GameObject* LoadObject(const std::string&) override { return nullptr; }
    bool Recycle(Engine::GameObject*) override { return false; }
    // The path is noted before the lookup, so requests for unknown pictures are recorded too.
    std::shared_ptr<void> LoadAsset(std::type_index, const std::string& path) override {
        asked.push_back(path);
        auto it = sprites.find(path);
        return it == sprites.end() ? nullptr : it->second;
    }
};

class ItemSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto l = std::make_unique<PictureLoader>();
        // Ownership moves to UIRes on the next line, so the plain pointer is taken first; it is
        // good only until TearDown replaces the loader.
        loader = l.get();
        UIRes::SetLoader(std::move(l));
    }
    void TearDown() override { UIRes::SetLoader(nullptr); }
    PictureLoader* loader = nullptr;
};

TEST_F(ItemSpriteTest, GoodsShowTheirSmallPictureAndMissingGoodsShowNone) {
    auto hammer = Engine::Sprite::Create(Engine::Texture::Solid(Engine::Color::White()));
    loader->sprites["Match3Submodule/Export/Texture/public/goods_hammer"] = hammer;
    Framework::Tables::TableGoods goods;
    goods.Id = 201;
    goods.Icon = "hammer";
    EXPECT_EQ(CommonUtil::GetItemSprite(&goods), hammer);

    struct Case {
        const char* name;
        std::optional<std::string> icon;
    } cases[] = {{"no Icon", std::nullopt}, {"an empty Icon", ""}, {"an Icon without a picture", "ghost"}};
    for (const Case& c : cases) {
        goods.Icon = c.icon;
        EXPECT_EQ(CommonUtil::GetItemSprite(&goods), nullptr) << c.name;
    }
    EXPECT_EQ(CommonUtil::GetItemSprite(nullptr), nullptr);
    // The whole list is compared: hammer and ghost each asked once, and no entry for the absent
    // Icon, the empty Icon or the null goods.
    EXPECT_EQ(loader->asked, (std::vector<std::string>{"Match3Submodule/Export/Texture/public/goods_hammer",
                                                       "Match3Submodule/Export/Texture/public/goods_ghost"}))
        << "nothing is looked up for goods without an Icon";
}

} // namespace
