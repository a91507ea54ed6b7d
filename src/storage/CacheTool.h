#pragma once

// The debug tools' game-data reset flag, kept as the integer preference "_resetDataWhenStart".
class CacheTool {
public:
    static constexpr const char* kResetWhenStartKey = "_resetDataWhenStart";

    // True when the stored integer is above 0 (a missing key reads 0).
    static bool ResetWhenStart();
    static void ResetWhenStart(bool value);
};
