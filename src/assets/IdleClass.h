#pragma once

namespace Framework::Asset {

// Base of the caches: whether the thing is idle (nothing of it in use) and since when, by the engine's
// fixed-step clock. Idleness is recomputed only when something is handed out or back.
class IdleClass {
public:
    virtual ~IdleClass() = default;

    double IdleTime() const { return _idleTime; }
    virtual bool Idle() const { return _idle; }
    // Becoming idle stamps the time.
    virtual void Idle(bool value);
    virtual void CheckIdle() { Idle(false); }

protected:
    double _idleTime = 0;
    bool _idle = false;
};

} // namespace Framework::Asset
