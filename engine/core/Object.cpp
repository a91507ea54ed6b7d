/*
 * Gives each object a unique id and a shared token that its destructor empties, and routes
 * destruction requests to the virtual hooks, ignoring null.
 */
#include "engine/core/Object.h"

namespace Engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : m_token(std::make_shared<ObjectToken>()), m_instanceId(g_nextInstanceId++) {
    m_token->object = this;
}

Object::~Object() { m_token->object = nullptr; }

void Object::Destroy(Object* object) {
    if (object && !object->m_destroyPending) object->RequestDestroy();
}

void Object::DestroyImmediate(Object* object) {
    if (object) object->DestroyNow();
}

} // namespace Engine
