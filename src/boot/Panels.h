#pragma once

// The resource paths of the panels the start-up and the scenes open.
struct StartupPanels {
    static constexpr const char* UserAgreement = "Prefab/GameUI/Panel/UIUserAgreementPanel";
    static constexpr const char* PreStory = "Prefab/GameUI/UILobby/UIPreStory";
    static constexpr const char* Login = "Prefab/GameUI/UILobby/UILogin";
    static constexpr const char* NetworkError = "Prefab/GameUI/Panel/UINetworkErrorPanel";
    static constexpr const char* Lobby = "Prefab/GameUI/UILobby/UILobby";
    static constexpr const char* Test = "Prefab/UI/UITest";
};
