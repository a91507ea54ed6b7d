/*
 * Builds the ordered list of end-of-move reactions. GetReactions walks the place numbers, asks
 * AtPlace for the instance at each and sends the result through ByPriority, so priority decides
 * first and the place number settles ties. The pointers refer to function-local statics, so a
 * caller must not delete them.
 */
#include "src/pieces/Reaction.h"

#include <algorithm>

#include "src/pieces/Box.h"
#include "src/pieces/Bulb.h"
#include "src/pieces/DiscolorElement.h"
#include "src/pieces/Egg.h"
#include "src/pieces/IceReaction.h"
#include "src/pieces/PearlChip.h"
#include "src/pieces/RainbowSheep.h"
#include "src/pieces/Shell.h"
#include "src/pieces/Slime.h"
#include "src/pieces/SodaBottle.h"
#include "src/pieces/SodaBottleSameColor.h"
#include "src/pieces/TriggerChip.h"
#include "src/pieces/Watermelon.h"

namespace Match3 {

Reaction* Reaction::AtPlace(Place place) {
    // The statics are constructed on the first call and shared by later ones. Their order here has
    // no effect on the running order, which follows the Place numbers.
    static IceReaction ice;
    static ShellReaction shell;
    static PearlReaction pearl;
    static RainbowSheepReaction rainbowSheep;
    static SodaReaction soda;
    static SodaSameColorReaction sodaSameColor;
    static EggReaction egg;
    static TriggerChipReaction triggerChip;
    static BulbReaction bulb;
    static WatermelonReaction watermelon;
    static DiscolorElementReaction discolor;
    static SlimeReaction slime;
    static BoxReaction box;
    switch (place) {
        case Place::Ice: return &ice;
        case Place::Shell: return &shell;
        case Place::Pearl: return &pearl;
        case Place::RainbowSheep: return &rainbowSheep;
        case Place::Soda: return &soda;
        case Place::SodaSameColor: return &sodaSameColor;
        case Place::Egg: return &egg;
        case Place::TriggerChip: return &triggerChip;
        case Place::Bulb: return &bulb;
        case Place::Watermelon: return &watermelon;
        case Place::DiscolorElement: return &discolor;
        case Place::Slime: return &slime;
        case Place::Box: return &box;
        // A number outside the listed places gives null, which GetReactions skips.
        default: return nullptr;
    }
}

std::vector<Reaction*> Reaction::ByPriority(std::vector<Reaction*> reactions) {
    // Stability matters because equal priorities must keep place order: priorities 2, 1, 1 at
    // places 1, 2, 3 come out as places 2, 3, 1.
    std::stable_sort(reactions.begin(), reactions.end(),
                     [](const Reaction* a, const Reaction* b) { return a->GetPriority() < b->GetPriority(); });
    return reactions;
}

std::vector<IReaction*> Reaction::GetReactions() {
    std::vector<Reaction*> placed;
    // Places start at 1, and the upper bound is inclusive. A place added beyond kPlaces would not
    // be reached until that constant is raised too.
    for (int place = 1; place <= kPlaces; ++place)
        if (Reaction* reaction = AtPlace(static_cast<Place>(place))) placed.push_back(reaction);
    std::vector<IReaction*> list;
    for (Reaction* reaction : ByPriority(std::move(placed))) list.push_back(reaction);
    return list;
}

} // namespace Match3
