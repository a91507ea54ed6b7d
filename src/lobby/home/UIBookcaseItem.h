/*
 * Detail panel opened with a collectible's id, whose widgets are bound through the field list and
 * may each be absent.
 */
#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// The detail of one owned collectible: its picture, name and description.
class UIBookcaseItem : public BaseUI {
public:
    // The same prefab path is spelled out in UIBookcase::ItemPath, so the two must change
    // together.
    static constexpr const char* Path = "Prefab/GameUI/UIBookcase/UIBookcaseItem";

    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::UI::Text> titleText;
    Engine::Handle<Engine::UI::Text> descText;
    Engine::Handle<Engine::UI::Image> itemImage;

    void OnAwake() override;
    // [0] the collectible's id.
    void SetData(const UIArgs& args) override;

    LV_FIELDS_DERIVED(UIBookcaseItem, BaseUI, closeButton, titleText, descText, itemImage)

private:
    void OnClose_Click() { Close(false); }
};
