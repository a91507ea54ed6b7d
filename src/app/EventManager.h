#pragma once
#include <any>
#include <map>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "src/app/D_MonoSingleton.h"
#include "src/app/EventManagerType.h"

// The board bus: events named by EventManagerType, handlers of one argument of any type (often
// empty). It refuses a handler registered twice under one key and does not shield handlers from
// one another: an exception in a handler ends the delivery and reaches whoever fired.
class EventManager : public D_MonoSingleton<EventManager> {
public:
    using Handler = Engine::Delegate<void(const std::any&)>;

    static void Subscribe(EventManagerType key, Handler handler);
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    static void Subscribe(EventManagerType key, T* target, void (C::*method)(const std::any&)) {
        Subscribe(key, Handler(target, method));
    }
    static void Unsubscribe(EventManagerType key, const Handler& handler);
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    static void Unsubscribe(EventManagerType key, T* target, void (C::*method)(const std::any&)) {
        Unsubscribe(key, Handler(target, method));
    }
    // Drops the key with all its handlers.
    static void Unsubscribe(EventManagerType key);
    static void Fire(EventManagerType key, const std::any& arg = {});
    static bool Check(EventManagerType key, const Handler& handler);

    bool ShowEventLog = false;

protected:
    void OnAwake() override;

private:
    // Per key, its handlers in subscription order; created in OnAwake.
    std::map<EventManagerType, std::vector<Handler>> m_EventHandlers;
};
