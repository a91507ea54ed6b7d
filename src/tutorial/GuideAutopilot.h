#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "src/tutorial/BaseTutorial.h"

// The autopilot while a level guide runs: it plays as a player would, tapping through the input queue
// so that the overlay's holes judge every tap: the open cell of the row, the continue mask, the
// highlighted booster button, the board while a booster waits for its target, and the booster tip's
// shuffle button. While it holds the board the level's own autopilot stands aside (the board reads
// taps as from a player); it takes over again once the guide has ended and the board is back in
// its ordinary control.
class GuideAutopilot : public Engine::Component {
public:
    // Seconds between two looks, and how long a wait must stand before it is answered (the overlay
    // builds a row a frame after it is given).
    static constexpr double kInterval = 0.5;

    // Set where the whole game plays itself as a player (the level's own autopilot is not on): the
    // guides are answered the same way.
    static inline bool playAsPlayer = false;

    void Hold();
    void Release();
    bool Holding() const { return m_holding; }
    int taps = 0;

    void Update() override;

    // The screen point a player taps for a wait, none while there is nothing to tap yet.
    static std::optional<Engine::Vector2> TapPoint(const BaseTutorial::Wait& wait);

private:
    bool m_holding = false;
    bool m_restorePending = false;
    double m_lastLook = -1;
    std::optional<BaseTutorial::Wait::Kind> m_seen;
};
