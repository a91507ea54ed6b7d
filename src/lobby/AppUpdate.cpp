/*
 * Runs one update pass as a coroutine: query the server, then handle either an app update or an
 * asset update. An app update ends the pass after its notice, so assets are not touched in that
 * case. An asset update shares one progress object between the download and the loading panel,
 * reloads resources on success, and closes the loading panel before any notice appears.
 */
#include "src/lobby/AppUpdate.h"

#include <cctype>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "src/assets/AssetBundleManager.h"
#include "src/lobby/UIAnnouncement.h"
#include "src/lobby/UIGameLoading.h"
#include "src/net/AssetUpdateQuery.h"
#include "src/net/UpdateReload.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIModuleEnum.h"

namespace {

using Framework::Asset::AssetBundleManager;

// Opens the notice and waits until the player has closed it (or it went away).
Engine::Routine ShowNotice(UIArgs args) {
    // With no UI manager, or a panel of another type, the handle is empty and the wait ends at
    // once. Otherwise the panel is checked once per frame.
    UIManager* ui = UIManager::Inst();
    BaseUI* panel = ui ? ui->ShowUI(UIModuleEnum::UIAnnouncement, false, args) : nullptr;
    Engine::Handle<UIAnnouncement> notice = dynamic_cast<UIAnnouncement*>(panel);
    while (notice.Get() && !notice.Get()->isClosed)
        co_await Engine::NextFrame{};
}

} // namespace

bool AppUpdate::IsOpenableAddress(const std::string& url) {
    const std::string scheme = "https://";
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return false;
    const std::string host =
        url.substr(scheme.size(), url.find_first_of("/?#", scheme.size()) - scheme.size());
    if (host.empty()) return false;
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':')) return false;
    // Spaces and control characters are refused anywhere in the address, not just in the host.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return false;
    return true;
}

Engine::Routine AppUpdate::Update() {
    AssetBundleManager* manager = AssetBundleManager::Inst();
    if (!manager) co_return;
    // A query installed earlier is kept; the default one is a fallback.
    if (!AssetBundleManager::HasUpdateQuery()) AssetUpdateQuery::Install();
    auto info = std::make_shared<GameController::UpgradeInfo>();
    // Every awaited routine is made first: temporaries inside an awaited call are not safe here.
    Engine::Routine query = manager->Upgrade(info);
    co_await std::move(query);

    if (info->appUpdateType >= 1 && !info->appUrl.empty()) {
        if (info->noticeContent.empty()) co_return;
        std::string url = info->appUrl;
        if (!IsOpenableAddress(url)) {
            // The notice is still shown, but nothing the player can press opens a non-https address.
            Engine::Log::Error("The update address " + url + " is not an https address; it is not offered");
            url.clear();
        }
        // The last argument is false for update type 1 and true for higher types.
        UIArgs args{std::any(info->noticeTitle), std::any(info->noticeContent), std::any(url),
                    std::any(info->appUpdateType != 1)};
        Engine::Routine notice = ShowNotice(std::move(args));
        co_await std::move(notice);
        co_return;
    }
    if (info->assetUpdateType != 1 || info->assetUrl.empty()) co_return;

    UIManager* ui = UIManager::Inst();
    // The progress object exists even without a loading panel, because the download needs it and
    // its result is read afterwards.
    auto progress = std::make_shared<ProgressInfo>();
    if (ui)
        if (auto* loading = dynamic_cast<UIGameLoading*>(ui->ShowUI(UIModuleEnum::UIGameLoading)))
            loading->progressInfo = progress;
    Engine::Routine update = manager->UpdateBaseAssetBundle(info->assetUrl, progress, true);
    co_await std::move(update);
    if (!progress->fail && progress->sucess) UpdateReload::ReloadResourcesAndTables();
    // The UI manager is fetched again because it may have gone while the download was awaited.
    if ((ui = UIManager::Inst())) ui->CloseUI(UIModuleEnum::UIGameLoading);
    // This notice follows a failed update as well as a successful one, and carries no address to
    // open.
    if (!info->noticeContent.empty()) {
        UIArgs args{std::any(info->noticeTitle), std::any(info->noticeContent), std::any(std::string()),
                    std::any(false)};
        Engine::Routine notice = ShowNotice(std::move(args));
        co_await std::move(notice);
    }
}
