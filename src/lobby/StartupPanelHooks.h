#pragma once
#include <any>
#include <functional>
#include <string>

// What the start-up, lobby and story panels ask of the sign-in flow, the local record, the scene
// loader and the application. The panels sit beside that logic, not above it, so the start-up wiring
// fills these once; tests fill them with recorders. An empty hook is logged as a warning and skipped,
// and a login whose hook is empty never calls its completion.
struct StartupPanelHooks {
    using Callback = std::function<void()>;

    // The local record: the player agreed to the user agreement / saw the pre-story.
    std::function<void()> UserAgreePrivacy;
    std::function<void()> CompletePreStory;
    // Store-platform and guest sign-in; the callback runs once signed in.
    std::function<void(Callback)> StartLoginTapTap;
    std::function<void(Callback)> StartGuestLogin;
    // Scene switch by scene name ("HomeScene", "StartScene").
    std::function<void(const std::string&)> LoadScene;
    // Leaving the game for good (the agreement declined).
    std::function<void()> ApplicationQuit;
    // The system browser, with an address.
    std::function<void(const std::string&)> OpenUrl;
    // The lobby's start button: play this level.
    std::function<void(int)> StartLevel;

    // The first line of the story the story panel was opened with ([0] of its arguments): the
    // speaker's name and the text. Empty: the panel shows its own opening line.
    struct StoryLine {
        std::string speaker, text;
    };
    std::function<StoryLine(const std::any& story)> StoryFirstLine;

    // The privacy agreement's web page (a build setting).
    std::string PrivacyUrl = "https://lantervale.example/privacy";

    static StartupPanelHooks& Get();
    // Back to no hooks at all (tests).
    static void Reset();

    // Each runs its hook, or logs that it is missing.
    static void RunUserAgreePrivacy();
    static void RunCompletePreStory();
    static void RunStartLoginTapTap(Callback done);
    static void RunStartGuestLogin(Callback done);
    static void RunLoadScene(const std::string& scene);
    static void RunApplicationQuit();
    static void RunOpenUrl(const std::string& url);
    static void RunStartLevel(int level);
    static StoryLine RunStoryFirstLine(const std::any& story);
};
