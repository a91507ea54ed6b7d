#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Orlamo::Common::Game {

// A registration's only handle for its owner: Remove() cancels every further run.
class IFrameActionIndex {
public:
    virtual ~IFrameActionIndex() = default;
    virtual void Remove() = 0;
};

// An item that knows its own node in the list that holds it, so it can be unlinked in O(1).
template <class T> class ILinkedListNode {
public:
    using NodeType = typename std::list<std::shared_ptr<T>>::iterator;
    virtual ~ILinkedListNode() = default;
    virtual std::optional<NodeType>& Node() = 0;
};

// Appending and unlinking items that keep their own node.
class LinkedListExtend {
public:
    template <class T>
    static std::shared_ptr<T> AddNode(std::list<std::shared_ptr<T>>& list, std::shared_ptr<T> item) {
        list.push_back(item);
        item->Node() = std::prev(list.end());
        return item;
    }
    template <class T>
    static void RemoveNode(std::list<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
        if (!item || !item->Node()) return;
        auto node = *item->Node();
        item->Node().reset();
        list.erase(node);
    }
};

// One list of callbacks ticked in registration order: start delays, run intervals and run limits,
// with deletion as a flag so a callback may cancel anything during the walk.
class FrameTickList {
public:
    class ActionHandle final : public ILinkedListNode<ActionHandle>, public IFrameActionIndex {
    public:
        std::function<void()> Action;
        int DelayFrame = 0;
        int CallbackTimes = 0;
        int DeltaFrame = -1;
        bool Deleted = false;
        bool UseDelay = false;
        bool UseCallbackTimes = false;
        int PastFrame = 0;

        std::optional<NodeType>& Node() override { return m_node; }
        void Remove() override { Deleted = true; }

    private:
        friend class FrameTickList;
        std::optional<NodeType> m_node;
        uint64_t m_registeredInWalk = 0; // the walk that was running when it was registered; 0 for none
    };

    std::shared_ptr<IFrameActionIndex> RegisterAction(std::function<void()> callback, int delayFrame,
                                                      int callbackTimes, int deltaFrame);
    void Tick();
    int Count() const { return static_cast<int>(_handles.size()); }

private:
    void Visit(ActionHandle& handle);

    std::list<std::shared_ptr<ActionHandle>> _handles;
    int m_walkDepth = 0; // walks in progress (a callback may tick the list again)
    uint64_t m_walk = 0; // numbers the outermost walks, from 1
};

// Runs callbacks on a count of fixed steps rather than on time: four priority lists ticked in
// order at every fixed step, and a display list ticked once per rendered frame. Created inactive
// on an object of its own (not kept across scene loads); ticking starts with Start().
class FrameSchedule {
public:
    // Carries the schedule on its object and drives it from the engine's hooks.
    class Binder : public Engine::Component {
    public:
        std::unique_ptr<FrameSchedule> Inst;
        ~Binder() override;

    protected:
        void FixedUpdate() override;
        void Update() override;
        void OnDestroy() override;
    };

    static FrameSchedule* Inst();

    int FrameCount() const { return m_frameCount; }
    float FixedDeltaTime() const { return m_fixedDeltaTime; }

    void Start();
    void OnDestroy();

    std::shared_ptr<IFrameActionIndex> RegisterAction(int priority, std::function<void()> callback,
                                                      int deltaFrame);
    std::shared_ptr<IFrameActionIndex> RegisterAction(int priority, std::function<void()> callback,
                                                      int callbackTimes, int deltaFrame);
    std::shared_ptr<IFrameActionIndex> RegisterDelayAction(int priority, std::function<void()> callback,
                                                           int delayFrame, int deltaFrame);
    std::shared_ptr<IFrameActionIndex> RegisterDelayAction(int priority, std::function<void()> callback,
                                                           int delayFrame, int callbackTimes, int deltaFrame);
    std::shared_ptr<IFrameActionIndex> RegisterDisplayAction(std::function<void()> callback);
    void RemoveAction(const std::shared_ptr<IFrameActionIndex>& index);

    void FixedTick();
    void FrameTick();

private:
    FrameTickList& List(int priority);

    int m_frameCount = 0;
    float m_fixedDeltaTime = 0;
    Engine::GameObject* _gameObject = nullptr;
    std::array<FrameTickList, 4> m_tickLst;
    FrameTickList m_tickDisplayLst;

    inline static FrameSchedule* _inst = nullptr;
};

} // namespace Orlamo::Common::Game
