#pragma once

namespace Framework::Storage {

// The warnings a container writes in every build before it deletes entries or rearranges itself.
inline constexpr const char* kWarningDelete =
    "You are deleting some of the contents of the storage, please double check if you really want to do this";
inline constexpr const char* kWarningStructure =
    "You are changing some structures of the storage, please double check if you really want to do this";

} // namespace Framework::Storage
