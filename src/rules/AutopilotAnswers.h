#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Match3 {

// The autopilot's answers at the end of a level, given as a player gives them: taps through the
// input queue on the end panels' buttons. A won level's panel is closed; at a loss the offer of
// extra moves is declined. It taps only a button that is active and on screen, at most once per
// interval of the game clock, so a panel still fading in is tapped when it can take the tap.
class AutopilotAnswers : public Engine::Component {
public:
    // The buttons it presses, by the end of their object paths, in order of preference.
    static const std::vector<std::string>& Buttons();
    static constexpr double kInterval = 0.5;

    void Update() override;

    int taps = 0;

private:
    double m_lastTap = -1;
};

} // namespace Match3
