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

    // A digest fed piece by piece, for bytes that arrive over time (a download hashed as it streams).
    class Stream {
    public:
        Stream();
        ~Stream();
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;
        void Update(const void* data, size_t size);
        // Starts again from no bytes.
        void Reset();
        // The digest of everything fed since the last Reset, as 32 lower-case hexadecimal digits;
        // empty when the crypto library failed. The stream starts again afterwards.
        std::string Hex();
        std::uint64_t Bytes() const { return m_bytes; }

    private:
        void* m_context = nullptr;
        std::uint64_t m_bytes = 0;
        bool m_failed = false;
    };
};

} // namespace Engine
