/*
 * Shows one reward as a count and an icon. Awake finds the two child components unless they are
 * already assigned, and setData then fills them from the goods table.
 */
#include "src/lobby/AwardItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/tables/Table.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(AwardItem)

void AwardItem::Awake() {
    // A handle set beforehand wins over the lookup by child name.
    if (!goodsIcon)
        if (Engine::GameObject* go = gameObject()->FindChild("Icon"))
            goodsIcon = go->GetComponent<Engine::UI::Image>();
    if (!countText)
        if (Engine::GameObject* go = gameObject()->FindChild("Text"))
            countText = go->GetComponent<Engine::UI::Text>();
}

void AwardItem::setData(int goodsId, int count) {
    if (auto* t = countText.Get()) t->SetText("X " + std::to_string(count));
    auto* icon = goodsIcon.Get();
    if (!icon) return;
    const Framework::Tables::TableGoods* goods = Table::Goods.Get(goodsId);
    std::shared_ptr<Engine::Sprite> sprite;
    if (!goods || !goods->Icon) {
        Engine::Log::Error("no goods " + std::to_string(goodsId));
    } else {
        // The folder constant ends in "goods_", so it is a file name prefix: an Icon of "12" loads
        // ".../goods_12".
        sprite = UIRes::Load<Engine::Sprite>(IconFolder + *goods->Icon);
        if (!sprite) Engine::Log::Error("sprite not found! path:" + std::string(IconFolder) + *goods->Icon);
    }
    // Set even when the sprite is null, so an item used again does not keep the previous goods'
    // picture.
    icon->SetSprite(std::move(sprite));
}
