#pragma once
#include <functional>
#include <vector>

#include "engine/anim/TweenCore.h"

namespace Engine {

// A timeline of nested tweens, callbacks and intervals. Nested tweens start (and read their start
// values) when the timeline first reaches them, so a tween placed after another on the same value
// starts from where the earlier one ended.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(true) {}

    struct Item {
        TweenCore* tween = nullptr; // null for a callback
        std::function<void()> callback;
        float start = 0;
        float end = 0;
    };

    // Places a tween (that has not started and belongs to no other sequence) at `at` seconds.
    bool Insert(float at, TweenCore* tween);
    void InsertCallback(float at, std::function<void()> callback);
    // Shifts everything by `seconds` (prepending).
    void Shift(float seconds);
    void ExtendTo(float seconds);
    float lastInsertTime = 0;
    const std::vector<Item>& Items() const { return m_items; }

protected:
    bool Startup() override;
    void ApplySpan(int loop, float from, float to, bool loopStart, bool nestedCallbacks) override;
    void RewindSilently() override;
    void OnLoopBoundary(int newLoop) override;
    void OnKilled() override;

private:
    void Place(Item item);
    std::vector<Item> m_items; // sorted by start, stable
};

} // namespace Engine
