#pragma once
#include <cstdint>
#include <string_view>

namespace Engine {

// Hash of member names for the JSON object index (SipHash-1-3 under a key drawn once per process).
// The library's string hash has collisions that can be made without knowing anything about the
// process, so a forged document full of them would turn the index back into a linear search; under
// a secret key they cannot be aimed. Nothing depends on the values beyond one run.
std::uint64_t KeyedHash(std::string_view text) noexcept;

} // namespace Engine
