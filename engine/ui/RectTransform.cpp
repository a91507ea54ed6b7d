#include "engine/ui/RectTransform.h"

#include "engine/render/SortingLayer.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {
namespace {
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
} // namespace

RectTransform* RectTransform::Ensure(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) return rt;
    auto* rt = static_cast<RectTransform*>(go->ReplaceTransform(std::make_unique<RectTransform>()));
    // The copied local position was read before the new transform knew its parent: anchor it now.
    Vector3 lp = rt->LocalPosition();
    rt->m_anchoredPosition = Vector2{lp.x, lp.y} - rt->AnchorReference();
    rt->m_lastSize = rt->GetRect().Size();
    rt->m_lastPivot = rt->m_pivot;
    return rt;
}

GameObject* CreateUIObject(std::string name, GameObject* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    if (!go) return nullptr;
    go->SetLayer(parent ? parent->Layer() : LayerMask::kUI);
    RectTransform::Ensure(go);
    return go;
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* go = gameObject();
    GameObject* parent = go ? go->Parent() : nullptr;
    return parent ? dynamic_cast<RectTransform*>(parent->transform()) : nullptr;
}

Vector2 RectTransform::RectSizeFor(Vector2 parentSize) const {
    return {parentSize.x * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
            parentSize.y * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
}

Engine::Rect RectTransform::GetRect() const {
    RectTransform* p = ParentRect();
    Vector2 size = RectSizeFor(p ? p->GetRect().Size() : Vector2{});
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = ParentRect();
    if (!p) return {};
    Engine::Rect pr = p->GetRect();
    float ax = Lerp(m_anchorMin.x, m_anchorMax.x, m_pivot.x);
    float ay = Lerp(m_anchorMin.y, m_anchorMax.y, m_pivot.y);
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::Apply(bool sizeMayChange) {
    Vector2 ref = AnchorReference();
    Vector3 lp = LocalPosition();
    Vector3 want{ref.x + m_anchoredPosition.x, ref.y + m_anchoredPosition.y, lp.z};
    if (want != lp) {
        m_syncing = true;
        SetLocalPosition(want);
        m_syncing = false;
    }
    if (!sizeMayChange) return;
    Vector2 size = GetRect().Size();
    if (size != m_lastSize || m_pivot != m_lastPivot) {
        m_lastSize = size;
        m_lastPivot = m_pivot;
        NotifyDimensionsChanged();
    }
}

void RectTransform::NotifyDimensionsChanged() {
    GameObject* go = gameObject();
    if (!go) return;
    // Children anchored to this rectangle move (and stretch) with it.
    for (int i = 0; i < go->ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(go->GetChild(i)->transform()))
            child->ParentRectChanged();
    for (const auto& c : go->Components())
        if (auto* l = dynamic_cast<IRectTransformListener*>(c.get()); l && c->IsActiveAndEnabled())
            l->OnRectTransformDimensionsChange();
    if (go->ActiveInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::ParentRectChanged() {
    Apply(true);
}

void RectTransform::ForceUpdateRectTransforms() {
    Apply(true);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == m_anchorMin) return;
    m_anchorMin = v;
    Apply(true);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == m_anchorMax) return;
    m_anchorMax = v;
    Apply(true);
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == m_pivot) return;
    m_pivot = v;
    Apply(true);
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    m_anchoredPosition = v;
    Apply(false);
}
Vector3 RectTransform::AnchoredPosition3D() const {
    return {m_anchoredPosition.x, m_anchoredPosition.y, LocalPosition().z};
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector3 lp = LocalPosition();
    if (lp.z != v.z) {
        m_syncing = true;
        SetLocalPosition({lp.x, lp.y, v.z});
        m_syncing = false;
    }
    SetAnchoredPosition({v.x, v.y});
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == m_sizeDelta) return;
    m_sizeDelta = v;
    Apply(true);
}
void RectTransform::Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                        Vector2 sizeDelta) {
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_pivot = pivot;
    m_anchoredPosition = anchoredPosition;
    m_sizeDelta = sizeDelta;
    Apply(true);
}

Vector2 RectTransform::OffsetMin() const {
    return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}
Vector2 RectTransform::OffsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    m_sizeDelta -= offset;
    m_anchoredPosition += Vector2::Scale(offset, Vector2::One() - m_pivot);
    Apply(true);
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    m_sizeDelta += offset;
    m_anchoredPosition += Vector2::Scale(offset, m_pivot);
    Apply(true);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Engine::Rect r = GetRect();
    corners[0] = {r.XMin(), r.YMin(), 0};
    corners[1] = {r.XMin(), r.YMax(), 0};
    corners[2] = {r.XMax(), r.YMax(), 0};
    corners[3] = {r.XMax(), r.YMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    Matrix4x4 m = LocalToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        corners[i] = m.MultiplyPoint(corners[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    RectTransform* p = ParentRect();
    Vector2 parentSize = p ? p->GetRect().Size() : Vector2{};
    Vector2 sd = m_sizeDelta;
    if (a == 0)
        sd.x = size - parentSize.x * (m_anchorMax.x - m_anchorMin.x);
    else
        sd.y = size - parentSize.y * (m_anchorMax.y - m_anchorMin.y);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    if (vertical) {
        m_anchorMin.y = m_anchorMax.y = anchor;
        m_sizeDelta.y = size;
        m_anchoredPosition.y = end ? -inset - size * (1 - m_pivot.y) : inset + size * m_pivot.y;
    } else {
        m_anchorMin.x = m_anchorMax.x = anchor;
        m_sizeDelta.x = size;
        m_anchoredPosition.x = end ? -inset - size * (1 - m_pivot.x) : inset + size * m_pivot.x;
    }
    Apply(true);
}

void RectTransform::CopyFrom(const Transform& other) {
    Transform::CopyFrom(other);
    if (auto* o = dynamic_cast<const RectTransform*>(&other)) {
        m_anchorMin = o->m_anchorMin;
        m_anchorMax = o->m_anchorMax;
        m_pivot = o->m_pivot;
        m_anchoredPosition = o->m_anchoredPosition;
        m_sizeDelta = o->m_sizeDelta;
    }
}

void RectTransform::OnTransformChanged() {
    if (m_syncing) return;
    Vector3 lp = LocalPosition();
    m_anchoredPosition = Vector2{lp.x, lp.y} - AnchorReference();
}

void RectTransform::OnTransformParentChanged() {
    Apply(true);
}

void RectTransform::OnTransformChildrenChanged() {
    if (gameObject() && gameObject()->ActiveInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::MarkParentLayoutDirty() {
    if (RectTransform* p = ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(p);
}

void RectTransform::OnEnable() {
    MarkParentLayoutDirty();
}
void RectTransform::OnDisable() {
    MarkParentLayoutDirty();
}

} // namespace Engine::UI
