#pragma once
#include <memory>
#include <string>

namespace Engine {

// Shared liveness record of one engine object: handles keep it, the object clears it when it ends.
struct ObjectToken {
    class Object* object = nullptr;
};

// Base of everything the engine owns and hands out by handle (objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return m_instanceId; }
    const std::shared_ptr<ObjectToken>& Token() const { return m_token; }

    // Deferred destruction: the object stays usable until the end of the current frame.
    static void Destroy(Object* object);
    // Ends the object now (scene unloading, tests).
    static void DestroyImmediate(Object* object);

    bool IsDestroyPending() const { return m_destroyPending; }

protected:
    virtual void RequestDestroy() = 0;
    virtual void DestroyNow() = 0;
    bool m_destroyPending = false;

private:
    std::shared_ptr<ObjectToken> m_token;
    int m_instanceId;
};

} // namespace Engine
