#include "src/app/EventController.h"

namespace EventUtil {

void EventController::Cleanup() {
    std::vector<std::string> drop;
    for (const auto& [name, list] : m_theRouter)
        if (std::find(m_permanentEvents.begin(), m_permanentEvents.end(), name) == m_permanentEvents.end())
            drop.push_back(name);
    for (const auto& name : drop)
        m_theRouter.erase(name);
}

std::map<std::string, std::vector<std::string>> EventController::GetListenerInfo() const {
    std::map<std::string, std::vector<std::string>> info;
    for (const auto& [name, list] : m_theRouter)
        info[name] = list->MethodNames();
    return info;
}

void EventController::OnListenerRemoved(std::string_view eventType) {
    auto it = m_theRouter.find(eventType);
    if (it != m_theRouter.end() && it->second->Empty()) m_theRouter.erase(it);
}

} // namespace EventUtil
