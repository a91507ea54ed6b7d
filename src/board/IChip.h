#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "src/board/ChipMotion.h"
#include "src/board/ISlotContent.h"

namespace Match3 {

// Base of every piece in a slot's chip layer. Besides the slot-content base it moves the piece on
// screen: a falling routine that lives as long as the piece brings it to its slot whenever gravity
// has moved it there (asking gravity again on the way, so a fall goes on without stopping), plays
// the landing, and keeps the bomb-chain mark the tap rule puts on chips.
class IChip : public ISlotContent {
public:
    // Set when the piece starts to move, kept until the first idle check after it has come to rest;
    // the level rule sets it too and waits until every chip has cleared it.
    bool prepareFalling = false;
    // Board units per second; 0 at rest.
    float velocity = 0;
    // Moving towards its slot.
    bool falling = false;
    // A push; zero at rest (nothing in play sets it, see Explode).
    Engine::Vector3 impuls;
    // Set by each gravity move; the next landing plays its clip only when set.
    bool toLand = false;
    Engine::Handle<Engine::GameObject> bombChainEffect;
    bool isHasBombChainEffect = false;

    static constexpr float offsetThreshold = 1.0f;
    static constexpr float maxImpuls = 6.0f;
    static constexpr float minImpuls = 0.5f;

    Engine::Transform* iconTransform() const { return _iconTransform.Get(); }

    // Whether the piece covers 2x2 cells. Gravity asks it for every resting chip every frame, and the
    // piece's class never changes, so the answer is looked up once.
    bool IsBigSize() const {
        if (m_bigSize < 0) m_bigSize = dynamic_cast<const IBigSize*>(this) != nullptr ? 1 : 0;
        return m_bigSize == 1;
    }

    void Initialize() override;
    void Reset() override;
    // A moving piece has reached its slot at `velocity`.
    virtual void OnLand(float velocity);
    // Orders the bomb-chain mark's particles for the slot's row; the slot calls it when it re-sorts the chip.
    virtual void RefreshChainLayer();

    void AddBombChainEffect();
    void ClearBombChainEffect();
    // Empties the chip layer of the piece's slot (the shuffle lifts pieces out this way).
    void ParentRemove();
    void Flashing();
    void StopFlashing();
    // Where an explosion would push chips away from a point; pushes nothing in this game.
    static void Explode(Engine::Vector3 /*center*/, float /*radius*/, float /*force*/) {}

protected:
    // Pieces that want a call of OnLand(0) on every frame they rest (ingredients collect this way).
    virtual bool LandsWhileResting() const { return false; }
    // The child that holds the piece's picture; some pieces name another.
    virtual const char* IconPath() const { return "Icon"; }
    Engine::Handle<Engine::Transform> _iconTransform;

private:
    mutable signed char m_bigSize = -1;
    Engine::Routine ChipPhysics();
    // The one falling routine of this piece (a piece taken from the pool again starts a new one).
    Engine::Coroutine m_physics;
    bool MayFall() const;
    FallTunables Tunables() const;
    Engine::Vector3 Offset() const;
    void SetOffset(Engine::Vector3 offset);
};

} // namespace Match3
