#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/debug/DebugCfg.h"

// The body of the debug panel: two input fields and a list of action buttons with a close button,
// behind a hidden switch (three taps in a row, each at most half a second of unscaled time after the
// one before, show it), and the frames-per-second counter.
class DebugView : public Engine::Component {
public:
    static constexpr const char* ActionItemPath = "Prefab/Common/DebugActionItem";
    static constexpr const char* ActionItemName = "DebugButton";

    Engine::Handle<Engine::UI::InputField> InputText1;
    Engine::Handle<Engine::UI::InputField> InputText2;
    Engine::Handle<Engine::GameObject> ScrollView;
    Engine::Handle<Engine::UI::Button> SwitchButton;
    Engine::Handle<Engine::UI::Button> CloseButton;
    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::UI::Text> FPS;
    double lastTap = 0;
    int tapCount = 0;
    int RequiredTapCount = 3;
    float ResetTime = 0.5f;
    bool show = false;

    // Where the action buttons come from: the game's (empty) list unless set.
    static void SetConfigSource(std::function<std::vector<DebugCfg>()> source);

    void Awake() override;
    void Start() override;

    // One tap of the switch at `now` (unscaled seconds).
    void OnSwitchTap(double now);
    void ShowBody(bool on);

private:
    void Build();
    void OnSwitchClick();
    void OnClose();
    bool m_built = false;
};
