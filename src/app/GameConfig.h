#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/app/LaunchOptions.h"
#include "engine/core/Vector.h"
#include "engine/io/Serializable.h"

// The build's settings record: which backend to talk to, the debug and network switches, the build
// number and a few test switches. Loaded once from the built-in resource "Settings/GameConfig"; a
// write at run time changes only the loaded copy.
class GameConfig {
public:
    enum class ServerType { Qa = 1, Local = 2, Prod = 3 };

    static constexpr const char* ConfigurationControllerPath = "Settings/GameConfig";
    static constexpr const char* ServerTypeKey = "ServerTypeKey";
    static constexpr const char* TargetPlatformName = "android";
    static constexpr float defaultCamSize_const = 30.0f;
    static constexpr const char* defaultCameraSizeKey = "defaultCameraSizeKey";
    static constexpr float aimCamSize_const = 10.0f;
    static constexpr const char* aimCameraSizeKey = "aimCameraSizeKey";

    // The loaded settings; loads them on first use. Throws std::runtime_error when the built-in
    // resource is missing or unreadable (the build must carry it).
    static GameConfig& Inst();
    // The same without throwing: empty when the settings cannot be loaded.
    static GameConfig* TryInst();
    // Reads a settings file; empty (with an error logged) when it is missing or not JSON. Members
    // of the wrong type keep their defaults and are reported as warnings.
    static std::unique_ptr<GameConfig> Load(const std::string& path);
    // Where the built-in resource lies: the built-in folder + "Settings/GameConfig.json".
    static std::string ResourceFile();
    // Takes "--server URL" as the backend address for every server kind (tests, local runs).
    void ApplyLaunchOptions(const Engine::LaunchOptions& options);

    // The configured server kind as int: the integer preference "ServerTypeKey" when it is set,
    // otherwise _serverType.
    int serverType() const;
    void SetServerType(ServerType type);
    // The base address of the configured backend, always ending with "/".
    static std::string ServerUrl();

    // Tablet layouts: a screen narrower than 3:2 in landscape.
    static bool IsIpad();
    static bool IsIpad(float screenWidth, float screenHeight);
    static Engine::Vector3 GetImageScale(float width);
    // Overrides where IsIpad() reads the screen size (tests); by default the engine's screen.
    static void SetScreenSizeSource(std::function<Engine::Vector2()> source);

    static float defaultCameraSize();
    static void SetDefaultCameraSize(float size);
    static float aimCameraSize();
    static void SetAimCameraSize(float size);

    // Test and start-up side: install settings, or forget them so the next Inst() loads again.
    static void internal_SetInstance(std::unique_ptr<GameConfig> config);
    static void internal_Reset();

    std::string GameName = "Lantervale";
    std::string AppVersion;
    bool PatchBuild = false;
    bool RefreshAb = false;
    ServerType _serverType = ServerType::Qa;
    bool UseTapTap = false;
    std::string ProdServer = "https://backend.lantervale.example/brisel/";
    std::string QaServer = "https://backend.lantervale.example/briselqa/";
    std::string LocalServer = "http://127.0.0.1:18088/";
    bool DebugEnable = false;
    bool NetEnable = true;
    bool UseDebugLevel = false;
    bool RewardSucess = false;
    int BuildNumber = 0;
    bool HideGuide = false;
    bool autoPilot = false;
    bool giveContinueWinBonus = true;
    // The game's registration at the store platform (the desktop stand-in's own values in the shipped
    // settings); the LANTERVALE_STORE_* environment variables override them.
    std::string StoreClientId;
    std::string StoreClientToken;
    std::string StoreServiceUrl;

    // The address given with "--server", empty when none was.
    std::string ServerOverride;

private:
    LV_SERIALIZABLE_FRIEND(GameConfig, GameName, AppVersion, PatchBuild, RefreshAb, _serverType, UseTapTap,
                           ProdServer, QaServer, LocalServer, DebugEnable, NetEnable, UseDebugLevel,
                           RewardSucess, BuildNumber, HideGuide, autoPilot, giveContinueWinBonus,
                           StoreClientId, StoreClientToken, StoreServiceUrl)

    inline static float _defaultCameraSize = 0;
    inline static float _aimCameraSize = 0;
};
