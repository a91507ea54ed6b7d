/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, fed in slices. Decode
 * strips whitespace and checks length, padding and alphabet itself before OpenSSL sees the text,
 * and DecodeText builds on it.
 */
#include "engine/io/Base64.h"

#include <algorithm>

#include <openssl/evp.h>

namespace Engine {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Base64::Encode(ByteSpan bytes) {
    // Rounds up to whole groups: 4 bytes make 2 groups, so 8 characters.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return text;
    // EVP_EncodeBlock takes an int length; feed it in slices that keep whole 3-byte groups.
    constexpr size_t slice = 3 * 1024 * 1024;
    size_t in = 0, out = 0;
    while (in < bytes.size()) {
        const size_t n = std::min(slice, bytes.size() - in);
        // EVP_EncodeBlock also writes a closing zero, which the next slice overwrites or which
        // lands on the string's own terminator.
        out += static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + out),
                                                   bytes.data() + in, static_cast<int>(n)));
        in += n;
    }
    text.resize(out);
    return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    // Empty or all-whitespace text passes and decodes to an empty buffer, not to a failure.
    if (clean.size() % 4 != 0) return std::nullopt;

    size_t padding = 0;
    // Counts at most two '='; a third one, or one further forward, then fails the alphabet check.
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    for (size_t i = 0; i + padding < clean.size(); ++i)
        if (!IsAlphabet(clean[i])) return std::nullopt;

    Bytes bytes(clean.size() / 4 * 3);
    size_t out = 0;
    // A multiple of 4, so no group is split between slices.
    constexpr size_t slice = 4 * 1024 * 1024;
    for (size_t in = 0; in < clean.size(); in += slice) {
        const size_t n = std::min(slice, clean.size() - in);
        const int written =
            EVP_DecodeBlock(bytes.data() + out, reinterpret_cast<const unsigned char*>(clean.data() + in),
                            static_cast<int>(n));
        if (written < 0) return std::nullopt;
        out += static_cast<size_t>(written);
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(out - padding);
    // For "TQ==", out is 3 and padding is 2, which leaves the single byte 'M'.
    return bytes;
}

std::optional<std::string> Base64::DecodeText(std::string_view text) {
    auto bytes = Decode(text);
    if (!bytes) return std::nullopt;
    return ToText(*bytes);
}

} // namespace Engine
