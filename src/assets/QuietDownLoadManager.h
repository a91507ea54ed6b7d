#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/app/D_MonoSingleton.h"
#include "src/app/DeviceHelper.h"
#include "src/assets/AssetBundleGroupLoadHelperItem.h"

namespace Framework::Asset {

// The background loader of bundle groups: walks a list of groups that must be loaded, then a list of
// groups to preload, one group at a time through the groups' download controllers, and pauses while
// only a carrier data network is there (unless allowed). Nothing in the game switches it on.
class QuietDownLoadManager : public D_MonoSingleton<QuietDownLoadManager> {
public:
    enum class LoadingStatus { Unknown = 0, Loading = 1, Pause = 2, Finish = 3 };
    using NetworkStatus = DeviceHelper::NetworkStatus;

    struct QuietDownLoadInfo {
        int totalMustLoad = 0;
        int curMustLoadIndex = 0;
        int totalPreLoad = 0;
        int curPreLoadIndex = 0;
        NetworkStatus networkStatus = NetworkStatus::Unknown;
        LoadingStatus loadingStatus = LoadingStatus::Unknown;

        int totalCount() const {
            return totalMustLoad > 0 ? totalMustLoad : totalPreLoad > 0 ? totalPreLoad : -1;
        }
        int curLoadIndex() const {
            return totalMustLoad > 0 ? curMustLoadIndex + 1 : totalPreLoad > 0 ? curPreLoadIndex + 1 : -1;
        }
    };

    bool canLoadWithCellular = false;
    QuietDownLoadInfo quietDownLoadInfo;

    void SetQuietLoad();
    void QuietLoad();
    void OnAssetBundleLoadSucess(std::string groupName);
    bool canEnterGame() const { return _mustLoadGroupNames.empty(); }
    void Pause();
    void Resume();
    void StartQuietLoad() {}
    void RefreshQuietLoad() {}
    // The progress of the current group's download; 0 without one.
    float cruProgress() const;

    // Switches the pause, resume and network check on (nothing in the game does).
    void internal_SetInitQuietLoad(bool on) { _initQuietLoad = on; }
    void internal_SetLists(std::vector<std::string> must, std::vector<std::string> pre);
    AssetBundleGroupLoadHelperItem* curAssetBundleGroupLoadHelper() const { return _current.Get(); }

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static NetworkStatus CurrentNetwork();

    bool _initQuietLoad = false;
    bool _finishLoad = false;
    bool _finishMustLoad = false;
    bool _finishPreLoad = false;
    std::vector<std::string> _mustLoadGroupNames;
    std::vector<std::string> _preLoadGroupNames;
    Engine::Handle<AssetBundleGroupLoadHelperItem> _current;
    int f = 0;
};

} // namespace Framework::Asset
