/*
 * Runs as a routine that waits frame by frame for the server's constants and then loads them into
 * the constants table. Debug mode ends it before any request, and an active combined start-up
 * reply takes the request's place. Both sources go through the same parse step, which changes the
 * table only for a non-empty "data" text. Failures are logged and end the routine normally, so
 * whoever waits on it continues with the present constants.
 */
#include "src/net/ConstUpdate.h"

#include <memory>
#include <optional>

#include "engine/routine/Awaitables.h"
#include "src/app/DebugUtil.h"
#include "src/app/GameConfig.h"
#include "src/net/BundleStartHelper.h"
#include "src/net/HttpRequestTool.h"
#include "src/net/LoginManager.h"
#include "src/net/RequestBodies.h"
#include "src/net/URLConfig.h"
#include "src/tables/Table.h"

namespace {

void RecordStep(const std::string& step) {
    if (LoginManager* login = LoginManager::Inst()) login->RecordStepTime(step);
}

} // namespace

void ConstUpdate::ParseConstUpdateResponse(const Engine::Json& node) {
    if (!node.is_object()) return;
    auto it = node.find("data");
    // An absent, non-text or empty "data" means there is nothing to replace; this returns without
    // logging.
    if (it == node.end() || !it->is_string() || it->get<std::string>().empty()) return;
    try {
        Table::GameConst.Init(it->get<std::string>());
        // Recorded only when Init did not throw.
        RecordStep("Table.GameConst.Init");
    } catch (const std::exception& e) {
        DebugUtil::LogError(std::string("update const fail, the constants stay: ") + e.what());
    }
}

Engine::Routine ConstUpdate::Update() {
    const GameConfig* config = GameConfig::TryInst();
    if (config && config->DebugEnable) co_return;
    if (BundleStartHelper* start = BundleStartHelper::Inst(); start && start->Active) {
        if (!start->constUpdate.is_null()) ParseConstUpdateResponse(start->constUpdate);
        co_return;
    }
    RecordStep("ConstUpdate server response before");
    struct Outcome {
        bool ended = false;
        std::optional<std::string> reply;
        std::string error;
    };
    // Shared with both handlers, so the record stays valid for a late answer even if the routine
    // has been destroyed while waiting.
    auto outcome = std::make_shared<Outcome>();
    HttpRequestTool::SendMessage(
        std::make_unique<Body>(URLConfig::ConstUpdate),
        [outcome](const std::string& reply) {
            outcome->reply = reply;
            outcome->ended = true;
        },
        [outcome](const std::string& error) {
            outcome->error = error;
            outcome->ended = true;
        },
        std::nullopt, false);
    // If a handler already ran during the send, the loop is skipped and no frame is lost.
    while (!outcome->ended)
        co_await Engine::NextFrame{};
    // The optional separates a failure from an empty reply: an empty text still counts as a reply
    // and goes on to the JSON parse.
    if (!outcome->reply) {
        DebugUtil::LogError("appversion fail:" + outcome->error);
        co_return;
    }
    RecordStep("ConstUpdate server response end");
    DebugUtil::Log("update const sucess:" + *outcome->reply);
    Engine::JsonParseResult parsed = Engine::ParseJson(*outcome->reply);
    if (!parsed.Ok) {
        DebugUtil::LogError("appversion fail:the reply is not JSON: " + parsed.Error);
        co_return;
    }
    ParseConstUpdateResponse(parsed.Value);
}
