#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace Tavrin::Scripts::GameUI::Panel {
class GameStartPanel;

// What the start panel's introductions ask of the simple tutorial overlay. The overlay lives with
// the tutorials, above the level screens: it implements this, and the start panel opens it by path.
class ITutorialOverlay {
public:
    virtual ~ITutorialOverlay() = default;
    virtual void ClearOverlay() = 0;
    // A clear rectangle in the overlay's mask (world centre and size).
    virtual void HighlightRect(Engine::Vector3 centre, Engine::Vector2 size) = 0;
    virtual void ShowDialog(const std::string& text, Engine::Vector3 offset) = 0;
    // An arrow pointing `direction` ("up", "down", ...) at `target`, moved by `offset`.
    virtual void PointArrow(const std::string& direction, Engine::GameObject* target, Engine::Vector3 offset) = 0;
};

// The start panel's two introductions: the front boosters at level 7 and the win-streak gift at its
// unlock level. Each completes tutorial step 2 and opens the overlay over the booster row or the gift.
class StartPanelTutorial {
public:
    static constexpr int Step = 2;
    static constexpr const char* FrontBoosterRow = "fornt_booster_1";
    // Completes a meta tutorial step; the tutorials fill it at start-up. Empty: the step stays open.
    static inline std::function<void(int step)> completeStep;

    static void Show(GameStartPanel& panel, bool giftTutorial);
};

} // namespace Tavrin::Scripts::GameUI::Panel
