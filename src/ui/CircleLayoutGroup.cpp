/*
 * Places objects on circles in two independent ways. CircleLayoutGroup is a layout component:
 * enabling it and the layout callbacks lead to Recompute, which turns the mode into a start angle
 * and a step in radians, and Place then positions the children and reports the space they take.
 * RadiusLayout spreads items over one or two arcs and tweens them there; SetItems must come before
 * Play, and Clear recycles the objects. Both measure angles from the positive x axis towards
 * positive y.
 */
#include "src/ui/CircleLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(Tavrin::Scripts::Framework::UI::CircleLayoutGroup)
LV_REGISTER_COMPONENT(Tavrin::Scripts::Animation::RadiusLayout)

namespace Tavrin::Scripts::Framework::UI {

namespace {
constexpr float kDeg = 0.017453292f;
}

void CircleLayoutGroup::OnEnable() {
    LayoutGroup::OnEnable();
    Recompute();
}

void CircleLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    Recompute();
}

void CircleLayoutGroup::CalculateLayoutInputVertical() {
    Recompute();
}
void CircleLayoutGroup::SetLayoutHorizontal() {
    Recompute();
}
void CircleLayoutGroup::SetLayoutVertical() {
    Recompute();
}

// Inactive children, those without a RectTransform and those with any component asking to be
// ignored take no slot, so the others close up the gap.
std::vector<Engine::UI::RectTransform*> CircleLayoutGroup::LayoutChildren() const {
    std::vector<Engine::UI::RectTransform*> out;
    for (const auto& child : gameObject()->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        auto* rect = child->GetComponent<Engine::UI::RectTransform>();
        if (!rect) continue;
        bool ignored = false;
        for (auto* ignorer : child->GetComponents<Engine::UI::ILayoutIgnorer>())
            ignored |= ignorer->IgnoreLayout();
        if (!ignored) out.push_back(rect);
    }
    return out;
}

void CircleLayoutGroup::Recompute() {
    if (!gameObject() || gameObject()->ChildCount() == 0) return;
    std::vector<Engine::UI::RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n < 1) return;
    float start = initAngle * kDeg;
    float step = 0;
    if (mode == LayoutMode::Hypodispersion) {
        // Full circle: 4 children get a step of 90 degrees, and the last does not land on the
        // first.
        step = 2.0f * 3.14159265f / static_cast<float>(n);
    } else if (mode == LayoutMode::Sector) {
        const float arc = sectorAngle * kDeg;
        if (keepRadLen) {
            // Arc length over radius gives radians: a spacing of 50 at radius 100 is 0.5. A zero
            // radius would divide by zero, so the step is 0.
            step = radius != 0 ? keepRadLenVal / radius : 0;
            if (sectorAlignCenter) {
                // Moves to the middle of the sector, then back by half the span of the children.
                // With initAngle 0, a 90 degree sector, a 20 degree step, 3 children and
                // sectorClockwise set, the angles are 25, 45 and 65.
                start += arc * (sectorClockwise ? 0.5f : -0.5f);
                if (n >= 2)
                    start += (sectorClockwise ? -1.0f : 1.0f) * static_cast<float>(n - 1) * 0.5f * step;
            }
        } else if (sectorAlignCenter) {
            // One more gap than children leaves equal room at both ends: 2 children in 90 degrees
            // stand 30 and 60 from the start.
            step = arc / static_cast<float>(n + 1);
            start += sectorClockwise ? step : -step;
        } else {
            // Children reach both ends: 3 in 90 degrees stand 0, 45 and 90 from the start. A
            // single child stays at the start, which avoids dividing by zero.
            step = n == 1 ? 0 : arc / static_cast<float>(n - 1);
        }
        // With sectorClockwise set the angles grow from the start; without it they fall.
        if (!sectorClockwise) step = -step;
    } else {
        return;
    }
    Place(children, start, step);
}

void CircleLayoutGroup::Place(const std::vector<Engine::UI::RectTransform*>& children, float start,
                              float step) {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (size_t i = 0; i < children.size(); ++i) {
        Engine::UI::RectTransform* child = children[i];
        // Read before the anchors change, because moving stretched anchors alters the size; it is
        // set again below.
        const Engine::Vector2 size = child->Size();
        child->SetPivot({0.5f, 0.5f});
        child->SetAnchorMin({0.5f, 0.5f});
        child->SetAnchorMax({0.5f, 0.5f});
        child->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, size.x);
        child->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, size.y);
        const float angle = static_cast<float>(i) * step + start;
        const float z = child->LocalPosition().z;
        child->SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), z});
        const Engine::Vector3 p = child->LocalPosition();
        const Engine::Vector3 s = child->LocalScale();
        const float hx = size.x * s.x * 0.5f, hy = size.y * s.y * 0.5f;
        if (first) {
            minX = p.x - hx, maxX = p.x + hx, minY = p.y - hy, maxY = p.y + hy;
            first = false;
        } else {
            minX = std::min(minX, p.x - hx), maxX = std::max(maxX, p.x + hx);
            minY = std::min(minY, p.y - hy), maxY = std::max(maxY, p.y + hy);
        }
    }
    SetLayoutInputForAxis(radius, maxX - minX, 0, 0);
    SetLayoutInputForAxis(radius, maxY - minY, 0, 1);
}

} // namespace Tavrin::Scripts::Framework::UI

