#pragma once
#include <cstdint>
#include <string>

namespace Match3 {

// Counts, for analytics, the special pieces made and mixed in a level, then moves the level's counts
// into the player's per-day record.
class MatchBIHelper {
public:
    enum class MatchBIType : int32_t {
        None = 0,
        rocket = 1,
        bomb = 2,
        discobomb = 3,
        rocket_rocket = 4,
        rocket_bomb = 5,
        bomb_bomb = 6,
        discobomb_discobomb = 7,
        discobomb_rocket = 8,
        discobomb_bomb = 9,
        three_star = 10,
    };

    // The element ids of the three special pieces a mix is classified by.
    struct MixIds {
        int disco = 0;
        int rocket = 0;
        int bomb = 0;
    };

    // The kind of a mix of two special pieces by their element ids; None for a pair that is not counted.
    static MatchBIType ClassifyMix(int first, int second, const MixIds& ids);
    // The ids of the match-element id table.
    static MixIds TableMixIds();

    // Adds `count` to this level's count of the type.
    static void GenerateBomb(MatchBIType type, int32_t count);
    static void GenerateMix(int first, int second, int32_t count);
    // Adds the level's counts to today's entry of the player's daily record and clears them.
    static void SaveLevelBehaviour();
    // The daily record's count of the type on that date.
    static int32_t GetBehaviourCount(const std::string& dateKey, MatchBIType type);
};

} // namespace Match3
