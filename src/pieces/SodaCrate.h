#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "src/board/BoardFwd.h"
#include "src/board/HitReason.h"
#include "src/board/ItemColor.h"
#include "src/board/kit/int2.h"

namespace Match3 {

class ILiveContent;
class ISlotContent;

// What the two ink crates share: their placement over 2 x 2 slots, the bottle count, the cells they
// cover, and the bombs and boosters that already hit them in this move.
namespace SodaCrate {

inline constexpr const char* kSound = "Match3Submodule/Export/Audio/Sound/41_item_soda";
inline constexpr const char* kBreakSound = "Match3Submodule/Export/Audio/Sound/41_bookshelf_break";
inline constexpr const char* kEffect = "Match3Submodule/Export/Match/LevelPrefabs/Feature/SodaBottleEffect";
inline constexpr float kEffectSeconds = 1.5f;
inline constexpr int kMostBottles = 6;

// Bottles of a crate in a level of `colorCount` colours with `drawings` bottle drawings: one per
// colour, at least one and at most six; more colours than drawings give an error line.
int Bottles(const ISlotContent* crate, const Slot* slot, int colorCount, int drawings);
// The level's colour count; the one of the selected design outside a session, 4 without any.
int LevelColorCount();
// Puts the crate over its slot, the slot to the right and the two below.
void Place(ISlotContent* crate, Slot* slot);
// The crate's four cells, its own first.
std::vector<int2> Cells(const ISlotContent* crate);
// The cell of the content when it is a chip matched on or beside one of the cells (bombs and pebbles
// are not), with its colour.
bool MatchedBeside(ISlotContent* content, const std::vector<int2>& cells, ItemColor& color);
// Whether a hit of this reason comes from a bomb or a booster, the hits counted once per source.
bool SourcedReason(HitReason reason);
// The colour effect of a bottle: the effect's name with the colour's suffix (none past Orange).
std::string ColourEffect(ItemColor color);
// Shows an effect at a world position for `seconds`.
void ShowAt(const std::string& path, Engine::Vector3 position);

// The sources that already took a layer in this move. A source is remembered only while it lives:
// one gone back to its pool and out again counts anew.
class Sources {
public:
    bool Seen(ILiveContent* source) const;
    void Add(ILiveContent* source);
    void Clear() { m_sources.clear(); }
    size_t Count() const { return m_sources.size(); }

private:
    std::vector<ILiveContent*> m_sources;
};

} // namespace SodaCrate

} // namespace Match3
