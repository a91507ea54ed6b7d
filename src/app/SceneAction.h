/*
 * Holds one step's callback together with its delays and priority, and a fluent builder that fills
 * them in. NewBuilder starts the chain with the callback, each setter returns the same builder,
 * and Build hands out the result. Nothing here runs the callback or waits; a caller reads the
 * values through the getters.
 */
#pragma once
#include <climits>
#include <functional>

namespace Tavrin::Scripts::Common {

// A scene step to run with delays before and after it, ordered by priority; built with NewBuilder.
class SceneAction {
public:
    explicit SceneAction(std::function<void()> action) : _action(std::move(action)) {}

    float StartDelay() const { return _startDelay; }
    float EndDelay() const { return _endDelay; }
    const std::function<void()>& Action() const { return _action; }
    int Priority() const { return _priority; }

    class SceneActionBuilder;
    static SceneActionBuilder NewBuilder(std::function<void()> action);

private:
    float _startDelay = 0;
    float _endDelay = 0;
    std::function<void()> _action;
    // An action whose priority is never set carries the largest int.
    int _priority = INT_MAX;
};

// Defined after SceneAction because it holds one by value, which needs the complete type; as a
// nested class it may write the private fields.
class SceneAction::SceneActionBuilder {
public:
    explicit SceneActionBuilder(std::function<void()> action) : m_action(std::move(action)) {}
    SceneActionBuilder& Priority(int priority) {
        m_action._priority = priority;
        return *this;
    }
    SceneActionBuilder& StartDelay(float seconds) {
        m_action._startDelay = seconds;
        return *this;
    }
    SceneActionBuilder& EndDelay(float seconds) {
        m_action._endDelay = seconds;
        return *this;
    }
    // Returns a copy, so the builder can be changed and built again without touching earlier
    // results.
    SceneAction Build() const { return m_action; }

private:
    SceneAction m_action;
};

inline SceneAction::SceneActionBuilder SceneAction::NewBuilder(std::function<void()> action) {
    return SceneActionBuilder(std::move(action));
}

} // namespace Tavrin::Scripts::Common
