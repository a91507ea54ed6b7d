/*
 * Hands out copies of one panel template and keeps the component that awoke last as the shared
 * instance, through a handle.
 */
#include "src/debug/TestRes.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"

LV_REGISTER_COMPONENT(TestRes)

namespace {
Engine::Handle<TestRes>& Current() {
    static Engine::Handle<TestRes> current;
    return current;
}
} // namespace

TestRes* TestRes::Inst() {
    return Current().Get();
}

void TestRes::Awake() {
    Current() = Engine::Handle<TestRes>(this);
}

void TestRes::OnDestroy() {
    // Clears the slot only for its current holder, so destroying an older instance does not drop a
    // newer one.
    if (Current().Get() == this) Current().Reset();
}

Engine::GameObject* TestRes::LoadObject(const std::string&, Engine::GameObject* parent) {
    return Engine::InstantiateTemplate(TestUITemplate, parent);
}

void TestRes::Recycle(Engine::GameObject* copy) {
    if (copy) Engine::Object::Destroy(copy);
}
