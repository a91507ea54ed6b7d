#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// A small tip of the skin shop: a text and, unless asked otherwise, a lock picture.
class UISkinShopItemLockTip : public BaseUI {
public:
    float moveY = 60;
    float durationMove = 0.5f;
    float durationFade = 0.3f;
    Engine::Handle<Engine::UI::Text> contentText;
    Engine::Handle<Engine::UI::Image> bgImage;
    Engine::Handle<Engine::UI::Image> lockImage;
    Engine::Handle<Engine::GameObject> parentObj;

    // [0] the text, [1] whether the lock shows (shown when not given).
    void SetData(const UIArgs& args) override;

    LV_FIELDS_DERIVED(UISkinShopItemLockTip, BaseUI, moveY, durationMove, durationFade, contentText, bgImage,
                      lockImage, parentObj)
};
