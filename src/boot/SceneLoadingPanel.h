#pragma once
#include "src/app/SceneLoadManager.h"

// Opens the scene-loading panel for a switch and hands the switch its picture choice and fades.
// Without the panel (or with a panel that has no fades) the switch waits the fades' times itself.
SceneLoadManager::LoadingPanel OpenSceneLoadingPanel();
