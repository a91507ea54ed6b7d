#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// The frames-per-second counter: counts frames and, once at least half a second of real time has
// passed since it last showed one, shows the rounded rate as a plain number.
class FPSComponet : public Engine::Component {
public:
    using Clock = std::function<double()>;

    Engine::Handle<Engine::UI::Text> FPSText;
    float m_UpdateShowDeltaTime = 0.5f;
    double m_LastUpdateShowTime = 0;
    int m_FrameUpdate = 0;

    // Real time unless set (tests and pictures give a clock of their own).
    static void SetClock(Clock clock);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static double Now();
};
