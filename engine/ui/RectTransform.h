#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/Rect.h"
#include "engine/templates/FieldsFwd.h"

namespace Engine::UI {

// Told when the rectangle of its object changes size (or pivot), after the change.
class IRectTransformListener {
public:
    virtual ~IRectTransformListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

// The transform of UI objects: a rectangle placed relative to its parent's rectangle by anchors
// (normalised points of the parent), a pivot (normalised point of itself), an anchored position (pivot
// relative to the anchor reference point) and a size delta (size minus the anchored span). The local
// position follows from these and is kept up to date whenever the rectangle or its parent's changes;
// setting the local position directly moves the anchored position instead.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's rect transform, swapping one in (keeping the local position) when it has a plain one.
    static RectTransform* Ensure(GameObject* go);

    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 v);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // Lower-left corner relative to the lower-left anchor, and upper-right relative to the upper-right.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    // All anchors, pivot, position and size in one go (one notification).
    void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
             Vector2 sizeDelta);

    // The rectangle in local space (around the pivot).
    Engine::Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    RectTransform* ParentRect() const;
    // Recomputes the local position from the anchored values (after the parent changed).
    void ForceUpdateRectTransforms();

    void CopyFrom(const Transform& other) override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(FieldSet<RectTransform>& f);

protected:
    void OnTransformChanged() override;

private:
    Vector2 AnchorReference() const;
    Vector2 RectSizeFor(Vector2 parentSize) const;
    void Apply(bool sizeMayChange);
    void ParentRectChanged();
    void NotifyDimensionsChanged();
    void MarkParentLayoutDirty();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition{};
    Vector2 m_sizeDelta{100, 100};
    Vector2 m_lastSize{-1, -1};
    Vector2 m_lastPivot{-1, -1};
    bool m_syncing = false;
};

// A new object with a rect transform on the UI layer, under `parent` when given.
GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);

} // namespace Engine::UI
