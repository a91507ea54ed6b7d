#include "src/app/ActionBus.h"

#include <algorithm>

void ActionBus::Bind(Handler handler) {
    if (!handler || IsBound(handler)) return;
    _actions.push_back(std::move(handler));
}

void ActionBus::Unbind(const Handler& handler) {
    auto it = std::find(_actions.begin(), _actions.end(), handler);
    if (it != _actions.end()) _actions.erase(it);
}

bool ActionBus::IsBound(const Handler& handler) const {
    return std::find(_actions.begin(), _actions.end(), handler) != _actions.end();
}

void ActionBus::Send(const ActionPayloadVo& actionPayload) {
    // A handler unbound by an earlier one is skipped (its view may be gone); one bound during the
    // send waits for the next send.
    const std::vector<Handler> snapshot = _actions;
    for (const auto& h : snapshot)
        if (IsBound(h)) h(actionPayload);
}

void ActionBus::Send(const std::string& actionName) {
    Send(ActionPayloadVo::Create(actionName));
}

void ActionBus::Send(const std::string& actionName, int value) {
    Send(ActionPayloadVo::Create(actionName, value));
}
