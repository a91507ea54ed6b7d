/*
 * Holds completion callbacks until Complete runs them in order of registration, and calls later
 * ones at once.
 */
#include "engine/core/AsyncOperation.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (m_done) {
        callback(*this);
        return;
    }
    m_callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (m_done) return;
    m_progress = 1;
    m_done = true;
    // With m_done already set, a callback that registers another has it called directly, so this
    // list can't grow while it is walked.
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (auto& cb : callbacks) {
        try {
            cb(*this);
        } catch (const std::exception& e) {
            Log::Exception(std::string("AsyncOperation completion: ") + e.what());
        }
    }
}

} // namespace Engine
