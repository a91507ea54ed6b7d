#pragma once

namespace Framework::Asset {

// How the caches release a bundle: parked copies kept until a release pass (None, Common), destroyed on
// every hand-back (Immediate), or the bundle kept open for the whole run (Persistent). Travels as a
// number in the version file.
enum class ReleaseMode : int { None = 0, Common = 1, Immediate = 2, Persistent = 3 };

} // namespace Framework::Asset
