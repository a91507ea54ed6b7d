#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace Engine {

// Position, rotation and scale of a GameObject relative to its parent. Every object has exactly
// one; the hierarchy itself is kept by GameObject and reached from here for convenience.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; OnTransformChanged(); }
    Quaternion LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q) { m_localRotation = q; OnTransformChanged(); }
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; OnTransformChanged(); }

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;

    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale); }
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 v) const { return Rotation() * v; }

    void Translate(Vector3 delta) { SetLocalPosition(m_localPosition + delta); }
    void Rotate(Vector3 eulers) { SetLocalRotation(m_localRotation * Quaternion::Euler(eulers)); }

    // Hierarchy conveniences.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Copies the local values of another transform (used when a transform kind is swapped).
    virtual void CopyFrom(const Transform& other);

    // Hierarchy notices for derived transforms (rect transforms re-anchor and re-layout on them).
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

protected:
    // Derived transforms (rect transforms) mark their layout dirty here.
    virtual void OnTransformChanged() {}

private:
    Vector3 m_localPosition{};
    Quaternion m_localRotation{};
    Vector3 m_localScale{1, 1, 1};
};

} // namespace Engine
