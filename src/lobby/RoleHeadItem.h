#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/tables/DialogTables.h"

// One character head of the character list: the name and the head photo; a press opens the
// character's file.
class RoleHeadItem : public Engine::Component {
public:
    static constexpr const char* RoleFilePath = "Prefab/GameUI/UIRole/UIRoleFile";
    static constexpr const char* HeadFolder = "Texture/RoleHeadPhoto/";

    Engine::Handle<Engine::UI::Text> nameText;
    Engine::Handle<Engine::UI::Image> headImage;
    // Runs once, before the next opening.
    std::function<void()> OpenListener;

    void Awake() override;
    void SetData(const Framework::Tables::TableRole* role);
    void OnPress();

    LV_FIELDS(RoleHeadItem, nameText, headImage)

private:
    const Framework::Tables::TableRole* _role = nullptr;
};
