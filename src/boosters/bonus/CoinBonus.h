#pragma once

namespace Match3 {

// The coins of a won level's bonus phase: a base amount, and what each special piece the phase sets
// off is worth.
class CoinBonus {
public:
    static constexpr int BaseCoin = 10;
    static constexpr int RocketCoin = 2;
    static constexpr int BombCoin = 3;
    static constexpr int RainbowCoin = 5;

    // The coins a special piece of this element is worth; 0 for anything else.
    static int Of(int elementId, int rocketId, int bombId, int discoId) {
        if (elementId == rocketId) return RocketCoin;
        if (elementId == bombId) return BombCoin;
        if (elementId == discoId) return RainbowCoin;
        return 0;
    }
};

} // namespace Match3
