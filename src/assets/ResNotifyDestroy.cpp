/*
 * Logs a warning naming the destroyed object, unless activeNotify is off or either quit flag, its
 * own or the program-wide one, is set.
 */
#include "src/assets/ResNotifyDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/DebugUtil.h"
#include "src/assets/ApplicationQuit.h"

void ResNotifyDestroy::OnDestroy() {
    if (!activeNotify || _quit || Framework::Asset::ApplicationQuit::IsSet()) return;
    DebugUtil::LogWarning("The res object should be detroyed by Res.Recyle:  " + Name());
}

LV_REGISTER_COMPONENT(ResNotifyDestroy)
