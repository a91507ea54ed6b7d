#pragma once
#include <functional>
#include <optional>
#include <string>

// What the start scene needs of the local model and the sign-in mediator. The program's wiring fills it from
// those subsystems; a scene test fills it with fakes. An empty member means the service is missing: the
// controller logs an error and stops the flow there rather than guess.
struct MetaServices {
    // Loads the local model (start-up step 15).
    std::function<void()> initLocal;
    std::function<bool()> isUserAgreePrivacy;
    std::function<bool()> isPreStoryCompleted;
    // The locally kept store-platform object id: none until the player has signed in once; an empty
    // text is a sign-in too (a guest).
    std::function<std::optional<std::string>()> userObjectId;
    std::function<void(std::function<void()> callback)> checkAndLogin;

    static MetaServices& Current();
};
