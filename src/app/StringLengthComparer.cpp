/*
 * Compares two texts by their Utf8::Length, not bytes: lengths 5 and 3 give -1.
 */
#include "src/app/StringLengthComparer.h"

#include "src/app/Utf8.h"

int StringLengthComparer::Compare(const std::string* x, const std::string* y) {
    if (!x) return 1;
    if (!y) return -1;
    const size_t lx = Utf8::Length(*x), ly = Utf8::Length(*y);
    return lx > ly ? -1 : lx < ly ? 1 : 0;
}
