/*
 * Lets reward widgets tie game steps to named animation events without depending on those events
 * being raised. PlayAwaiting keeps the handlers in a shared record that two paths work on: the
 * event listener fires single entries while the state plays, and the end of the state fires
 * whatever is left and then calls done. A flag per handler keeps the two paths from running one
 * twice.
 */
#include "src/lobby/RewardFx.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "src/ui/UIRes.h"

namespace RewardFx {

std::optional<Engine::Vector3> TargetOf(const Engine::Handle<Engine::UI::RectTransform>& target) {
    if (Engine::UI::RectTransform* t = target.Get()) return t->Position();
    return std::nullopt;
}

float EffectDuration(const Engine::GameObject* go) {
    return Engine::ParticleSystem::LongestDuration(go);
}

void SetActive(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

namespace {

struct Pending {
    std::string state;
    EventHandlers handlers;
    std::vector<bool> fired;
    std::function<void()> done;

    void Fire(size_t i) {
        if (fired[i]) return;
        // Set before the call, so a handler that raises its own event again does not run twice.
        fired[i] = true;
        if (handlers[i].second) handlers[i].second();
    }
    void Finish(bool warn) {
        for (size_t i = 0; i < handlers.size(); ++i) {
            if (fired[i]) continue;
            if (warn) Engine::Log::Warning(state + " played without raising \"" + handlers[i].first + "\"; going on");
            Fire(i);
        }
        // Moved out and cleared before the call, so a second Finish finds no done to run.
        if (std::function<void()> d = std::move(done)) {
            done = nullptr;
            d();
        }
    }
};

} // namespace

void PlayAwaiting(Tavrin::Scripts::Animation::AnimatorPlus* animator, const std::string& state,
                  EventHandlers handlers, std::function<void()> done) {
    auto pending = std::make_shared<Pending>();
    pending->state = state;
    // Sized while handlers still holds its entries; the next line moves them away.
    pending->fired.assign(handlers.size(), false);
    pending->handlers = std::move(handlers);
    pending->done = std::move(done);
    if (!animator) {
        Engine::Log::Warning("no animator to play " + state + "; going on");
        // The missing animator was just logged, so the handlers run without a warning for each.
        pending->Finish(false);
        return;
    }
    // The listener outlives this play; once every handler has run it does nothing.
    std::weak_ptr<Pending> weak = pending;
    // Added before Play so that an event raised right at the start is heard. It holds the record
    // weakly; the completion callback below holds it strongly.
    animator->AddEventListener([weak](const std::string& name) {
        auto p = weak.lock();
        if (!p) return;
        for (size_t i = 0; i < p->handlers.size(); ++i)
            if (p->handlers[i].first == name) p->Fire(i);
    });
    animator->Play(state, [pending] { pending->Finish(true); });
}

} // namespace RewardFx
