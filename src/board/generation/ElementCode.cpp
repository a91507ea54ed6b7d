/*
 * Splits a packed element code into id and colour: 21003 becomes 21 and 3.
 */
#include "src/board/generation/ElementCode.h"

namespace Match3 {

ElementCode ElementCode::Decode(int code) {
    if (code <= 1000) return {code, ItemColor::Unknown};
    return {code / 1000, static_cast<ItemColor>(code % 1000)};
}

} // namespace Match3
