/*
 * Loads the game settings from a built-in JSON file on first use and answers questions about
 * server address, screen shape and camera sizes. TryInst() loads, applies the launch options and
 * remembers a failure; Inst() turns that failure into an exception. The server address comes from
 * the override if set, otherwise from the server type, where a stored preference goes before the
 * loaded field. Camera sizes are cached after the first read, and their setters update both cache
 * and preferences.
 */
#include "src/app/GameConfig.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Serializer.h"

// The screen size comes from the render layer where it exists.
#include "engine/render/Screen.h"

namespace {

struct Shared {
    std::unique_ptr<GameConfig> instance;
    bool loadFailed = false;
    std::function<Engine::Vector2()> screenSize;
};

Shared& State() {
    static Shared shared;
    return shared;
}

std::string WithSlash(std::string url) {
    // An address ends in exactly the slash it had or gains one: "host" and "host/" both give
    // "host/", and an empty text gives "/".
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}

bool IsHttpUrl(const std::string& url) {
    auto startsWith = [&](const char* p) {
        // The text must be longer than the prefix, so a bare scheme is refused. The match is
        // case-sensitive.
        return url.rfind(p, 0) == 0 && url.size() > std::char_traits<char>::length(p);
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // Refuses spaces, control characters and DEL. The unsigned type matters: as negative signed
    // values, bytes above 0x7f would fall under the first test.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace

std::string GameConfig::ResourceFile() {
    return Engine::Paths::Join(Engine::Paths::BuiltinFolder(),
                               std::string(ConfigurationControllerPath) + ".json");
}

// Only a file that cannot be read or parsed gives null. Members that do not convert keep their
// defaults and are reported as a warning.
std::unique_ptr<GameConfig> GameConfig::Load(const std::string& path) {
    Engine::JsonParseResult parsed = Engine::ReadJsonFile(path);
    if (!parsed) {
        Engine::Log::Error("GameConfig: cannot read " + path + ": " + parsed.Error);
        return nullptr;
    }
    auto config = std::make_unique<GameConfig>();
    Engine::SerialResult result =
        Engine::Serializer::FromJson(parsed.Value, *config, Engine::NameMode::Verbatim);
    if (!result)
        Engine::Log::Warning("GameConfig: members left at their defaults in " + path + ":\n" +
                             result.Describe());
    return config;
}

GameConfig* GameConfig::TryInst() {
    Shared& s = State();
    if (s.instance || s.loadFailed) return s.instance.get();
    s.instance = Load(ResourceFile());
    if (!s.instance) {
        // Reported once; every later read answers empty without touching the disk again.
        s.loadFailed = true;
        return nullptr;
    }
    // Applied only to a config loaded here; one given to internal_SetInstance() does not pass
    // through this step.
    s.instance->ApplyLaunchOptions(Engine::Application::Options());
    return s.instance.get();
}

GameConfig& GameConfig::Inst() {
    if (GameConfig* config = TryInst()) return *config;
    throw std::runtime_error(std::string("GameConfig: the built-in resource \"") +
                             ConfigurationControllerPath + "\" is missing");
}

void GameConfig::ApplyLaunchOptions(const Engine::LaunchOptions& options) {
    auto server = options.Get("server");
    if (!server) return;
    if (!IsHttpUrl(*server)) {
        Engine::Log::Error("--server must be an http:// or https:// address; ignoring '" + *server + "'");
        return;
    }
    ServerOverride = *server;
}

// Clearing the failure flag lets a null argument lead to a fresh load on the next read.
void GameConfig::internal_SetInstance(std::unique_ptr<GameConfig> config) {
    State().instance = std::move(config);
    State().loadFailed = false;
}

void GameConfig::internal_Reset() {
    internal_SetInstance(nullptr);
    // Zero marks the sizes as not yet read, so the next getter goes back to the preferences. The
    // screen size source is left in place.
    _defaultCameraSize = 0;
    _aimCameraSize = 0;
}

int GameConfig::serverType() const {
    const Engine::Json& prefs = Engine::PlayerPrefs::Store().Document();
    auto it = prefs.find(ServerTypeKey);
    // Only an integer counts as a stored choice; a missing key or another JSON type falls back to
    // the loaded field.
    if (it != prefs.end() && it->is_number_integer()) return it->get<int>();
    return static_cast<int>(_serverType);
}

void GameConfig::SetServerType(ServerType type) {
    // The preference has to be written, because serverType() reads it before the field.
    Engine::PlayerPrefs::SetInt(ServerTypeKey, static_cast<int>(type));
    _serverType = type;
}

std::string GameConfig::ServerUrl() {
    const GameConfig& config = Inst();
    if (!config.ServerOverride.empty()) return WithSlash(config.ServerOverride);
    switch (config.serverType()) {
    case static_cast<int>(ServerType::Local):
        return WithSlash(config.LocalServer);
    case static_cast<int>(ServerType::Qa):
        return WithSlash(config.QaServer);
    // Any number other than Local or Qa, including an unknown one from the preferences, selects
    // ProdServer.
    default:
        return WithSlash(config.ProdServer);
    }
}

void GameConfig::SetScreenSizeSource(std::function<Engine::Vector2()> source) {
    // An empty function brings back the engine's own screen size.
    State().screenSize = std::move(source);
}

namespace {
Engine::Vector2 ScreenSize() {
    if (const auto& source = State().screenSize) return source();
    return Engine::Screen::Size();
}
} // namespace

bool GameConfig::IsIpad() {
    const Engine::Vector2 size = ScreenSize();
    return IsIpad(size.x, size.y);
}

bool GameConfig::IsIpad(float screenWidth, float screenHeight) {
    // Width over height: 2048 by 1536 gives 1.33 and true, 1920 by 1080 gives 1.78 and false, and
    // exactly 1.5 is false.
    return static_cast<double>(screenWidth) / static_cast<double>(screenHeight) < 1.5;
}

Engine::Vector3 GameConfig::GetImageScale(float width) {
    if (!IsIpad()) return {1, 1, 1};
    // Stretches an image of the given width to the screen width: 1024 on a 2048 wide screen gives
    // 2 in x and y. The width must not be zero.
    const float s = ScreenSize().x / width;
    return {s, s, 1};
}

float GameConfig::defaultCameraSize() {
    // Zero or less means not read yet, so a stored size of that kind is never cached and is
    // fetched again on each call.
    if (_defaultCameraSize <= 0)
        _defaultCameraSize = Engine::PlayerPrefs::GetFloat(defaultCameraSizeKey, defaultCamSize_const);
    return _defaultCameraSize;
}

void GameConfig::SetDefaultCameraSize(float size) {
    _defaultCameraSize = size;
    Engine::PlayerPrefs::SetFloat(defaultCameraSizeKey, size);
}

float GameConfig::aimCameraSize() {
    // Works like the default size, with its own key and fallback.
    if (_aimCameraSize <= 0)
        _aimCameraSize = Engine::PlayerPrefs::GetFloat(aimCameraSizeKey, aimCamSize_const);
    return _aimCameraSize;
}

void GameConfig::SetAimCameraSize(float size) {
    _aimCameraSize = size;
    Engine::PlayerPrefs::SetFloat(aimCameraSizeKey, size);
}
