#pragma once
#include "engine/core/Handle.h"
#include "src/boosters/IMultipleUseBooster.h"

namespace Engine {
class GameObject;
}

namespace Match3 {

// The hammer: one slot is hit once the hammer has come down on it. Bombs and ingredients cannot be
// picked.
class GloveBooster : public IMultipleUseBooster {
public:
    static constexpr int kEffectRow = 10;
    static constexpr float kSmashTime = 1.1f;

    Engine::Handle<Slot> slot;
    bool isClick = false;
    bool finish = true;

    LV_FIELDS_DERIVED(GloveBooster, IMultipleUseBooster)

    Engine::Routine Logic() override;
    void OnClick(Slot* picked) override {
        slot = picked;
        isClick = true;
    }

private:
    Engine::Routine Smash();
    // The hammer lands: the slot is hit and the board shaken.
    void OnFinish(Engine::GameObject* effect);

    bool m_landed = false;
};

} // namespace Match3
