/*
 * Installs the function the bundle manager uses to ask for updates. When a combined start-up reply
 * is active, its update part is turned back into text and handed over without a request. Otherwise
 * a version request is sent; its reply is first checked for a notice to report to analytics and
 * then passed on unchanged. Reporting never alters or holds back the reply: text that is not a
 * JSON object just goes unreported.
 */
#include "src/net/AssetUpdateQuery.h"

#include <memory>

#include "engine/io/Json.h"
#include "src/assets/AssetBundleManager.h"
#include "src/net/BundleStartHelper.h"
#include "src/net/HttpRequestTool.h"
#include "src/net/RequestBodies.h"
#include "src/net/URLConfig.h"
#include "src/tables/TableBI.h"

namespace {

std::string Text(const Engine::Json& node, const char* name) {
    auto it = node.find(name);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Missing or non-integer members read as 0, which ReportVersionUpdate treats as no notice.
int Int(const Engine::Json& node, const char* name) {
    auto it = node.find(name);
    return it != node.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Step 5 of the query: a reply that carries a notice is a version update worth reporting.
void ReportVersionUpdate(const std::string& appVersion, const std::string& assetVersion,
                         const std::string& reply) {
    Engine::JsonParseResult parsed = Engine::ParseJson(reply);
    if (!parsed.Ok || !parsed.Value.is_object()) return;
    const Engine::Json& node = parsed.Value;
    const int app = Int(node, "appUpdateType"), asset = Int(node, "assetUpdateType");
    // One notice is enough: app type 0 with asset type 1 is reported, while 0 with 0, or app type
    // 3 with asset type 0, is not.
    if (app != 1 && app != 2 && asset != 1) return;
    const std::string newApp = Text(node, "appVersion"), newAsset = Text(node, "assetVersion");
    Framework::Tables::TableBI::Version_Updating(appVersion, newApp, assetVersion, newAsset);
}

} // namespace

void AssetUpdateQuery::Install() {
    Framework::Asset::AssetBundleManager::SetUpdateQuery([](const std::string& assetVersion,
                                                            std::function<void(const std::string&)> onReply,
                                                            std::function<void(const std::string&)> onError) {
        BundleStartHelper* start = BundleStartHelper::Inst();
        if (start && start->Active) {
            onReply(Engine::DumpJson(start->appUpdate));
            return;
        }
        auto body = std::make_unique<VersionInfoBody>(URLConfig::AppVersion);
        body->assetVersion = assetVersion;
        // Copied out before the body is moved into the request, because the reply handler needs
        // the version the request carried.
        const std::string appVersion = body->appVersion;
        HttpRequestTool::SendMessage(
            std::move(body),
            [onReply, appVersion, assetVersion](const std::string& reply) {
                ReportVersionUpdate(appVersion, assetVersion, reply);
                onReply(reply);
            },
            [onError](const std::string& error) { onError(error); }, std::nullopt, false);
    });
}
