#pragma once
#include <functional>
#include <string>

// What the lobby's demonstration buttons ask of the test tools, which sit above the lobby: the tools
// fill this at start-up. While it is empty each button does its own plain form.
struct LobbyTestTools {
    // Opens the grand reward panel with one reward (the role list button shows a bomb).
    std::function<void(const std::string& rewardType, int rewardAmount)> ShowGrandRewardPanel;

    static LobbyTestTools& Get();
    // Back to no tools at all (tests).
    static void Reset();
};
