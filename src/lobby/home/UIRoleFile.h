#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// One character's profile: head photo, job and introduction, and a column of archive entries, 80
// apart, each open (its detail a tap away) when unlocked or free of keys, else locked with the keys
// it needs.
class UIRoleFile : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/UIRole/UIRoleFile";
    static constexpr const char* ItemPath = "Prefab/GameUI/UIRole/UIRoleItem";
    static constexpr const char* HeadFolder = "Texture/RoleHeadPhoto/";
    static constexpr float EntryStep = 80;

    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Image> headImage;
    Engine::Handle<Engine::GameObject> buttonRoot;
    Engine::Handle<Engine::GameObject> normalButtonTemplate;
    Engine::Handle<Engine::GameObject> speicalButtonTemplate;
    Engine::Handle<Engine::UI::Text> careerText;
    Engine::Handle<Engine::UI::Text> descText;
    std::vector<Engine::Handle<Engine::GameObject>> buttons;

    // Whether an entry opens: its number is unlocked or it needs no keys.
    static bool IsOpen(int index, int keyCount, const std::vector<int>& unlocked);

    void OnAwake() override;
    // [0] the character's id.
    void SetData(const UIArgs& args) override;

    LV_FIELDS_DERIVED(UIRoleFile, BaseUI, closeBtn, headImage, buttonRoot, normalButtonTemplate,
                      speicalButtonTemplate, careerText, descText)

private:
    void OnClose_Click() { Close(false); }
};
