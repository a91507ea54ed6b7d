/*
 * Loads effect objects by path or table row, puts them on a layer and, given a positive time,
 * finishes them later. A table row only supplies the path; the rest runs through the same call as
 * a direct path. The timing sits in a component on the effect object, which waits, stops the
 * particles, calls back and then recycles. Loading and recycling read one shared source, so
 * replacing it while objects are out changes where they are returned.
 */
#include "src/board/effects/EffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"
#include "engine/routine/Awaitables.h"
#include "src/assets/Res.h"
#include "src/board/effects/ParticleUtil.h"
#include "src/tables/SoundTables.h"
#include "src/tables/Table.h"

namespace Match3 {
namespace {

EffectManager::Source& CurrentSource() {
    static EffectManager::Source source;
    return source;
}

Engine::GameObject* Load(const std::string& path, bool cache) {
    auto& s = CurrentSource();
    if (s.load) return s.load(path, cache);
    return Framework::Asset::Res::LoadResource<Engine::GameObject>(path, cache);
}

} // namespace

void EffectContet::Play(float time) {
    ParticleUtil::PlayParticle(gameObject());
    StartCoroutine(Run(time));
}

// The handle is read after the wait and may be null by then; `fun` is still called, with null. The
// callback runs before recycling, so it gets the object before it is handed back.
Engine::Routine EffectContet::Run(float time) {
    co_await Engine::WaitForSeconds{time};
    Engine::GameObject* object = go.Get();
    ParticleUtil::StopParticle(object);
    if (fun) fun(object);
    if (isAutoDestroy && object) EffectManager::Recycle(object);
}

EffectManager& EffectManager::Instance() {
    static EffectManager manager;
    return manager;
}

void EffectManager::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

void EffectManager::Recycle(Engine::GameObject* object) {
    if (!object) return;
    auto& s = CurrentSource();
    if (s.recycle)
        s.recycle(object);
    else
        Framework::Asset::Res::Recycle(Engine::Handle<Engine::Object>(object));
}

Engine::GameObject* EffectManager::GetFightEffect(const std::string& prefabName, bool cache) {
    return Load(prefabName, cache);
}

// Recurses through the whole tree, because setting the layer on the root alone would leave the
// children on theirs.
void EffectManager::SetLayer(Engine::GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (const auto& child : object->Children())
        SetLayer(child.get(), layer);
}

Engine::GameObject* EffectManager::ShowFightOnceEffect(const std::string& prefabName, float time,
                                                       const std::string& /*bundleName*/, bool isAutoDestroy,
                                                       Callback fun, int layer, bool cache) {
    Engine::GameObject* object = Load(prefabName, cache);
    if (!object) {
        Engine::Log::Error("Can't find prafab:" + prefabName);
        if (fun) fun(nullptr);
        return nullptr;
    }
    SetLayer(object, layer == -1 ? Engine::LayerMask::NameToLayer("FightEffect") : layer);
    // With a time of 0 or less the object is returned as loaded: no particles are started here,
    // and neither `fun` nor recycling follows.
    if (time > 0) {
        // A reused object may already carry the component, so it is looked up before one is added.
        auto* content = object->GetComponent<EffectContet>();
        if (!content) content = object->AddComponent<EffectContet>();
        content->go = object;
        content->isAutoDestroy = isAutoDestroy;
        content->fun = std::move(fun);
        content->Play(time);
    }
    return object;
}

Engine::GameObject* EffectManager::ShowEffectOfRow(int effectRowId, float time, bool isAutoDestroy, Callback fun,
                                                   int layer, bool cache) {
    // An exception from the table leaves the row null, so a failed lookup and a row without an
    // effect name end in the same null callback.
    const Framework::Tables::TableEffectAndSound* row = nullptr;
    try {
        row = ::Table::EffectAndSound.Get(effectRowId);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Effect row ") + std::to_string(effectRowId) + ": " + e.what());
    }
    if (!row || !row->effectName || row->effectName->empty()) {
        Engine::Log::Error("No effect in effect row " + std::to_string(effectRowId));
        if (fun) fun(nullptr);
        return nullptr;
    }
    return ShowFightOnceEffect(*row->effectName, time, "", isAutoDestroy, std::move(fun), layer, cache);
}

} // namespace Match3
