#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

// The remote-call layer's network-error notice. Its button sends the waiting calls again and closes
// the panel when that exchange ends (a new failure opens it again); for a failed registration it
// restarts from the start scene instead and resends nothing.
class UINetworkErrorPanel : public BaseUI {
public:
    // Above every panel of the common layer, also those opened after it (a level's guide overlay
    // opened while the failure came in during a scene switch): nothing can cover its retry button,
    // and until it is pressed every waiting call stays unsent.
    UINetworkErrorPanel() { Layer = UILayer::TIPS; }

    Engine::Handle<Engine::UI::Button> Button;
    bool isReg = false;

    void OnAwake() override;
    // [0] optional: the failure came from registration.
    void SetData(const UIArgs& args) override;
    // The back key must not dismiss it: the calls would stay unsent with nothing on screen.
    void OnEscape() override {}

    bool Retrying() const { return m_retrying; }

    LV_FIELDS_DERIVED(UINetworkErrorPanel, BaseUI, Button)

private:
    void OnButton();
    void OnRetryDone();

    bool m_retrying = false;
};
