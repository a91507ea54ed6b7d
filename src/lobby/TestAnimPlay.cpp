/*
 * Hooks a button, found through buttonGo, to play the state named by StateName on this object's
 * animator. A missing button or animator makes it do nothing.
 */
#include "src/lobby/TestAnimPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(TestAnimPlay)

namespace {
// Gives a printable name even when no button object is set.
std::string NameOf(Engine::GameObject* go) {
    return go ? go->Name() : std::string("(none)");
}
} // namespace

void TestAnimPlay::Awake() {
    _animator = gameObject()->GetComponent<Engine::Animator>();
    Engine::Log::Info("TestAnimPlay button " + NameOf(buttonGo.Get()));
    if (Engine::GameObject* go = buttonGo.Get()) _playButton = go->GetComponent<Engine::UI::Button>();
    if (auto* b = _playButton.Get()) b->OnClick().AddListener({this, &TestAnimPlay::Play});
}

void TestAnimPlay::Start() {
    // Logged again so that the button reference can be compared between Awake and Start.
    Engine::Log::Info("TestAnimPlay button " + NameOf(buttonGo.Get()));
}

void TestAnimPlay::Play() {
    if (auto* a = _animator.Get()) a->Play(StateName);
}