namespace Tavrin::Scripts::Animation {

// 4 items split into 3 + 1, 6 into 4 + 2, 8 into 5 + 3. Above 8 the split stays 5 + 3 and an error
// is logged, so Play leaves the remaining items where they are.
void RadiusLayout::CalcLayerCount(int totalCount, int& layer1Count, int& layer2Count) {
    if (totalCount <= 3) {
        layer1Count = totalCount, layer2Count = 0;
    } else if (totalCount <= 5) {
        layer1Count = 3, layer2Count = totalCount - 3;
    } else if (totalCount == 6) {
        layer1Count = 4, layer2Count = 2;
    } else if (totalCount <= 8) {
        layer1Count = 5, layer2Count = totalCount - 5;
    } else {
        layer1Count = 5, layer2Count = 3;
        Engine::Log::Error("Radius Layout 最大支持8个元素");
    }
}

// Fans out symmetrically around 90 degrees, straight up, alternating sides. With an angle of 30, 3
// points lie at 90, 120, 60 and 4 points at 105, 75, 135, 45.
std::vector<Engine::Vector2> RadiusLayout::GetLayerPositions(float radius, float angle, int count) {
    std::vector<Engine::Vector2> out;
    auto add = [&](float theta) {
        if (static_cast<int>(out.size()) >= count) return;
        const float rad = theta / 180.0f * 3.1415927f;
        out.push_back({radius * std::cos(rad), radius * std::sin(rad)});
    };
    if (count % 2 == 1) {
        add(90);
        for (int k = 1; static_cast<int>(out.size()) < count; ++k) {
            add(90 + static_cast<float>(k) * angle);
            add(90 - static_cast<float>(k) * angle);
        }
    } else {
        for (int k = 0; static_cast<int>(out.size()) < count; ++k) {
            add(90 + (static_cast<float>(k) + 0.5f) * angle);
            add(90 - (static_cast<float>(k) + 0.5f) * angle);
        }
    }
    return out;
}

void RadiusLayout::SetItems(const std::vector<Common::IAnimationItem*>& items) {
    _items.clear();
    // The handle can tell later whether the object still lives, which the bare item pointer
    // cannot. A null item gets an empty handle and Play skips it.
    for (Common::IAnimationItem* item : items)
        _items.push_back({item, Engine::Handle<Engine::GameObject>(item ? item->GetGameObject() : nullptr)});
}

std::vector<Common::IAnimationItem*> RadiusLayout::items() const {
    std::vector<Common::IAnimationItem*> out;
    for (const Item& entry : _items)
        if (entry.object) out.push_back(entry.item);
    return out;
}

void RadiusLayout::Play(std::function<void()> callback) {
    int c1 = 0, c2 = 0;
    CalcLayerCount(static_cast<int>(_items.size()), c1, c2);
    _positions = GetLayerPositions(R1, Angle1, c1);
    if (c2 > 0)
        for (Engine::Vector2 p : GetLayerPositions(R2, Angle2, c2))
            _positions.push_back(p);
    const size_t count = std::min(_positions.size(), _items.size());
    for (size_t i = 0; i < count; ++i) {
        Item entry = _items[i];
        Engine::GameObject* go = entry.object.Get();
        if (!go) continue;
        const float delay = TimeInterval * static_cast<float>(i);
        // Holds its own copy of the entry, since the callbacks run later, when _items may be
        // cleared or the object destroyed.
        auto alive = [entry] { return entry.object.IsAlive() ? entry.item : nullptr; };
        Engine::Tween::NewSequence().SetTarget(go).AppendInterval(delay).AppendCallback([alive] {
            if (auto* item = alive()) item->OnAnimationEvent(EventItemStarted);
        });
        const Engine::Vector2 p = _positions[i];
        // Every move lasts Duration and the delay grows with the index, so the final item's
        // completion stands for the whole.
        const bool last = i + 1 == _positions.size() || i + 1 == count;
        Engine::DOLocalMove(go->transform(), {p.x, p.y, 0}, Duration)
            .SetEase(Ease)
            .SetDelay(delay)
            .OnComplete([alive, last, callback] {
                if (auto* item = alive()) item->OnAnimationEvent(EventItemCompleted);
                if (last && callback) callback();
            });
    }
}

void RadiusLayout::Clear() {
    for (const Item& entry : _items)
        if (Engine::GameObject* go = entry.object.Get()) UIRes::Recycle(go);
    // Forgotten too: the items' objects are handed back and must not be moved again.
    _items.clear();
}

} // namespace Tavrin::Scripts::Animation
