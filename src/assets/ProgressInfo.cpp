/*
 * Turns the record into the fraction to show: 0.01 becomes 0.03, 0.5 stays.
 */
#include "src/assets/ProgressInfo.h"

#include <algorithm>

float ProgressInfo::progress() const {
    if (totalCount <= 0) return 1.0f;
    return std::max(curProgress, 0.03f);
}

void ProgressInfo::Reset() {
    start = false;
    sucess = false;
    fail = false;
    totalCount = 0;
    curIndex(0);
    curProgress = 0;
}
