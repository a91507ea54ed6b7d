#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One goods entry of the gain-goods panel: the goods' icon and "X count".
class AwardItem : public Engine::Component {
public:
    static constexpr const char* Path = "Prefab/UIComponent/AwardItem";
    static constexpr const char* IconFolder = "Match3Submodule/Export/Texture/public/goods_";

    Engine::Handle<Engine::UI::Image> goodsIcon;
    Engine::Handle<Engine::UI::Text> countText;

    void Awake() override;
    // An unknown goods id leaves the icon empty (error line).
    void setData(int goodsId, int count);

    LV_FIELDS(AwardItem, goodsIcon, countText)
};
