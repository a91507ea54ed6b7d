#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Match3 {

// The autopilot's answers at the end of a level, given as a player gives them: taps through the
// input queue on the end panels' buttons. A won level's panel is closed; at a loss the offer of
// extra moves is declined. It looks for a button that is active and interactable once per interval
// of the unscaled clock, and taps at most once each time.
class AutopilotAnswers : public Engine::Component {
public:
    // The buttons it presses, by the end of their object paths, in order of preference.
    static const std::vector<std::string>& Buttons();
    static constexpr double kInterval = 0.5;

    void Update() override;

    int taps = 0;

private:
    double m_lastLook = -1;
};

} // namespace Match3
