/*
 * Finds the picture of a goods row by joining a fixed path prefix and the row's Icon, and logs an
 * error and returns null when either is missing.
 */
#include "engine/render/Sprite.h"
#include "src/app/CommonUtil.h"
#include "src/app/DebugUtil.h"
#include "src/tables/GoodsTables.h"
#include "src/ui/UIRes.h"

namespace {
// The prefix ends inside the file name: an Icon of "7" gives ".../public/goods_7".
constexpr const char* kGoodsPictureFolder = "Match3Submodule/Export/Texture/public/goods_";
}

std::shared_ptr<Engine::Sprite> CommonUtil::GetItemSprite(const Framework::Tables::TableGoods* goodsInfo) {
    if (!goodsInfo) {
        DebugUtil::LogError("CommonUtil.GetItemSprite: no goods given");
        return nullptr;
    }
    // The null test has to come first, because the optional may only be dereferenced when it holds
    // text.
    if (!goodsInfo->Icon || goodsInfo->Icon->empty()) {
        DebugUtil::LogError("CommonUtil.GetItemSprite: goods {0} has no Icon", goodsInfo->Id);
        return nullptr;
    }
    return UIRes::Load<Engine::Sprite>(kGoodsPictureFolder + *goodsInfo->Icon);
}
