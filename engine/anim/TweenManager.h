#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenValue.h"
#include "engine/core/Runtime.h"

namespace Engine {

class TweenCore;
class TweenerCore;
class SequenceCore;
class Object;

// Owns every tween of the runtime and advances the running ones once per frame on the engine
// clock (scaled, or unscaled for tweens set to ignore the time scale). A tween created during a
// frame first moves in the next one, so a tween of d seconds started at game time T ends on the
// first frame whose time reaches T + d.
class TweenManager : public RuntimeService {
public:
    TweenManager();
    ~TweenManager() override;

    // The manager of the current runtime; null (with one logged error) when there is none.
    static TweenManager* Instance();

    void FrameUpdate() override;
    // One step of `scaledDt` / `unscaledDt` seconds for every running tween.
    void Advance(float scaledDt, float unscaledDt);

    TweenerCore* CreateTweener(TweenValueKind kind);
    SequenceCore* CreateSequence();

    // Ends the tweens whose target is `target` (null matches nothing); returns how many.
    int KillByTarget(const Object* target, bool complete);
    int KillById(const std::string& id, bool complete);
    int KillAll(bool complete);
    int CountByTarget(const Object* target, bool playingOnly) const;
    int PlayingCount() const;
    int ActiveCount() const;

    // The ease of tweens that set none.
    Ease defaultEase = Ease::OutQuad;

private:
    template <class F> int KillWhere(F&& match, bool complete);
    void Compact();
    void Register(std::unique_ptr<TweenCore> core);

    std::vector<std::unique_ptr<TweenCore>> m_cores;
    bool m_updating = false;
    bool m_dirty = false;
};

} // namespace Engine
