/*
 * Holds one shared set of callbacks that panels reach through static Run functions. Each Run
 * function looks up its hook through Get at the moment of the call, so a hook replaced later takes
 * effect at once. What happens on an empty hook depends on the function: most log a warning,
 * quitting falls back to the engine, and the story line comes back empty.
 */
#include "src/lobby/StartupPanelHooks.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

void Missing(const char* name) {
    Engine::Log::Warning(std::string("StartupPanelHooks: no ") + name + " hook, step skipped");
}

} // namespace

// Built on the first call, so it can be used whatever the order in which other statics are set up.
StartupPanelHooks& StartupPanelHooks::Get() {
    static StartupPanelHooks hooks;
    return hooks;
}

// Assigns over the same object: references from Get stay valid, and PrivacyUrl returns to its
// default too.
void StartupPanelHooks::Reset() {
    Get() = StartupPanelHooks{};
}

void StartupPanelHooks::RunUserAgreePrivacy() {
    if (auto& f = Get().UserAgreePrivacy) return f();
    Missing("UserAgreePrivacy");
}

void StartupPanelHooks::RunCompletePreStory() {
    if (auto& f = Get().CompletePreStory) return f();
    Missing("CompletePreStory");
}

void StartupPanelHooks::RunStartLoginTapTap(Callback done) {
    if (auto& f = Get().StartLoginTapTap) return f(std::move(done));
    Missing("StartLoginTapTap");
}

void StartupPanelHooks::RunStartGuestLogin(Callback done) {
    if (auto& f = Get().StartGuestLogin) return f(std::move(done));
    Missing("StartGuestLogin");
}

void StartupPanelHooks::RunLoadScene(const std::string& scene) {
    if (auto& f = Get().LoadScene) return f(scene);
    Missing("LoadScene");
}

void StartupPanelHooks::RunApplicationQuit() {
    if (auto& f = Get().ApplicationQuit) return f();
    // Without the game's own quit path the engine's still ends the run.
    if (Engine::Runtime* rt = Engine::Runtime::Current()) rt->RequestQuit();
}

void StartupPanelHooks::RunOpenUrl(const std::string& url) {
    if (auto& f = Get().OpenUrl) return f(url);
    Missing("OpenUrl");
}

void StartupPanelHooks::RunStartLevel(int level) {
    if (auto& f = Get().StartLevel) return f(level);
    Missing("StartLevel");
}

// Logs nothing when the hook is empty, since an empty line is an answer the caller can show
// around.
StartupPanelHooks::StoryLine StartupPanelHooks::RunStoryFirstLine(const std::any& story) {
    if (auto& f = Get().StoryFirstLine) return f(story);
    return {};
}
