/*
 * Registers the test scene's two components for use in templates and starts its music on entry.
 */
#include "src/debug/ShootScene.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(ShootScene)
LV_REGISTER_COMPONENT(Ball)

void ShootScene::Start() {
    Engine::Log::Info(EnterText);
    SoundPlay::PlayMusic(Music);
}
