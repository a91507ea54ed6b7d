#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Progress of work that finishes over several frames (scene loads, bundle loads). A routine can
// await it; completion callbacks run once, on the main thread.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    bool AllowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }
    int Priority() const { return m_priority; }
    void SetPriority(int p) { m_priority = p; }

    // Runs at once when the operation is already done.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Producer side.
    void SetProgress(float p) { m_progress = p; }
    void Complete();

private:
    float m_progress = 0;
    bool m_done = false;
    bool m_allowActivation = true;
    int m_priority = 0;
    std::vector<std::function<void(AsyncOperation&)>> m_callbacks;
};

} // namespace Engine
