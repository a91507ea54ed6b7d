#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// A short tip with one button, opened by the asset downloads (no free space, a bundle that could not
// be fetched). Its texts are language ids; a text that is not an id is shown as it is.
class UICommonTipWithTitle : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Panel/UICommonTipWithTitle";

    Engine::Handle<Engine::UI::Text> DescText;
    Engine::Handle<Engine::UI::Button> Button;
    Engine::Handle<Engine::UI::Text> ButtonText;

    void OnAwake() override;
    // [0] the tip's text, [1] the button's text, [2] (optional) a std::function<void()> run when the
    // button is pressed, before the tip closes.
    void SetData(const UIArgs& args) override;

    LV_FIELDS_DERIVED(UICommonTipWithTitle, BaseUI, DescText, Button, ButtonText)

private:
    void OnButton();
    static std::string TextOf(const std::string& idOrText);

    std::function<void()> m_action;
};
