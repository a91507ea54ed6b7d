#pragma once
#include <functional>
#include <map>
#include <vector>

namespace Match3::Refill {

// The element id a refill compares: a code of 1000 or less is a bare id, above that id × 1000 + colour.
int recoverElementId(int code);

// How many extension elements of one drop to turn back into chips (reduce) or to add (add).
struct QuotaChange {
    int reduceCount = 0;
    int addCount = 0;
    bool operator==(const QuotaChange&) const = default;
};

// The quota arithmetic of one drop: `newExt` extension elements drawn now, `oldExt` already on the
// board, `amount` still allowed, kept between `min` and `max` on the board.
QuotaChange modifyExtElementCount(int max, int min, int amount, int newExt, int oldExt);

// Counting the entries of `lists` one after the other from 0, sets those at the (ascending) flat
// `positions` to `value`. Positions past the end are ignored.
void setListListValue(std::vector<std::vector<int>*>& lists, std::vector<int> positions, int value);

// The codes of one drop by column (ascending), as the refill routine hands them to the generators.
using DropCodes = std::map<int, std::vector<int>>;

// What the quota passes draw; each is a seeded source in play and a scripted one in tests.
struct QuotaDraws {
    std::function<float()> chance01;          // [0, 1]: below 0.2 turns an extension code back
    std::function<int()> chance100;           // 0..99: below 20 turns a chip code into the extension
    std::function<int(int column)> plainCode; // a code of the column's group without extensions
};

// Turns up to `reduce` extension codes (id `extId`) back into plain codes, 20 % per code and pass,
// passes repeating while some extension code is left. Answers how many were turned.
int ReduceExtensions(DropCodes& codes, int extId, int reduce, const QuotaDraws& draws);
// Turns up to `add` non-extension codes into the bare code `extId`, 20 % per code and pass.
int AddExtensions(DropCodes& codes, int extId, int add, const QuotaDraws& draws);

// The quota read from the session's design for one drop.
struct Quota {
    int elementId = -1;
    int amount = 0;
    int max = 0;
    int min = 0;
};

// Applies the quota to a drawn drop: `drawnExt` extension codes were drawn, `onBoard` are on the board.
// Does nothing unless max ≥ min ≥ 0 and an extension element is named.
void ApplyQuota(DropCodes& codes, const Quota& quota, int drawnExt, int onBoard, const QuotaDraws& draws);

// Draws the codes of one drop: `generate(column, count, drawnExt)` gives a column's codes and counts the
// extension elements it drew; `onDrop` sees the drawn codes before the quota changes them.
DropCodes PlanDrop(const std::map<int, int>& emptyCounts,
                   const std::function<std::vector<int>(int column, int count, int& drawnExt)>& generate,
                   const Quota& quota, int onBoard, const QuotaDraws& draws,
                   const std::function<void(DropCodes&)>& onDrop = {});

} // namespace Match3::Refill
