#pragma once

namespace Net {

// The engine's name of the platform the game runs on, as the gateway header reports it. Only the
// phone builds take the Android and Apple branches of the sign-in and play-time code; the desktop
// build takes the branch of every other platform.
class RuntimePlatform {
public:
    static constexpr const char* Name() {
#if defined(__ANDROID__)
        return "Android";
#elif defined(__APPLE__)
        return "IPhonePlayer";
#elif defined(_WIN32)
        return "WindowsPlayer";
#else
        return "LinuxPlayer";
#endif
    }
    static constexpr bool IsAndroid() {
#if defined(__ANDROID__)
        return true;
#else
        return false;
#endif
    }
};

} // namespace Net
