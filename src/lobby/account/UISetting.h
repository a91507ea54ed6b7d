#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// The settings panel of the lobby: music and sound switches, the player id and the app version,
// and the ways to the nickname panel and to the gift-code panel (not offered in a store-review
// build).
class UISetting : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Panel/UISetting";
    static constexpr const char* LanguagePanelPath = "Match3Submodule/Export/publicPanel/GameLanguagePanel";

    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Text> titleText;
    Engine::Handle<Engine::UI::Text> versionLabel;
    Engine::Handle<Engine::UI::Text> versionText;
    Engine::Handle<Engine::UI::Text> playIdLabel;
    Engine::Handle<Engine::UI::Text> playIdText;
    Engine::Handle<Engine::UI::Button> musicBtn;
    Engine::Handle<Engine::GameObject> musicOff;
    Engine::Handle<Engine::UI::Button> soundBtn;
    Engine::Handle<Engine::GameObject> soundOff;
    Engine::Handle<Engine::UI::Button> changeNameBtn;
    Engine::Handle<Engine::UI::Text> changeNameText;
    Engine::Handle<Engine::UI::Button> redeemBtn;

    void OnAwake() override;
    void OnResume() override;
    void SetData(const UIArgs& args) override;

    void OnMusic_Click();
    void OnSound_Click();
    void OnChangeName_Click();
    void OnRedeem_Click();
    void OnLanguageSelect();

    LV_FIELDS_DERIVED(UISetting, BaseUI, closeBtn, titleText, versionLabel, versionText, playIdLabel,
                      playIdText, musicBtn, musicOff, soundBtn, soundOff, changeNameBtn, changeNameText,
                      redeemBtn)

private:
    void Refresh();
    void OnClose_Click() { Close(false); }
};
