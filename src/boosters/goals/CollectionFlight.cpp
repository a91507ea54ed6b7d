/*
 * Builds the icon that flies from a collected piece to its counter and starts it. Goals come in
 * through Fly, which passes the request to the replaceable run hook, by default Launch, and turns
 * an exception into log lines and a false result. Launch checks the root and the piece before it
 * emits the flight, so those two failures leave no object behind.
 */
#include "src/boosters/goals/CollectionFlight.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "src/board/Content.h"
#include "src/board/ISlotContent.h"
#include "src/board/effects/CollectionEffect.h"
#include "src/ui/UIRes.h"

namespace Match3 {

void CollectionFlight::Launch(Request request) {
    Engine::Transform* root = uiRoot ? uiRoot() : nullptr;
    if (!root) throw std::runtime_error("no level screen to fly in");
    if (!request.from) throw std::runtime_error("no piece to fly from");
    const Engine::Vector3 start = toUIPoint(request.from->transform()->Position());
    auto* flight = Content::Emit<CollectionEffect>(request.effectName, ContentType::CollectionEffect);
    if (!flight) throw std::runtime_error("no flight template '" + request.effectName + "'");
    Engine::Transform* t = flight->transform();
    t->SetParent(root, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(Engine::Quaternion::Identity());
    // Set after the parenting and the local resets, because the zero local position above would
    // otherwise overwrite the start point.
    t->SetPosition(start);
    if (!request.iconName.empty()) {
        auto sprite = UIRes::Load<Engine::Sprite>(iconFolder + iconPrefix + request.iconName);
        flight->SetIcon(sprite);
        if (request.nativeSize) flight->SetIconNativeSize();
    }
    if (ItemColorUtils::IsPhysicalColor(request.color)) flight->Repaint(request.color);
    flight->SetTarget(request.target);
    // The callback has to be in place before Play, so that even a very short flight finds it on
    // arrival.
    if (request.onReach) flight->onReach = std::move(request.onReach);
    flight->Play();
}

bool CollectionFlight::Fly(Request request) {
    try {
        if (!run) throw std::runtime_error("no flight launcher");
        run(std::move(request));
        return true;
    } catch (const std::exception& e) {
        // Not an error of the level: the count is kept, only this arrival's refresh is lost.
        Engine::Log::Info(std::string("collection flight: ") + e.what());
        Engine::Log::Warning(warning);
        return false;
    }
}

} // namespace Match3
