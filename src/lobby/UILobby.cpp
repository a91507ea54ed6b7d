#include "src/lobby/UILobby.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelText.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(UILobby)

void UILobby::OnAwake() {
    Engine::Log::Info("UILobby OnAwake");
    PanelText::Localise(gameObject());
    if (!startBtn) {
        if (Engine::GameObject* go = gameObject()->FindChild("StartButton"))
            startBtn = go->GetComponent<StartButton>();
    }
}

void UILobby::OnStart() {
    Engine::Log::Info("UILobby OnStart");
}

void UILobby::OnResume() {
    if (auto* b = startBtn.Get()) b->RenderUI();
    SoundPlay::PlayMusic(Music, true);
}

void UILobby::OnPause() {
    Engine::Log::Info("UILobby OnPause");
}

void UILobby::OnClose() {
    Engine::Log::Info("UILobby OnClose");
}

void UILobby::EnterScene() {
    RefreshAllTask();
}

void UILobby::RefreshAllTask() {
    Engine::Log::Info("UILobby RefreshTask");
}
