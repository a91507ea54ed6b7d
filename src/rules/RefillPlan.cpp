/*
 * Balances the extension elements in one refill drop. PlanDrop gathers the codes column by column,
 * shows them to the hook and passes them to ApplyQuota, where the quota arithmetic decides between
 * reducing, adding and leaving them alone. The changes overwrite codes in place through repeated
 * random passes, so they never alter a column's length.
 */
#include "src/rules/RefillPlan.h"

#include <algorithm>

namespace Match3::Refill {

int recoverElementId(int code) {
    // The integer division drops the colour: 25003 gives 25, while 1000 itself stays 1000.
    return code <= 1000 ? code : code / 1000;
}

QuotaChange modifyExtElementCount(int max, int min, int amount, int newExt, int oldExt) {
    const int total = newExt + oldExt;
    QuotaChange change;
    change.reduceCount = total > max ? total - max : 0;
    change.addCount = total < min ? min - total : 0;
    // More would appear than the quota still allows: drop the surplus (or add only what is missing).
    const int over = newExt - amount - change.reduceCount + change.addCount;
    if (over >= 1) {
        // With min 4, amount 3, one drawn and none on the board, addCount starts at 3 and over is
        // 1; 1 - 3 is negative, so only 2 are added, making 3 new ones in all. With 3 drawn,
        // amount 1 and a total within the limits, the other branch reduces by 2.
        if (newExt - amount - change.reduceCount < 0) {
            change.addCount = amount + change.reduceCount - newExt;
        } else {
            change.reduceCount = newExt - amount;
            change.addCount = 0;
        }
    }
    return change;
}

void setListListValue(std::vector<std::vector<int>*>& lists, std::vector<int> positions, int value) {
    std::sort(positions.begin(), positions.end());
    size_t next = 0;
    int flat = 0;
    for (std::vector<int>* list : lists) {
        // A null list takes up no flat positions: in {7, 8}, null, {9}, position 2 is the 9.
        if (!list) continue;
        for (int& entry : *list) {
            if (next >= positions.size()) return;
            if (flat == positions[next]) {
                entry = value;
                // A position named twice is consumed once per mention.
                while (next < positions.size() && positions[next] == flat)
                    ++next;
            }
            ++flat;
        }
    }
}

namespace {

// One pass of a quota change over every code in drop order; `candidate` says whether a code may change
// and `replace` gives its replacement. Answers whether a candidate was left unreplaced.
template <class Candidate, class Chance, class Replace>
bool Pass(DropCodes& codes, int& remaining, Candidate candidate, Chance chance, Replace replace) {
    bool leftOne = false;
    for (auto& [column, list] : codes) {
        for (int& code : list) {
            if (remaining < 1) return leftOne;
            if (!candidate(code)) continue;
            if (chance()) {
                code = replace(column);
                --remaining;
            } else {
                // Only a candidate that failed its draw asks for another pass; with no candidates
                // left the callers stop, even short of their target.
                leftOne = true;
            }
        }
    }
    return leftOne;
}

} // namespace

int ReduceExtensions(DropCodes& codes, int extId, int reduce, const QuotaDraws& draws) {
    int remaining = reduce;
    // The loop ends by count or by lack of candidates, so a scripted chance that never succeeds
    // would keep it running.
    bool again = remaining >= 1;
    while (again) {
        const bool leftOne = Pass(
            codes, remaining, [extId](int code) { return recoverElementId(code) == extId; },
            [&draws] { return draws.chance01() < 0.2f; },
            [&draws](int column) { return draws.plainCode(column); });
        again = remaining >= 1 && leftOne;
    }
    return reduce - remaining;
}

// The bare code written must read back as extId, which holds for ids up to 1000; a converted code
// is then no longer a candidate in later passes.
int AddExtensions(DropCodes& codes, int extId, int add, const QuotaDraws& draws) {
    int remaining = add;
    bool again = remaining >= 1;
    while (again) {
        const bool leftOne = Pass(
            codes, remaining, [extId](int code) { return recoverElementId(code) != extId; },
            [&draws] { return draws.chance100() < 20; }, [extId](int) { return extId; });
        again = remaining >= 1 && leftOne;
    }
    return add - remaining;
}

void ApplyQuota(DropCodes& codes, const Quota& quota, int drawnExt, int onBoard, const QuotaDraws& draws) {
    if (quota.max < quota.min || quota.min < 0 || quota.elementId == -1) return;
    const QuotaChange change = modifyExtElementCount(quota.max, quota.min, quota.amount, drawnExt, onBoard);
    // Since max is at least min here, the total cannot break both limits, and one branch is
    // enough.
    if (change.reduceCount >= 1)
        ReduceExtensions(codes, quota.elementId, change.reduceCount, draws);
    else if (change.addCount >= 1)
        AddExtensions(codes, quota.elementId, change.addCount, draws);
}

DropCodes PlanDrop(const std::map<int, int>& emptyCounts,
                   const std::function<std::vector<int>(int column, int count, int& drawnExt)>& generate,
                   const Quota& quota, int onBoard, const QuotaDraws& draws,
                   const std::function<void(DropCodes&)>& onDrop) {
    DropCodes codes;
    int drawnExt = 0;
    // Full columns still get an empty entry without a generate call. The one drawnExt runs through
    // all columns, so generate has to add to it rather than set it.
    for (auto [column, count] : emptyCounts)
        codes[column] = count > 0 ? generate(column, count, drawnExt) : std::vector<int>{};
    // The hook may edit the codes, but drawnExt is not recounted afterwards.
    if (onDrop) onDrop(codes);
    ApplyQuota(codes, quota, drawnExt, onBoard, draws);
    return codes;
}

} // namespace Match3::Refill
