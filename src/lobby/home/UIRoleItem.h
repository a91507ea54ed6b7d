#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// One archive entry of a character: its photo, title and text; a special entry has its own frame.
class UIRoleItem : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/UIRole/UIRoleItem";
    static constexpr const char* PhotoFolder = "Texture/RoleItemPhoto/";

    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Image> photoImage;
    Engine::Handle<Engine::UI::Text> descText;
    Engine::Handle<Engine::GameObject> titleBg;
    Engine::Handle<Engine::GameObject> titleBgImportant;
    Engine::Handle<Engine::GameObject> bgImportant;

    void OnAwake() override;
    // [0] the archive row (const TableArchives*).
    void SetData(const UIArgs& args) override;

    LV_FIELDS_DERIVED(UIRoleItem, BaseUI, closeBtn, photoImage, descText, titleBg, titleBgImportant,
                      bgImportant)

private:
    void OnClose_Click() { Close(false); }
};
