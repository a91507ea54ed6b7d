#pragma once
#include <functional>
#include <string>

#include "engine/core/Vector.h"
#include "src/board/ItemColor.h"

namespace Engine {
class Transform;
}

namespace Match3 {

class ISlotContent;

// The flight of a collected piece's icon to its goal counter in the level screen. The flight is made
// from its template, put under the level screen's root at the piece's place in the screen's plane, and
// calls back on arrival. A flight that cannot be made (no level screen yet, no template) is reported
// and skipped: what the goal counted stays counted, only the counter is not refreshed for it.
struct CollectionFlight {
    struct Request {
        ISlotContent* from = nullptr;
        std::string effectName;  // the flight template's name
        std::string iconName;    // after "fetureIcon_"; empty to keep the template's icon
        bool nativeSize = false; // the icon at its sprite's own size
        Engine::Vector3 target;
        ItemColor color = ItemColor::Unknown; // recolours the flight when a physical colour
        std::function<void()> onReach;
    };

    // The level screen's root that flights fly in; none until the level screen provides one.
    static inline std::function<Engine::Transform*()> uiRoot = [] {
        return static_cast<Engine::Transform*>(nullptr);
    };
    // A board position as a position in the level screen's plane (field camera to screen, screen to UI).
    static inline std::function<Engine::Vector3(Engine::Vector3)> toUIPoint = [](Engine::Vector3 p) {
        return p;
    };

    // Makes and plays the flight; throws std::runtime_error with the reason when it cannot.
    static void Launch(Request request);
    static inline std::function<void(Request)> run = &CollectionFlight::Launch;

    // Runs the flight; a failure is logged with the goals' warning and answers false.
    static bool Fly(Request request);
    static inline const std::string warning = "collect effect  colorCounters is null";
    static inline const std::string iconFolder = "Match3Submodule/Export/Texture/public/";
    static inline const std::string iconPrefix = "fetureIcon_";
};

} // namespace Match3
