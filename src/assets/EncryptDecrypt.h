#pragma once
#include <optional>
#include <string>

#include "engine/io/Bytes.h"

namespace Framework::Asset {

// Symmetric encryption of texts and bytes: AES-128 in ECB mode with PKCS7 padding, cipher bytes as
// Base64 text. The key is the "EncryptKey" setting of the asset bundle settings (16 ASCII characters);
// without a valid key every call logs an error and gives nothing. ECB hides no patterns across blocks:
// this keeps the format other tools read, it is not for secrets.
class EncryptDecrypt {
public:
    // Takes the key from the settings; false (logged) when it is not 16 bytes.
    static bool Init();
    // Empty for an empty input.
    static std::optional<std::string> Encrypt(const std::string& input);
    // Empty for an empty input, text that is not Base64, or bytes that do not decrypt.
    static std::optional<std::string> Decrypt(const std::string& input);
    static std::optional<Engine::Bytes> EncryptBytes(Engine::ByteSpan input);
    static std::optional<Engine::Bytes> DecryptBytes(Engine::ByteSpan input);
    // Forgets the key taken by Init (tests change the settings).
    static void internal_Reset();
};

} // namespace Framework::Asset
