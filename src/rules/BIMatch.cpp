/*
 * Reaches the fields of the session record by name or by goal index. A table pairs each integer
 * field's name with a member pointer; Counter searches it and AddCounter builds on Counter, so a
 * new counter can be raised by name only once it is in the table.
 */
#include "src/rules/BIMatch.h"

#include <array>
#include <utility>

namespace Match3 {

namespace {

using Field = int32_t BIMatch::*;

// Every integer field by its own name; the text fields are written directly, never counted.
constexpr std::array<std::pair<const char*, Field>, 24> kCounters{{
    {"LevelStartTime", &BIMatch::LevelStartTime},
    {"LevelEndTime", &BIMatch::LevelEndTime},
    {"LevelId", &BIMatch::LevelId},
    {"LevelMove", &BIMatch::LevelMove},
    {"EnterTime", &BIMatch::EnterTime},
    {"PlayerMove", &BIMatch::PlayerMove},
    {"Coin", &BIMatch::Coin},
    {"Cash", &BIMatch::Cash},
    {"BoostPlayOn", &BIMatch::BoostPlayOn},
    {"ShuffleTime", &BIMatch::ShuffleTime},
    {"boostRocket", &BIMatch::boostRocket},
    {"boostBomb", &BIMatch::boostBomb},
    {"bootsDisco", &BIMatch::bootsDisco},
    {"boostHammer", &BIMatch::boostHammer},
    {"boostCropper", &BIMatch::boostCropper},
    {"boostWeight", &BIMatch::boostWeight},
    {"boostTnt", &BIMatch::boostTnt},
    {"boostPlayOn", &BIMatch::boostPlayOn},
    {"totalBoostTarget", &BIMatch::totalBoostTarget},
    {"totalBoostUsed", &BIMatch::totalBoostUsed},
    {"MatchRocket", &BIMatch::MatchRocket},
    {"MatchBomb", &BIMatch::MatchBomb},
    {"MatchDisco", &BIMatch::MatchDisco},
    {"TotalBoostEffect", &BIMatch::TotalBoostEffect},
}};

} // namespace

// Names match exactly, including case: "BoostPlayOn" and "boostPlayOn" are two separate counters.
// The pointer leads into this record and must not outlive it.
int32_t* BIMatch::Counter(const std::string& name) {
    // The array's declared size must equal its number of entries, since a spare element would hold
    // a null name that cannot be compared with a string.
    for (const auto& [fieldName, field] : kCounters)
        if (name == fieldName) return &(this->*field);
    return nullptr;
}

bool BIMatch::AddCounter(const std::string& name, int32_t amount) {
    int32_t* counter = Counter(name);
    if (!counter) return false;
    *counter += amount;
    return true;
}

// Index 0 leads to LevelTarget1. A non-null answer may still point to an optional that holds no
// text.
BIMatch::Text* BIMatch::LevelTarget(int index) {
    switch (index) {
    case 0:
        return &LevelTarget1;
    case 1:
        return &LevelTarget2;
    case 2:
        return &LevelTarget3;
    case 3:
        return &LevelTarget4;
    default:
        return nullptr;
    }
}

// Uses the same index as LevelTarget, so a goal's text and result stay paired; -1 or 4 gives null.
BIMatch::Text* BIMatch::TargetResult(int index) {
    switch (index) {
    case 0:
        return &Target1Result;
    case 1:
        return &Target2Result;
    case 2:
        return &Target3Result;
    case 3:
        return &Target4Result;
    default:
        return nullptr;
    }
}

} // namespace Match3
