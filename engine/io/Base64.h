#pragma once
#include <optional>
#include <string>

#include "engine/io/Bytes.h"

namespace Engine {

// Standard Base64 (RFC 4648 alphabet, '=' padding).
class Base64 {
public:
    static std::string Encode(ByteSpan bytes);
    static std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }
    // Strict about the alphabet and the padding; spaces, tabs and line breaks anywhere are skipped.
    // Empty when the text is not Base64.
    static std::optional<Bytes> Decode(std::string_view text);
    static std::optional<std::string> DecodeText(std::string_view text);
};

} // namespace Engine
