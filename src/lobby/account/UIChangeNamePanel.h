#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// The nickname panel: a name typed in, kept to the backend's rule (the save button stays off while
// the trimmed text is not a name the backend keeps), saved on the player, sent, and confirmed by a
// short message half a second after the panel closed. A player still without a name of their own
// cannot close it unless the opener allowed that.
class UIChangeNamePanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Panel/UIChangeNamePanel";
    static constexpr const char* EmptyPlaceholder = "你的名字";
    static constexpr const char* NeedNameMessage = "请输入的您的名字";
    static constexpr float SuccessDelay = 0.5f;

    Engine::Handle<Engine::UI::Text> titleText;
    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Button> saveBtn;
    Engine::Handle<Engine::UI::InputField> inputField;
    Engine::Handle<Engine::UI::Text> placeholder;

    void OnAwake() override;
    // [0] canClose.
    void SetData(const UIArgs& args) override;
    void OnEscape() override { OnClose_Click(); }
    void Update() override;

    void OnClose_Click();
    void OnSave_Click();

    LV_FIELDS_DERIVED(UIChangeNamePanel, BaseUI, titleText, closeBtn, saveBtn, inputField, placeholder)

private:
    void RefreshSave();

    bool m_canClose = false;
    bool m_placeholderCleared = false;
    bool m_saved = false;
};
