/*
 * Sends a named animation event to the components of one object, through a single table shared by
 * the whole program that maps each name to its invokers. Add fills the table and Dispatch reads
 * it: for each component the first invoker that accepts its type takes the event, and
 * OnAnimationEvent is asked only when none did.
 */
#include "engine/anim/AnimationEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

std::map<std::string, std::vector<AnimationEventMethods::Invoker>, std::less<>>&
AnimationEventMethods::Table() {
    // Built on first use, so registrations that run during static initialisation of other source
    // files find it ready whatever their order.
    static std::map<std::string, std::vector<Invoker>, std::less<>> table;
    return table;
}

void AnimationEventMethods::Add(std::string name, Invoker invoker) {
    Table()[std::move(name)].push_back(std::move(invoker));
}

bool AnimationEventMethods::IsRegistered(std::string_view name) {
    return Table().find(name) != Table().end();
}

int AnimationEventMethods::Dispatch(GameObject& go, const AnimationEvent& e) {
    const auto& table = Table();
    auto it = table.find(e.functionName);
    const std::vector<Invoker>* invokers = it == table.end() ? nullptr : &it->second;
    // A snapshot by handle: a receiver may add or destroy components.
    std::vector<Handle<Component>> targets;
    for (const auto& c : go.Components())
        if (c && !c->IsDestroyPending()) targets.emplace_back(c.get());
    int received = 0;
    for (auto& h : targets) {
        Component* c = h.Get();
        if (!c || c->IsDestroyPending()) continue;
        // A throw is logged and costs only this component its count; the rest still get the event.
        try {
            bool took = false;
            if (invokers)
                for (const auto& inv : *invokers)
                    if (inv(*c, e)) {
                        took = true;
                        break;
                    }
            if (!took && h)
                if (auto* r = dynamic_cast<AnimationEventReceiver*>(h.Get())) took = r->OnAnimationEvent(e);
            if (took) ++received;
        } catch (const std::exception& ex) {
            Log::Exception("Animation event '" + e.functionName + "' on '" + go.Name() + "': " + ex.what());
        }
    }
    return received;
}

} // namespace Engine
