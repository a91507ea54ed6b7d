/*
 * Computes MD5 digests through OpenSSL's EVP calls, for a block of bytes, a file or a stream of
 * pieces. Each route starts a context, feeds it and finishes it into a 16-byte digest, which ToHex
 * turns into text. The first two own their context through a smart pointer, while a stream keeps
 * one context and restarts it after each result.
 */
#include "engine/io/Md5.h"

#include <fstream>
#include <memory>

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

Context Begin() {
    Context context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return nullptr;
    return context;
}

bool Finish(EVP_MD_CTX* context, Md5::Digest& digest) {
    unsigned int size = 0;
    return EVP_DigestFinal_ex(context, digest.data(), &size) == 1 && size == digest.size();
}

} // namespace

Md5::Digest Md5::Of(ByteSpan bytes) {
    Digest digest{};
    Context context = Begin();
    if (!context || EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        !Finish(context.get(), digest))
        Log::Error("MD5 is not available from the crypto library");
    return digest;
}

std::string Md5::Hex(ByteSpan bytes) {
    Digest digest = Of(bytes);
    return ToHex(digest);
}

std::optional<std::string> Md5::HexOfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("MD5: cannot open " + path.string());
        return std::nullopt;
    }
    Context context = Begin();
    if (!context) {
        Log::Error("MD5 is not available from the crypto library");
        return std::nullopt;
    }
    std::vector<char> buffer(256 * 1024);
    // The last, short read puts the stream in a failed state but still delivers bytes, so gcount
    // is tested too: a 300 KiB file arrives as 262144 bytes and then 45056.
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(in.gcount()));
    }
    Digest digest{};
    // Reaching the end of the file also sets the fail bit, so only bad() tells a real read error
    // apart.
    if (in.bad() || !Finish(context.get(), digest)) {
        Log::Error("MD5: read failed for " + path.string());
        return std::nullopt;
    }
    return ToHex(digest);
}

Md5::Stream::Stream() {
    Reset();
}

Md5::Stream::~Stream() {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_context));
}

void Md5::Stream::Reset() {
    // The context is allocated once and reused; a failed allocation is tried again at the next
    // Reset.
    if (!m_context) m_context = EVP_MD_CTX_new();
    m_failed = !m_context || EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(m_context), EVP_md5(), nullptr) != 1;
    m_bytes = 0;
}

void Md5::Stream::Update(const void* data, size_t size) {
    // After a failure, pieces are ignored until Reset, so Hex answers empty instead of a digest
    // with a gap in it.
    if (m_failed || size == 0) return;
    if (EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_context), data, size) != 1) m_failed = true;
    m_bytes += size;
}

std::string Md5::Stream::Hex() {
    Digest digest{};
    const bool ok = !m_failed && Finish(static_cast<EVP_MD_CTX*>(m_context), digest);
    // A finished context takes no more data until it is initialised again. This also zeroes the
    // byte count, so Bytes must be read before Hex.
    Reset();
    return ok ? ToHex(digest) : std::string();
}

} // namespace Engine
