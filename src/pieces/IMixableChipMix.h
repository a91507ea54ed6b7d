#pragma once
#include <optional>

#include "engine/routine/Routine.h"
#include "src/board/IChipMix.h"

namespace Match3 {

class IMixable;

// A mix with a colour bomb in it: the bomb that can mix leads (the higher mixing priority when both
// can, the second chip on a tie) and its own mixing routine does the work. A pair in which neither
// can mix is a content error: it is logged and the mix ends without doing anything.
class IMixableChipMix : public IChipMix {
public:
    static constexpr const char* kNotMixable =
        "IMixableChipMix: one of mixed chips must implement IMixable interface";

    // The chip whose routine leads the mix of these two; none when neither can mix.
    static IChip* Leader(IChip* firstChip, IChip* secondChip);

    void Reset() override;
    void mixSound() override;
    void Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots, IChip* clickChip) override;
    Engine::Routine Destroying() override;

    bool prepared() const { return m_logic.has_value(); }

private:
    Engine::Routine DelayedSound();
    // The leader's mixing routine, not started until the mix is set off.
    std::optional<Engine::Routine> m_logic;
};

} // namespace Match3
