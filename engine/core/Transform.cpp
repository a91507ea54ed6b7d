/*
 * Derives world-space values by climbing the parent chain on each call; nothing is cached here, so
 * the cost grows with depth. World setters convert to local values and go through the local
 * setters, which raise OnTransformChanged. Hierarchy calls forward to the GameObject and do
 * nothing or return null or 0 without one.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace Engine {

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = LocalMatrix();
    // The parent matrix stands on the left, so a point passes through the local matrix first and
    // then up through the ancestors.
    if (Transform* p = Parent()) return p->LocalToWorldMatrix() * local;
    return local;
}

Vector3 Transform::Position() const {
    if (Transform* p = Parent()) return p->TransformPoint(m_localPosition);
    return m_localPosition;
}

void Transform::SetPosition(Vector3 p) {
    // Needs an invertible parent matrix, so no ancestor may have an axis scaled to zero.
    if (Transform* parent = Parent())
        SetLocalPosition(parent->InverseTransformPoint(p));
    else
        SetLocalPosition(p);
}

Quaternion Transform::Rotation() const {
    if (Transform* p = Parent()) return p->Rotation() * m_localRotation;
    return m_localRotation;
}

void Transform::SetRotation(Quaternion q) {
    // Solves parent * local = q for local. Quaternion products do not commute, so the inverse must
    // stay on the left.
    if (Transform* p = Parent())
        SetLocalRotation(Quaternion::Inverse(p->Rotation()) * q);
    else
        SetLocalRotation(q);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = m_localScale;
    // Multiplies per axis and ignores rotations: scale (2, 1, 1) under (3, 1, 1) gives (6, 1, 1),
    // exact only while no rotation mixes unevenly scaled axes.
    for (Transform* p = Parent(); p; p = p->Parent()) s = Vector3::Scale(s, p->m_localScale);
    return s;
}

Transform* Transform::Parent() const {
    GameObject* go = gameObject();
    return go && go->Parent() ? go->Parent()->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (GameObject* go = gameObject()) go->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const { return gameObject() ? gameObject()->ChildCount() : 0; }

Transform* Transform::GetChild(int index) const {
    GameObject* child = gameObject() ? gameObject()->GetChild(index) : nullptr;
    return child ? child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* child = gameObject() ? gameObject()->FindChild(path) : nullptr;
    return child ? child->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject() ? gameObject()->GetSiblingIndex() : 0; }
void Transform::SetSiblingIndex(int index) {
    if (gameObject()) gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() {
    if (gameObject()) gameObject()->SetAsLastSibling();
}

void Transform::CopyFrom(const Transform& other) {
    m_localPosition = other.m_localPosition;
    m_localRotation = other.m_localRotation;
    m_localScale = other.m_localScale;
    // Notifies once, after all three fields are set, so an override never sees a half-copied
    // transform.
    OnTransformChanged();
}

} // namespace Engine
