#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "src/assets/AssetBundleGroupInfo.h"
#include "src/assets/ProgressInfo.h"

namespace Framework::Asset {

enum class LoadingStatus { None = 0, Loading = 1, Pause = 2, Fail = 3 };

// The download controller of one bundle group: finds the group's missing or stale bundles, fetches
// them one after another from the asset server (each checked against its MD5 before it is written),
// pauses and resumes, and raises "AssetBundleGroupLoadSucess" with the group's name when the last one
// is in. A bundle that keeps failing is tried a bounded number of times with growing delays; then the
// group ends as Fail with its record's fail set.
class AssetBundleGroupLoadHelperItem : public Engine::Component {
public:
    // A new object under the asset bundle manager's, carrying a new controller.
    static AssetBundleGroupLoadHelperItem* Create(const std::string& groupName,
                                                  const AssetBundleGroupInfo& assetBundleGroupInfo);
    void Init(const std::string& groupName, const AssetBundleGroupInfo& assetBundleGroupInfo);

    // Starts the download; the record, or null when every bundle is already present and current.
    std::shared_ptr<ProgressInfo> Load(const std::string& assetUrl, bool quietDownLoad);
    bool IsLoaded();
    void IsLoaded(bool value) { _isLoaded = value; }
    void Pause() { loadingStatus = LoadingStatus::Pause; }
    void Resume() { Load(assetUrl, quietDownLoad); }
    static void Log(std::string_view text);

    std::string groupName;
    AssetBundleGroupInfo assetBundleGroupInfo;
    std::shared_ptr<ProgressInfo> progressInfo;
    std::string assetUrl;
    bool quietDownLoad = false;
    LoadingStatus loadingStatus = LoadingStatus::None;

private:
    Engine::Routine Download(std::vector<std::string> names);
    bool _isLoaded = false;
};

} // namespace Framework::Asset
