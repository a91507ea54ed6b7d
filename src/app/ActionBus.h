#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "src/app/ActionPayloadVo.h"
#include "src/app/D_MonoSingleton.h"

// Broadcasts named actions to every bound handler; handlers pick the names they care for. A handler
// is bound at most once. A send walks a snapshot of the bound handlers, so binding or unbinding
// during a send cannot break it: a handler bound meanwhile waits for the next send, one unbound
// meanwhile is not called any more. A handler's exception ends the send and reaches the sender.
class ActionBus : public D_MonoSingleton<ActionBus> {
public:
    using Handler = Engine::Delegate<void(const ActionPayloadVo&)>;

    void Bind(Handler handler);
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    void Bind(T* target, void (C::*method)(const ActionPayloadVo&)) { Bind(Handler(target, method)); }
    void Unbind(const Handler& handler);
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    void Unbind(T* target, void (C::*method)(const ActionPayloadVo&)) { Unbind(Handler(target, method)); }
    bool IsBound(const Handler& handler) const;
    int Count() const { return static_cast<int>(_actions.size()); }

    void Send(const ActionPayloadVo& actionPayload);
    void Send(const std::string& actionName);
    void Send(const std::string& actionName, int value);

private:
    // Kept in binding order so that runs are reproducible.
    std::vector<Handler> _actions;
};
