/*
 * Fills buffers from OpenSSL's secure generator, in pieces because its length argument is an int,
 * and gives up at the first failure.
 */
#include "engine/io/SecureRandom.h"

#include <algorithm>
#include <climits>

#include <openssl/rand.h>

#include "engine/core/Log.h"

namespace Engine {

bool SecureRandom::Fill(std::span<std::uint8_t> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
        const size_t n = std::min<size_t>(buffer.size() - done, INT_MAX);
        if (RAND_bytes(buffer.data() + done, static_cast<int>(n)) != 1) {
            Log::Error("The secure random generator failed");
            return false;
        }
        done += n;
    }
    return true;
}

Bytes SecureRandom::Generate(size_t count) {
    Bytes bytes(count);
    // A count of 0 also gives an empty result, so emptiness means failure only for a positive
    // count.
    if (!Fill(bytes)) return {};
    return bytes;
}

} // namespace Engine
