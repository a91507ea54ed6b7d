#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

// The debug canvas's show button: in debug runs it shows and hides the debug panel ("Hide" while
// the panel shows, "Debug" while it is hidden); otherwise the button and the panel hide themselves.
class DebugUiController : public Engine::Component {
public:
    Engine::Handle<Engine::UI::Button> ShowButton;
    Engine::Handle<Engine::GameObject> debugView;

    void Start() override;
    void Toggle();
};
