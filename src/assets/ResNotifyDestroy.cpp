#include "src/assets/ResNotifyDestroy.h"

#include "engine/core/GameObject.h"
#include "src/assets/ApplicationQuit.h"
#include "src/assets/AssetLog.h"

void ResNotifyDestroy::OnDestroy() {
    if (!activeNotify || _quit || Framework::Asset::ApplicationQuit::IsSet()) return;
    Framework::Asset::AssetLog::LogWarning("The res object should be detroyed by Res.Recyle:  " + Name());
}
