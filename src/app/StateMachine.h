#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

// One state of a StateMachine over the enumeration T.
template <class T> class IState {
public:
    virtual ~IState() = default;
    virtual T StateType() const = 0;
    virtual bool CanEnter() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Update() = 0;
};

// An allowed transition of a StateMachine.
template <class T> struct StateRelation {
    T FromState{};
    T ToState{};
};

// A small state machine whose shape is a table of allowed transitions. The subclass makes the
// state objects (NewState); the machine builds them on first use after construction, one per
// state named in the table, in the order the names first appear, so the subclass is complete
// when NewState runs.
template <class T> class StateMachine {
public:
    StateMachine(std::vector<StateRelation<T>> relations, T startStateType)
        : _relations(std::move(relations)), _startStateType(startStateType) {}
    virtual ~StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Builds the state objects now; every other operation does so when it has not happened yet.
    void Build() {
        if (m_built) return;
        m_built = true;
        for (const auto& r : _relations) {
            if (!_stateDicts.count(r.FromState)) _stateDicts[r.FromState] = NewState(r.FromState);
            if (!_stateDicts.count(r.ToState)) _stateDicts[r.ToState] = NewState(r.ToState);
            auto& successors = _toStateDicts[r.FromState];
            if (IState<T>* to = _stateDicts[r.ToState].get()) successors.push_back(to);
        }
    }

    // Enters the start state; nothing is exited before it.
    virtual void Start() {
        Build();
        _currentState = StateOf(_startStateType);
        if (_currentState) _currentState->Enter();
    }
    virtual void Exit() {}

    T GetCurrentStateType() const {
        if (!_currentState) throw std::logic_error("Current State Is Null");
        return _currentState->StateType();
    }
    IState<T>* CurrentState() const { return _currentState; }

    void Enter(IState<T>* state) {
        if (_currentState) _currentState->Exit();
        _currentState = state;
        if (_currentState) _currentState->Enter();
    }
    void Enter(T stateType) {
        Build();
        Enter(StateOf(stateType));
    }

    // Moves to the first ready successor of the current state; with none, no state is current (and
    // the old state is not exited).
    void EnterNextState() {
        Build();
        if (!_currentState) return;
        const T from = _currentState->StateType();
        for (const auto& r : _relations) {
            if (r.FromState != from) continue;
            for (IState<T>* next : _toStateDicts[from]) {
                if (next->CanEnter()) {
                    Enter(next);
                    return;
                }
            }
        }
        _currentState = nullptr;
    }

    void Update() {
        if (_currentState) _currentState->Update();
    }

    IState<T>* StateOf(T stateType) const {
        auto it = _stateDicts.find(stateType);
        return it == _stateDicts.end() ? nullptr : it->second.get();
    }

protected:
    virtual std::unique_ptr<IState<T>> NewState(T stateType) = 0;

private:
    std::map<T, std::unique_ptr<IState<T>>> _stateDicts;
    std::map<T, std::vector<IState<T>*>> _toStateDicts;
    IState<T>* _currentState = nullptr;
    std::vector<StateRelation<T>> _relations;
    T _startStateType;
    bool m_built = false;
};

// A multiset of lock keys: a key locked twice stays locked until it is unlocked twice.
template <class T> class Locker {
public:
    void Lock(T key) { lockKeys.push_back(key); }
    void UnLock(T key) {
        auto it = std::find(lockKeys.begin(), lockKeys.end(), key);
        if (it != lockKeys.end()) lockKeys.erase(it);
    }
    bool IsLock(T key) const { return std::find(lockKeys.begin(), lockKeys.end(), key) != lockKeys.end(); }

private:
    std::vector<T> lockKeys;
};
