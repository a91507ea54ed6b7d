#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"

// A test helper: its button plays one animation state of the animator on its object.
class TestAnimPlay : public Engine::Component {
public:
    std::string StateName;
    Engine::Handle<Engine::GameObject> buttonGo;

    void Awake() override;
    void Start() override;
    void Play();

    LV_FIELDS(TestAnimPlay, StateName, buttonGo)

private:
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::UI::Button> _playButton;
};
