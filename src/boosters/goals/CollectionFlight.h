#pragma once
#include <functional>
#include <string>

#include "engine/core/Vector.h"
#include "src/board/ItemColor.h"

namespace Match3 {

class ISlotContent;

// The flight of a collected piece's icon to its goal counter. Until the flights exist the icon
// arrives at once: the arrival callback runs in the same call, so counts and counters never wait.
struct CollectionFlight {
    struct Request {
        ISlotContent* from = nullptr;
        std::string effectName; // the flight template's name
        std::string iconName;   // after "fetureIcon_"; empty to keep the template's icon
        Engine::Vector3 target;
        ItemColor color = ItemColor::Unknown; // recolours the flight when a physical colour
        std::function<void()> onReach;
    };
    static inline std::function<void(Request)> run = [](Request r) {
        if (r.onReach) r.onReach();
    };
};

} // namespace Match3
