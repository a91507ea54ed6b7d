#pragma once
#include <functional>
#include <optional>
#include <string>

class BaseUI;

// What the scene controllers need of the local model, the sign-in and story mediators, the tutorial
// steps and the lobby. The program's wiring fills it from those subsystems; a scene test fills it
// with fakes. An empty member means the service is missing: the controller logs an error and stops
// the flow there rather than guess.
struct MetaServices {
    // Loads the local model (start-up step 15).
    std::function<void()> initLocal;
    std::function<bool()> isUserAgreePrivacy;
    std::function<bool()> isPreStoryCompleted;
    // The locally kept store-platform object id: none until the player has signed in once; an empty
    // text is a sign-in too (a guest).
    std::function<std::optional<std::string>()> userObjectId;
    std::function<void(std::function<void()> callback)> checkAndLogin;

    std::function<bool(int step)> tutorialNotCompleted;
    // The story the tutorial step plays (its guide record's EventTargetId).
    std::function<std::string(int step)> tutorialStoryId;
    std::function<void(int step)> completeTutorialStep;
    std::function<void(const std::string& storyId, std::function<void()> onStoryEnd)> startStory;
    // Called with the opened lobby panel; refreshes its task display when it is the lobby.
    std::function<void(BaseUI* panel)> lobbyEnterScene;

    static MetaServices& Current();
};
