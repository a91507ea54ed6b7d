#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
}

// A scene's source of test panels: every request gets a copy of its one template, whatever name
// is asked for.
class TestRes : public Engine::Component {
public:
    std::string TestUITemplate = "Prefab/UI/TestUI";

    static TestRes* Inst();

    void Awake() override;
    void OnDestroy() override;
    Engine::GameObject* LoadObject(const std::string& name, Engine::GameObject* parent = nullptr);
    void Recycle(Engine::GameObject* copy);
};
