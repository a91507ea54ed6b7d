#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// The remote-call layer's data-error notice: shows the error code and restarts from the start scene;
// an invalid-session code (108) forgets the registration and the session first, so the next start
// registers anew.
class UIDataErrorPanel : public BaseUI {
public:
    static constexpr const char* Message = "数据发生异常，错误码={0}， 请重进游戏！";
    static constexpr int InvalidSessionCode = 108;

    Engine::Handle<Engine::UI::Button> Button;
    Engine::Handle<Engine::UI::Text> DescText;

    void OnAwake() override;
    // [0] the error code.
    void SetData(const UIArgs& args) override;
    void OnEscape() override {}

    int ErrorCode() const { return m_code; }

    LV_FIELDS_DERIVED(UIDataErrorPanel, BaseUI, Button, DescText)

private:
    void OnButton();

    int m_code = 0;
    bool m_pressed = false;
};
