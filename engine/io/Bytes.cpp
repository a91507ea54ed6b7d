/*
 * Turns bytes into hexadecimal text through a digit table.
 */
#include "engine/io/Bytes.h"

namespace Engine {

std::string ToHex(ByteSpan bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first, so 0x2f becomes "2f".
        text += digits[b >> 4];
        text += digits[b & 0x0f];
    }
    return text;
}

} // namespace Engine
