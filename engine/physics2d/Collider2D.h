#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Rect.h"
#include "engine/templates/FieldsFwd.h"

namespace Engine {

// Base of the 2D shapes that point and ray casts hit. Shapes live in the object's local space (moved by
// `Offset`) and follow its transform; only the x/y plane counts.
class Collider2D : public Component {
public:
    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 o) { m_offset = o; }
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool on) { m_isTrigger = on; }

    // Whether the world point lies inside (edges included).
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // The outline in world space (a polygon; circles are approximated for bounds only).
    virtual std::vector<Vector2> WorldOutline() const = 0;
    // Axis-aligned world bounds.
    Engine::Rect Bounds() const;
    // Fraction along the segment from `from` to `to` where it first enters the shape (0 when it starts
    // inside); negative when it misses.
    virtual float SegmentEntry(Vector2 from, Vector2 to) const;

    static void DescribeFields(FieldSet<Collider2D>& f);

protected:
    // World point to the shape's local space (offset removed).
    Vector2 ToLocal(Vector2 world) const;

private:
    Vector2 m_offset{};
    bool m_isTrigger = false;
};

// A rectangle of `Size` around the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 s) { m_size = s; }
    bool OverlapPoint(Vector2 worldPoint) const override;
    std::vector<Vector2> WorldOutline() const override;
    static void DescribeFields(FieldSet<BoxCollider2D>& f);

private:
    Vector2 m_size{1, 1};
};

// A circle of `Radius` around the offset, scaled by the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float r) { m_radius = r; }
    Vector2 WorldCenter() const;
    float WorldRadius() const;
    bool OverlapPoint(Vector2 worldPoint) const override;
    std::vector<Vector2> WorldOutline() const override;
    float SegmentEntry(Vector2 from, Vector2 to) const override;
    static void DescribeFields(FieldSet<CircleCollider2D>& f);

private:
    float m_radius = 0.5f;
};

// One or more closed paths (even-odd rule: a path inside another makes a hole).
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();
    const std::vector<Vector2>& Points() const { return m_paths.front(); }
    void SetPoints(std::vector<Vector2> points);
    int PathCount() const { return static_cast<int>(m_paths.size()); }
    void SetPathCount(int n);
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    bool OverlapPoint(Vector2 worldPoint) const override;
    std::vector<Vector2> WorldOutline() const override;
    float SegmentEntry(Vector2 from, Vector2 to) const override;
    static void DescribeFields(FieldSet<PolygonCollider2D>& f);

private:
    std::vector<std::vector<Vector2>> m_paths;
};

} // namespace Engine
