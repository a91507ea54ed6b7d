#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace Engine {
class GameObject;
}

namespace Match3 {

// Kept on a one-shot effect object: what to do when its time is up.
class EffectContet : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> go;
    bool isAutoDestroy = false;
    std::function<void(Engine::GameObject*)> fun;

    // Plays the object's first particle system and, `time` seconds later, stops it, calls `fun` and
    // hands the object back when `isAutoDestroy` is set.
    void Play(float time);

private:
    Engine::Routine Run(float time);
};

// Shows one-shot effects by template path: loads the object, puts it on the effect layer, plays its
// particles and finishes it after a given time. Objects come from the resource layer unless a test
// or tool installs its own source.
class EffectManager {
public:
    using Callback = std::function<void(Engine::GameObject*)>;
    // Hands out a live copy of the template at the path (null when there is none) and takes one back.
    struct Source {
        std::function<Engine::GameObject*(const std::string& path, bool cache)> load;
        std::function<void(Engine::GameObject*)> recycle;
    };

    static EffectManager& Instance();
    // Replaces where objects come from; an empty source restores the resource layer.
    static void SetSource(Source source);

    // A missing template logs "Can't find prafab:" with its name and returns null; a given callback is
    // then called at once with null, so nobody waits for an effect that never plays.
    Engine::GameObject* ShowFightOnceEffect(const std::string& prefabName, float time,
                                            const std::string& bundleName = "", bool isAutoDestroy = true,
                                            Callback fun = nullptr, int layer = -1, bool cache = true);
    // The effect named by a row of the effect-and-sound table, shown as above. A missing row logs an
    // error and completes at once in the same way.
    Engine::GameObject* ShowEffectOfRow(int effectRowId, float time, bool isAutoDestroy = true,
                                        Callback fun = nullptr, int layer = -1, bool cache = true);
    Engine::GameObject* GetFightEffect(const std::string& prefabName, bool cache = true);
    static void SetLayer(Engine::GameObject* object, int layer);
    // Hands a one-shot object back to where it came from.
    static void Recycle(Engine::GameObject* object);

private:
    EffectManager() = default;
};

} // namespace Match3
