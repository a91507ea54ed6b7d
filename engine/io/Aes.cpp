/*
 * Encrypts and decrypts whole in-memory buffers with AES-CBC. Both public methods call Run, which
 * picks the cipher from the key length and takes OpenSSL through init, update and final in that
 * order, returning an empty optional when a checked step fails.
 */
#include "engine/io/Aes.h"

#include <cstdint>
#include <memory>

#include <openssl/evp.h>

namespace Engine {
namespace {

// Lets unique_ptr free the context on every early return in Run.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const EVP_CIPHER* CipherFor(size_t keySize) {
    switch (keySize) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

std::optional<Bytes> Run(bool encrypt, ByteSpan input, ByteSpan key, ByteSpan iv) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    // OpenSSL receives bare pointers and reads as many bytes as the cipher needs, so both sizes
    // must be checked before init.
    if (!cipher || iv.size() != Aes::BlockSize) return std::nullopt;
    // EVP_CipherUpdate takes an int length.
    if (input.size() > static_cast<size_t>(INT32_MAX) - Aes::BlockSize) return std::nullopt;

    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    EVP_CIPHER_CTX_set_padding(context.get(), 1);

    // The spare block holds the padding: 16 plain bytes encrypt to 32, and 5 to 16.
    Bytes output(input.size() + Aes::BlockSize);
    int written = 0, tail = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // Final writes the last block after what update produced; when decrypting, it also checks the
    // padding.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &tail) != 1) return std::nullopt;
    output.resize(static_cast<size_t>(written + tail));
    return output;
}

} // namespace

std::optional<Bytes> Aes::EncryptCbc(ByteSpan plain, ByteSpan key, ByteSpan iv) {
    return Run(true, plain, key, iv);
}

std::optional<Bytes> Aes::DecryptCbc(ByteSpan cipher, ByteSpan key, ByteSpan iv) {
    return Run(false, cipher, key, iv);
}

} // namespace Engine
