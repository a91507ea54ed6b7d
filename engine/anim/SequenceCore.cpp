/*
 * Runs nested tweens and callbacks on one shared time axis. Insert and InsertCallback give each
 * item a start and an end, keep the list sorted and stretch duration; ApplySpan then turns a
 * stretch of the timeline's time into a local time for the children it touches. The list is walked
 * forwards, or from the back on the odd loops of a yoyo. On the forward walk a child starts when
 * the span first reaches it, and a dead target or failed startup there kills the whole tree from
 * the root.
 */
#include "engine/anim/SequenceCore.h"

#include <algorithm>

namespace Engine {

void SequenceCore::Place(Item item) {
    // upper_bound lands after equal starts, so items placed at the same time keep their insertion
    // order.
    auto it = std::upper_bound(m_items.begin(), m_items.end(), item.start,
                               [](float t, const Item& i) { return t < i.start; });
    m_items.insert(it, std::move(item));
}

bool SequenceCore::Insert(float at, TweenCore* t) {
    if (!t || t == this || t->parent || t->started || !t->alive) return false;
    // The child's delay becomes part of its place and is zeroed below: at 2 with delay 0.5 it
    // starts at 2.5, and with duration 0.5 and 3 loops it ends at 4.
    at += t->delay;
    // An endless child would have no finite end to extend the timeline to, so it plays once.
    if (t->IsInfinite()) t->loops = 1;
    t->parent = this;
    t->inSequence = true;
    t->autoKill = false;
    t->delay = 0;
    t->elapsedDelay = 0;
    t->delayComplete = true;
    t->playing = true;
    lastInsertTime = at;
    const float full = t->duration * static_cast<float>(std::max(1, t->loops));
    Place(Item{t, {}, at, at + full});
    ExtendTo(at + full);
    complete = false;
    return true;
}

void SequenceCore::InsertCallback(float at, std::function<void()> cb) {
    lastInsertTime = at;
    Place(Item{nullptr, std::move(cb), at, at});
    ExtendTo(at);
    complete = false;
}

void SequenceCore::Shift(float seconds) {
    for (auto& i : m_items) {
        i.start += seconds;
        i.end += seconds;
    }
    duration += seconds;
}

void SequenceCore::ExtendTo(float seconds) {
    if (seconds > duration) duration = seconds;
}

bool SequenceCore::Startup() {
    return TargetAlive();
}

void SequenceCore::ApplySpan(int loop, float from, float to, bool loopStart, bool nested) {
    if (!TargetAlive()) {
        Root()->KillSilently();
        return;
    }
    const bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
    // An odd yoyo loop mirrors time: with duration 4, the span 1 to 1.5 becomes 3 to 2.5.
    const float tf = backwards ? duration - from : from;
    const float tt = backwards ? duration - to : to;
    if (!backwards) {
        // Callbacks at the very start fire as the loop begins (a yoyo fires them on its way back).
        const bool includeStart = loopStart && tf == 0 && (loopType != LoopType::Yoyo || loop == 0);
        for (size_t i = 0; i < m_items.size(); ++i) {
            Item& item = m_items[i];
            if (!item.tween) {
                const float eps = static_cast<float>(kTimeEpsilon);
                // The start of the span is excluded and its end included, so a callback at 1.0
                // fires in the span 0.9 to 1.0 and not again in 1.0 to 1.1.
                const bool crossed = (item.start > tf + eps && item.start <= tt + eps) ||
                                     (includeStart && item.start <= tf + eps);
                if (crossed && nested && item.callback) {
                    auto cb = item.callback; // the item list may grow inside the callback
                    if (!Fire(cb)) return;
                }
                continue;
            }
            TweenCore* child = item.tween;
            if (tt + static_cast<float>(kTimeEpsilon) < item.start) continue;
            // The last test lets a zero-length child through when the span begins exactly on it.
            if (tf > item.end || (tf == item.end && child->complete && tf > item.start)) continue;
            if (!child->TargetAlive()) {
                Root()->KillSilently();
                return;
            }
            if (!child->started) {
                child->started = true;
                if (!child->DoStartup()) {
                    Root()->KillSilently();
                    return;
                }
                if (nested && !child->Fire(&TweenExtras::onStart)) return;
                if (!alive) return;
            }
            // Clamping to the child's end makes it land on its final position when a frame
            // overshoots: for a child from 2.5 to 4 and tt = 5 it gets 1.5.
            child->GotoFull(std::min(tt, item.end) - item.start, nested, nested);
            if (!alive) return;
        }
    } else {
        for (size_t k = m_items.size(); k-- > 0;) {
            Item& item = m_items[k];
            if (!item.tween) {
                if (item.start < tf && item.start >= tt && nested && item.callback) {
                    auto cb = item.callback;
                    if (!Fire(cb)) return;
                }
                continue;
            }
            TweenCore* child = item.tween;
            // A child that was never started has nothing to play back.
            if (!child->startupDone || tf < item.start || tt > item.end) continue;
            child->GotoFull(std::max(tt - item.start, 0.0f), false, false);
            if (!alive) return;
        }
    }
}

void SequenceCore::RewindSilently() {
    completedLoops = 0;
    position = 0;
    complete = false;
    // Last to first, so where several children drive one value the earliest child is rewound last
    // and its start remains.
    for (size_t k = m_items.size(); k-- > 0;) {
        TweenCore* child = m_items[k].tween;
        if (child && child->startupDone && child->alive) child->RewindSilently();
    }
}

void SequenceCore::OnLoopBoundary(int) {
    // A yoyo plays back from where the loop ended; a rewind here would make it jump.
    if (loopType == LoopType::Yoyo) return;
    // Restarting: every nested tween goes back to its start before the loop plays again.
    for (size_t k = m_items.size(); k-- > 0;) {
        TweenCore* child = m_items[k].tween;
        if (child && child->startupDone && child->alive) child->RewindSilently();
    }
}

void SequenceCore::OnKilled() {
    // Insert turned autoKill off for the children, so they end together with the timeline here.
    for (auto& item : m_items)
        if (item.tween) item.tween->KillSilently();
}

} // namespace Engine
