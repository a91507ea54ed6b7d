/*
 * Works out a graphic's fading tint, decides whether a hit on it counts and reports layout
 * changes. A fade is stored only as end points, start time and duration, and CurrentTint computes
 * the value whenever it is asked, so nothing has to run each frame. There is one fade at a time,
 * shared by colour and alpha.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::GetCanvas() const {
    for (const GameObject* go = gameObject(); go; go = go->Parent())
        for (Canvas* c : go->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

// Starts from the tint shown now, so a fade that interrupts another does not jump: 0.05 s into a
// 0.2 s fade of alpha from 1 to 0, the new one begins at 0.75.
void Graphic::CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Engine::Color current = CurrentTint();
    if (!useAlpha) target.a = current.a;
    m_fade.from = current;
    m_fade.to = target;
    m_fade.unscaled = ignoreTimeScale;
    m_fade.start = ignoreTimeScale ? Time::UnscaledTime() : Time::GameTime();
    m_fade.duration = std::max(0.0f, duration);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Engine::Color target = CurrentTint();
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

Engine::Color Graphic::CurrentTint() const {
    // A zero duration means the target applies at once; it also keeps the division below from
    // dividing by zero.
    if (m_fade.duration <= 0) return m_fade.to;
    double now = m_fade.unscaled ? Time::UnscaledTime() : Time::GameTime();
    float t = static_cast<float>(std::clamp((now - m_fade.start) / m_fade.duration, 0.0, 1.0));
    return Engine::Color::Lerp(m_fade.from, m_fade.to, t);
}

Engine::Color Graphic::DrawColor() const {
    return m_color * CurrentTint();
}

// Walks up from this object, and one refusing filter is enough to reject the hit. A group that
// ignores its parents is still asked itself but silences the groups after it, while filters that
// are not groups keep their say. An enabled canvas that overrides sorting ends the walk after its
// own object.
bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
    bool ignoreParentGroups = false;
    for (const GameObject* go = gameObject(); go; go = go->Parent()) {
        bool continueUp = true;
        for (const auto& c : go->Components()) {
            if (auto* canvas = dynamic_cast<Canvas*>(c.get());
                canvas && canvas->IsActiveAndEnabled() && canvas->OverrideSorting())
                continueUp = false;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
            if (!filter) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
                if (!group->IsActiveAndEnabled()) continue;
                if (ignoreParentGroups) continue;
                if (group->IgnoreParentGroups()) ignoreParentGroups = true;
                if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
                continue;
            }
            if (!c->IsActiveAndEnabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (!continueUp) break;
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// Appearing or disappearing can change how the parent arranges its children.
void Graphic::OnEnable() {
    SetLayoutDirty();
}
void Graphic::OnDisable() {
    SetLayoutDirty();
}

} // namespace Engine::UI
