#pragma once
#include <optional>

#include "engine/io/Bytes.h"

namespace Engine {

// AES in CBC mode with PKCS7 padding through OpenSSL. The key (16, 24 or 32 bytes for AES-128/192/256)
// and the 16-byte IV come from the caller: no key lives in the engine. Use a fresh random IV for every
// message encrypted under the same key (SecureRandom) and send it along with the cipher text.
class Aes {
public:
    static constexpr size_t BlockSize = 16;

    // Empty when the key or IV has the wrong size.
    static std::optional<Bytes> EncryptCbc(ByteSpan plain, ByteSpan key, ByteSpan iv);
    // Empty when the key or IV has the wrong size, or the data is not a whole number of blocks or does
    // not end in valid padding (wrong key, damaged data).
    static std::optional<Bytes> DecryptCbc(ByteSpan cipher, ByteSpan key, ByteSpan iv);
};

} // namespace Engine
