/*
 * Loads bundle groups in the background, one after another, from a must list and a pre list.
 * QuietLoad starts the next group; when the group-loaded event arrives, the handler takes the name
 * off its lists and calls QuietLoad again, which keeps the chain going until both lists are empty.
 * Update polls the network and pauses or resumes the chain, with _current marking the group in
 * progress.
 */
#include "src/assets/QuietDownLoadManager.h"

#include <algorithm>

#include "src/app/DebugUtil.h"
#include "src/app/EventDispatcher.h"
#include "src/assets/AssetBundleConfig.h"
#include "src/assets/AssetBundleManager.h"

namespace Framework::Asset {
namespace {

constexpr const char* kGroupLoaded = "AssetBundleGroupLoadSucess";
constexpr int kFramesBetweenChecks = 180;

// Takes out the first match and tells whether there was one, so that the caller counts only names
// that were listed.
bool Remove(std::vector<std::string>& list, const std::string& name) {
    auto it = std::find(list.begin(), list.end(), name);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

} // namespace

void QuietDownLoadManager::OnAwake() {
    EventUtil::EventDispatcher::AddEventListener(kGroupLoaded, this,
                                                 &QuietDownLoadManager::OnAssetBundleLoadSucess);
}

void QuietDownLoadManager::OnDestroy() {
    // Must name the same event, object and method as OnAwake for the listener to be found.
    EventUtil::EventDispatcher::RemoveEventListener(kGroupLoaded, this,
                                                    &QuietDownLoadManager::OnAssetBundleLoadSucess);
    D_MonoSingleton<QuietDownLoadManager>::OnDestroy();
}

QuietDownLoadManager::NetworkStatus QuietDownLoadManager::CurrentNetwork() {
    return DeviceHelper::GetNetworkStatus();
}

void QuietDownLoadManager::SetQuietLoad() {
    AssetBundleManager* manager = AssetBundleManager::Inst();
    _preLoadGroupNames = manager ? manager->GetMustGroups() : std::vector<std::string>{};
    _mustLoadGroupNames.clear();
    quietDownLoadInfo.totalMustLoad = static_cast<int>(_mustLoadGroupNames.size());
    quietDownLoadInfo.totalPreLoad = static_cast<int>(_preLoadGroupNames.size());
    quietDownLoadInfo.networkStatus = CurrentNetwork();
    for (const std::string& name : _preLoadGroupNames)
        DebugUtil::Log("----QuietDownLoadManager ,_preLoadGroupNames:" + name);
}

void QuietDownLoadManager::internal_SetLists(std::vector<std::string> must, std::vector<std::string> pre) {
    _mustLoadGroupNames = std::move(must);
    _preLoadGroupNames = std::move(pre);
    // The totals are taken while the lists are full, because the lists shrink as groups finish.
    quietDownLoadInfo.totalMustLoad = static_cast<int>(_mustLoadGroupNames.size());
    quietDownLoadInfo.totalPreLoad = static_cast<int>(_preLoadGroupNames.size());
}

void QuietDownLoadManager::QuietLoad() {
    quietDownLoadInfo.loadingStatus = LoadingStatus::Loading;
    // The flag lets this event fire once, though QuietLoad runs again after every group. A list
    // that is empty from the start counts as finished on the first call.
    if (!_finishMustLoad && _mustLoadGroupNames.empty()) {
        _finishMustLoad = true;
        EventUtil::EventDispatcher::TriggerEvent("QuietLoadMustSucess");
    }
    if (!_finishPreLoad && _preLoadGroupNames.empty()) {
        _finishPreLoad = true;
        EventUtil::EventDispatcher::TriggerEvent("QuietLoadPreSucess");
    }
    if (_mustLoadGroupNames.empty() && _preLoadGroupNames.empty()) {
        // Keeps Update from resuming when there is nothing left to load.
        _finishLoad = true;
        quietDownLoadInfo.loadingStatus = LoadingStatus::Finish;
        EventUtil::EventDispatcher::TriggerEvent("QuietLoadAllSucess");
    }
    AssetBundleManager* manager = AssetBundleManager::Inst();
    if (!manager) return;
    std::string next;
    // The must list is searched first. With must {A} and pre {B, C}, A is taken; if A is already
    // loaded, B is.
    for (const auto* list : {&_mustLoadGroupNames, &_preLoadGroupNames}) {
        for (const std::string& name : *list)
            if (!manager->IsBundleGroupLoaded(name)) {
                next = name;
                break;
            }
        // The inner break leaves only the inner loop; without this one, a name from the pre list
        // would replace the choice from the must list.
        if (!next.empty()) break;
    }
    if (next.empty()) return;
    DebugUtil::Log("QuietDownLoadManager : start load " + next);
    manager->LoadBundleGroup(next, true);
    _current = manager->GetAssetBundleGroupLoadHelperItem(next);
}

// The names are removed before QuietLoad runs, so a list that becomes empty here fires its event
// in the same call.
void QuietDownLoadManager::OnAssetBundleLoadSucess(std::string groupName) {
    if (Remove(_mustLoadGroupNames, groupName)) ++quietDownLoadInfo.curMustLoadIndex;
    if (Remove(_preLoadGroupNames, groupName)) ++quietDownLoadInfo.curPreLoadIndex;
    _current.Reset();
    QuietLoad();
}

void QuietDownLoadManager::Pause() {
    AssetBundleGroupLoadHelperItem* current = _current.Get();
    if (!_initQuietLoad || !current) return;
    current->Pause();
    // Must be cleared, since Resume does nothing while a current item is set.
    _current.Reset();
    quietDownLoadInfo.loadingStatus = LoadingStatus::Pause;
    EventUtil::EventDispatcher::TriggerEvent("QuietLoadStatusChanged");
}

void QuietDownLoadManager::Resume() {
    if (!_initQuietLoad || _current.Get()) return;
    // Nothing remembers the paused group; it is found again as the first listed group that is not
    // loaded yet.
    QuietLoad();
    EventUtil::EventDispatcher::TriggerEvent("QuietLoadStatusChanged");
}

float QuietDownLoadManager::cruProgress() const {
    AssetBundleGroupLoadHelperItem* current = _current.Get();
    return current && current->progressInfo ? current->progressInfo->progress() : 0.0f;
}

void QuietDownLoadManager::Update() {
    // The increment stands first so that it counts every frame. The first 180 calls return here
    // and the 181st goes on to check the network.
    if (++f <= kFramesBetweenChecks || !_initQuietLoad || !AssetBundleConfig::Inst().UseAssetBundle) return;
    f = 0;
    const NetworkStatus network = CurrentNetwork();
    if (_current.Get() && !canLoadWithCellular && network == NetworkStatus::Cellular) {
        Pause();
        quietDownLoadInfo.networkStatus = NetworkStatus::Cellular;
    } else if (!_finishLoad && !_current.Get() && network == NetworkStatus::Wifi) {
        Resume();
        quietDownLoadInfo.networkStatus = NetworkStatus::Wifi;
    } else if (network == NetworkStatus::NoNetwork) {
        quietDownLoadInfo.networkStatus = NetworkStatus::NoNetwork;
    }
}

} // namespace Framework::Asset
