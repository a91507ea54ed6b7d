#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Bytes.h"

namespace Engine {

// MD5 digests through OpenSSL. Used to check downloaded bundles and to sign requests, not for secrecy.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    static Digest Of(ByteSpan bytes);
    // 32 lower-case hexadecimal digits.
    static std::string Hex(ByteSpan bytes);
    static std::string Hex(std::string_view text) { return Hex(AsBytes(text)); }
    // The file is read in pieces, so bundles of any size hash in constant memory. Empty when the file
    // cannot be opened or read (the reason is logged as an error).
    static std::optional<std::string> HexOfFile(const std::filesystem::path& path);
};

} // namespace Engine
