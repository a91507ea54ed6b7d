/*
 * Encrypts and decrypts with AES-128 in ECB mode through OpenSSL. The text methods wrap the byte
 * methods in Base64, and both directions meet in Transform, which loads the key through Init on
 * first use. The key is shared by all calls and stays until Init runs again or internal_Reset
 * clears it.
 */
#include "src/assets/EncryptDecrypt.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "src/assets/AssetBundleConfig.h"

namespace Framework::Asset {
namespace {

std::optional<std::string>& Key() {
    static std::optional<std::string> key;
    return key;
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::optional<Engine::Bytes> Transform(Engine::ByteSpan input, bool encrypt) {
    if (!Key() && !EncryptDecrypt::Init()) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    const auto* key = reinterpret_cast<const unsigned char*>(Key()->data());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Leaves room for the padding, which OpenSSL adds by default: 20 bytes of input encrypt to 32,
    // of which the update writes 16 and the final call 16.
    Engine::Bytes out(input.size() + 16);
    int written = 0;
    int tail = 0;
    // When decrypting, the final call fails if the input does not end in a full, correctly padded
    // block.
    if (EVP_CipherUpdate(context.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) !=
            1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

} // namespace

bool EncryptDecrypt::Init() {
    const std::string& key = AssetBundleConfig::Inst().EncryptKey;
    // AES-128 takes exactly 16 key bytes. A wrong length also drops an earlier key, so Transform
    // tries Init again on its next call instead of using the old one.
    if (key.size() != 16) {
        Engine::Log::Error("EncryptDecrypt: the EncryptKey setting must be 16 characters");
        Key().reset();
        return false;
    }
    Key() = key;
    return true;
}

std::optional<std::string> EncryptDecrypt::Encrypt(const std::string& input) {
    if (input.empty()) return std::nullopt;
    auto bytes = EncryptBytes(Engine::AsBytes(input));
    if (!bytes) return std::nullopt;
    return Engine::Base64::Encode(*bytes);
}

std::optional<std::string> EncryptDecrypt::Decrypt(const std::string& input) {
    if (input.empty()) return std::nullopt;
    auto cipher = Engine::Base64::Decode(input);
    if (!cipher) return std::nullopt;
    auto plain = DecryptBytes(*cipher);
    if (!plain) return std::nullopt;
    return Engine::ToText(*plain);
}

std::optional<Engine::Bytes> EncryptDecrypt::EncryptBytes(Engine::ByteSpan input) {
    return Transform(input, true);
}
std::optional<Engine::Bytes> EncryptDecrypt::DecryptBytes(Engine::ByteSpan input) {
    return Transform(input, false);
}

void EncryptDecrypt::internal_Reset() {
    Key().reset();
}

} // namespace Framework::Asset
