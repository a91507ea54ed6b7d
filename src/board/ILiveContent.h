#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Match3 {

// Base of everything that lives on the board during a level (slots, pieces, the rule, boosters,
// mixes, effects, goals, extensions). Live contents are registered in one ordered list, found by
// type, and pooled: a kill resets the content, unregisters it and gives its object back to the
// resource pool, from which a later spawn may take it again.
class ILiveContent : public Engine::Component {
public:
    // The template object the content was made from; set by the spawner before registration.
    Engine::GameObject* original() const { return m_original.Get(); }
    void internal_SetOriginal(Engine::GameObject* original) { m_original = original; }

    // Every registered live content, in registration order.
    static const std::vector<ILiveContent*>& all() { return s_all; }

    // Registers a freshly spawned content: runs its Initialize, then lists it.
    static void Add(ILiveContent* clone);

    // Reset; unlist; OnKill; the object back to the pool.
    void Kill();
    // Kills every content registered now (each kill unlists itself).
    static void KillEverything();
    // Kills every content registered now, then empties the list.
    static void Clear();

    // The registered contents of type T (or derived) in registration order that were made from
    // `original` (when given) and pass `condition` (when given).
    template <class T>
    static std::vector<T*> GetAll(const std::function<bool(T*)>& condition = {},
                                  const Engine::GameObject* original = nullptr) {
        std::vector<T*> found;
        for (ILiveContent* content : std::vector<ILiveContent*>(s_all))
            if (T* t = Match<T>(content, condition, original)) found.push_back(t);
        return found;
    }
    template <class T>
    static int Count(const std::function<bool(T*)>& condition = {}, const Engine::GameObject* original = nullptr) {
        return static_cast<int>(GetAll<T>(condition, original).size());
    }
    template <class T>
    static bool Contains(const std::function<bool(T*)>& condition = {},
                         const Engine::GameObject* original = nullptr) {
        for (ILiveContent* content : std::vector<ILiveContent*>(s_all))
            if (Match<T>(content, condition, original)) return true;
        return false;
    }

    // Which life of its pooled object this content is in: a fresh number each time it is registered,
    // so a record of "this content" taken in one life never matches the object's next life.
    std::uint64_t lifeId() const { return m_lifeId; }

    // Whether `content` is this content or made from the same template.
    bool EqualContent(const ILiveContent* content) const;

    virtual void Reset() {}
    virtual void Initialize() {}
    virtual void OnKill() {}

    // The platform destroying the object kills the content.
    void OnDestroy() override;
    // Never leaves a dangling entry, even when a subclass's OnDestroy does not reach the kill.
    ~ILiveContent() override;

private:
    template <class T>
    static T* Match(ILiveContent* content, const std::function<bool(T*)>& condition,
                    const Engine::GameObject* original) {
        if (!content) return nullptr;
        if (original && content->original() != original) return nullptr;
        T* t = Engine::FastCast<T>(content);
        if (!t) return nullptr;
        if (condition && !condition(t)) return nullptr;
        return t;
    }
    void KillInternal(bool recycle);

    Engine::Handle<Engine::GameObject> m_original;
    bool m_killing = false;
    std::uint64_t m_lifeId = 0;
    static inline std::uint64_t s_lives = 0;
    static inline std::vector<ILiveContent*> s_all;
};

} // namespace Match3
