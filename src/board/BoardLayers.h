#pragma once

namespace Match3 {

// The object layers of the board, by number. Cameras cull by them and the effect manager puts one-shot
// effects on "FightEffect"; templates name them ("layer": "Slot"), so they are declared before any
// template is read.
struct BoardLayers {
    static constexpr int kField2 = 8;      // the board's second field layer (field-camera extras)
    static constexpr int kSlot = 9;        // slots, cell tiles and the pieces in them
    static constexpr int kFightEffect = 10; // one-shot board effects, drawn by the effect camera
    static constexpr int kBoosterEffect = 17; // the hammer and bonus rockets, over the board's effects

    // Idempotent; also run once when the program starts.
    static void Declare();
};

} // namespace Match3
