/*
 * Computes world poses by walking the parent chain on each query, and turns world-space setters
 * back into the local values that are stored. Setters call Touch, which takes a new clock tick
 * and, for a transform watched at or below itself, logs it once until TakeChanged empties the log.
 * Children are not touched when a parent moves; WorldStamp finds the newer tick further up the
 * chain.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"

namespace Engine {

Transform::~Transform() {
    // The slot is nulled rather than erased because other transforms hold indices into the same
    // log.
    if (_changedAt >= 0) ChangedLog()[static_cast<size_t>(_changedAt)] = nullptr;
}

std::vector<Transform*> Transform::TakeChanged() {
    std::vector<Transform*> taken;
    taken.swap(ChangedLog());
    // Clearing the index lets the next Touch log the transform again, and keeps the destructor
    // from writing to a stale slot in the new log.
    for (Transform* t : taken)
        if (t) t->_changedAt = -1;
    return taken;
}

Vec3 Transform::LocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(_localRotation));
}
void Transform::SetLocalEulerAngles(Vec3 d) {
    _localRotation = Quat(glm::radians(d));
    Touch();
}

Mat4 Transform::LocalMatrix() const {
    // Translation * rotation * scale, built directly rather than by multiplying three matrices.
    glm::mat3 r = glm::mat3_cast(_localRotation);
    Mat4 m(1.0f);
    // Each of the first three columns is a rotated axis times its scale, and the fourth is the
    // translation.
    m[0] = Vec4(r[0] * _localScale.x, 0);
    m[1] = Vec4(r[1] * _localScale.y, 0);
    m[2] = Vec4(r[2] * _localScale.z, 0);
    m[3] = Vec4(_localPosition, 1);
    return m;
}

Mat4 Transform::LocalToWorldMatrix() const {
    Mat4 m = LocalMatrix();
    for (const Transform* p = _parent; p; p = p->_parent) m = p->LocalMatrix() * m;
    return m;
}
Mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

// World poses compose position, rotation and scale up the chain (no skew), which is cheaper
// than building and multiplying matrices for every query.
Vec3 Transform::Position() const {
    Vec3 p = _localPosition;
    // Each parent scales, then rotates, then translates: local (3,0,0) under an unrotated parent
    // at (10,0,0) with scale 2 gives (16,0,0).
    for (const Transform* t = _parent; t; t = t->_parent)
        p = t->_localPosition + t->_localRotation * (t->_localScale * p);
    return p;
}

void Transform::SetPosition(Vec3 world) {
    Touch();
    if (!_parent) {
        _localPosition = world;
        return;
    }
    Vec3 pp = _parent->Position();
    Quat pr = _parent->Rotation();
    Vec3 ps = _parent->LossyScale();
    Vec3 local = glm::inverse(pr) * (world - pp);
    // Undoes the parent's steps in reverse: world x 16 less 10, over scale 2, gives 3. An axis
    // with zero parent scale skips the division.
    _localPosition = Vec3(ps.x != 0 ? local.x / ps.x : local.x, ps.y != 0 ? local.y / ps.y : local.y,
                          ps.z != 0 ? local.z / ps.z : local.z);
}

Quat Transform::Rotation() const {
    Quat q = _localRotation;
    for (const Transform* p = _parent; p; p = p->_parent) q = p->_localRotation * q;
    return q;
}
void Transform::SetRotation(Quat world) {
    world = glm::normalize(world);
    Touch();
    _localRotation = _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * world) : world;
}
Vec3 Transform::EulerAngles() const {
    return glm::degrees(glm::eulerAngles(Rotation()));
}
void Transform::SetEulerAngles(Vec3 d) {
    SetRotation(Quat(glm::radians(d)));
}

Vec3 Transform::LossyScale() const {
    Vec3 s = _localScale;
    for (const Transform* p = _parent; p; p = p->_parent) s *= p->_localScale;
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = local;
    // Starts at this transform, not its parent, so its own pose applies too.
    for (const Transform* t = this; t; t = t->_parent) p = t->_localPosition + t->_localRotation * (t->_localScale * p);
    return p;
}
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocalMatrix() * Vec4(world, 1.0f));
}
Vec3 Transform::TransformDirection(Vec3 local) const {
    return Rotation() * local;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world pose is read first, because it depends on the parent chain about to change.
    Vec3 wp = Position();
    Quat wr = Rotation();
    Vec3 ws = LossyScale();
    _owner->DetachFromParent();
    _parent = parent;
    // The new ancestors must count the watches in this whole subtree, or Touch on them would not
    // log their moves.
    if (parent && _watchedBelow) parent->AddWatchedUp(_watchedBelow);
    Touch();
    if (parent) parent->_children.push_back(this);
    // Runs before the world pose is restored, so at this point the old local values still apply
    // under the new parent.
    _owner->OnParentChanged();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parent ? parent->LossyScale() : Vec3(1);
        // World scale 6 under a parent of scale 2 becomes local 3. SetRotation has already taken a
        // new tick, which covers this write.
        _localScale =
            Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
    }
}

Transform* Transform::Find(std::string_view name) const {
    // Looks at direct children only; among equal names the first in sibling order wins.
    for (Transform* c : _children)
        if (c->_owner->Name() == name) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    // Removing first makes the index count places among the remaining siblings: moving A to 1 in
    // A, B, C gives B, A, C, and 9 clamps to 2, the end.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const int last = static_cast<int>(siblings.size());
    siblings.insert(siblings.begin() + std::clamp(index, 0, last), this);
}

}  // namespace Engine
