#pragma once
// Position, rotation and scale of a scene object in a parent/child hierarchy.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Types.h"

namespace Engine {

class GameObject;

class Transform {
public:
    /// Part of its object; never made on its own.
    explicit Transform(GameObject* owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    /// The object this transform belongs to.
    GameObject& GetGameObject() const { return *_owner; }

    /// Position relative to the parent.
    Vec3 LocalPosition() const { return _localPosition; }
    /// Sets the position relative to the parent.
    void SetLocalPosition(Vec3 p) {
        _localPosition = p;
        Touch();
    }
    /// Rotation relative to the parent.
    Quat LocalRotation() const { return _localRotation; }
    /// Sets the rotation relative to the parent (normalised).
    void SetLocalRotation(Quat q) {
        _localRotation = glm::normalize(q);
        Touch();
    }
    /// Scale relative to the parent.
    Vec3 LocalScale() const { return _localScale; }
    /// Sets the scale relative to the parent.
    void SetLocalScale(Vec3 s) {
        _localScale = s;
        Touch();
    }
    /// Local rotation as Euler angles in degrees (x, y, z).
    Vec3 LocalEulerAngles() const;
    /// Sets the local rotation from Euler angles in degrees.
    void SetLocalEulerAngles(Vec3 degrees);

    /// World position.
    Vec3 Position() const;
    /// Moves the transform to a world position (the local position follows).
    void SetPosition(Vec3 world);
    /// World rotation.
    Quat Rotation() const;
    /// Sets the world rotation.
    void SetRotation(Quat world);
    /// World rotation as Euler angles in degrees.
    Vec3 EulerAngles() const;
    /// Sets the world rotation from Euler angles in degrees.
    void SetEulerAngles(Vec3 degrees);
    /// World scale, ignoring rotation skew.
    Vec3 LossyScale() const;

    /// Translation * rotation * scale relative to the parent.
    Mat4 LocalMatrix() const;
    /// Local space to world space, through every parent.
    Mat4 LocalToWorldMatrix() const;
    /// World space to local space.
    Mat4 WorldToLocalMatrix() const;
    /// A local point in world space.
    Vec3 TransformPoint(Vec3 local) const;
    /// A world point in local space.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// A local direction in world space (rotation only).
    Vec3 TransformDirection(Vec3 local) const;
    /// The local +x axis in world space.
    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    /// The local +y axis in world space.
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }
    /// The local +z axis in world space.
    Vec3 Forward() const { return TransformDirection({0, 0, 1}); }
    /// Moves by a world offset.
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }

    /// The parent, or nullptr for a root.
    Transform* Parent() const { return _parent; }
    /// Re-parents this transform (nullptr: becomes a root of its scene). With worldPositionStays
    /// the world pose is kept; otherwise the local pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Number of direct children.
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Direct child i in sibling order (throws when out of range).
    Transform* GetChild(int i) const { return _children.at(static_cast<size_t>(i)); }
    /// Direct children in sibling order.
    const std::vector<Transform*>& Children() const { return _children; }
    /// Direct child by object name, or nullptr.
    Transform* Find(std::string_view name) const;
    /// Whether `other` is this transform or one of its ancestors.
    bool IsChildOf(const Transform* other) const;
    /// Index among the parent's children (0 for a root).
    int SiblingIndex() const;
    /// Moves this transform to position `index` among its parent's children (clamped to the
    /// first and last place); a root stays where it is. Not while the parent's children are
    /// being walked.
    void SetSiblingIndex(int index);

    /// Changes whenever the world pose may have changed: a local change of this transform or of
    /// any parent, or a new parent anywhere up the chain. Equal stamps mean an unchanged pose, so
    /// a reader can skip recomputing it.
    uint64_t WorldStamp() const {
        // Remembered until the next change anywhere, so a pass over many objects that share
        // parents walks each chain once.
        if (_memoClock != _clock) {
            const uint64_t up = _parent ? _parent->WorldStamp() : 0;
            _memoStamp = _stamp > up ? _stamp : up;
            _memoClock = _clock;
        }
        return _memoStamp;
    }
    /// Moves on with every change to any transform (and any object's layer): equal values mean
    /// nothing that a world stamp covers changed in between.
    static uint64_t ChangeClock() { return _clock; }
    /// Every watched transform, or one with a watched transform below it, changed since the
    /// last call, each once, in order of first change; entries of transforms freed meanwhile are
    /// null. For a reader that would otherwise have to look at every object to find the few that
    /// moved (one such reader at a time).
    static std::vector<Transform*> TakeChanged();
    /// Counts a reader's interest in this transform (see TakeChanged); each Watch is paired with
    /// an Unwatch.
    void Watch() {
        ++_watched;
        AddWatchedUp(1);
    }
    void Unwatch() {
        if (_watched == 0) return;
        --_watched;
        AddWatchedUp(-1);
    }
    bool IsWatched() const { return _watched > 0; }
    /// Watches on this transform and everything below it.
    int64_t WatchedBelow() const { return _watchedBelow; }

private:
    friend class GameObject;
    // Every change takes the next tick of one clock, so the largest tick up a chain grows with
    // any change in it.
    void Touch() {
        _stamp = ++_clock;
        if (_watchedBelow > 0 && _changedAt < 0) {
            std::vector<Transform*>& log = ChangedLog();
            _changedAt = static_cast<int64_t>(log.size());
            log.push_back(this);
        }
    }
    // Never freed: transforms may be destroyed during static destruction.
    static std::vector<Transform*>& ChangedLog() {
        static auto* log = new std::vector<Transform*>();
        return *log;
    }
    static inline uint64_t _clock = 0;
    int64_t _changedAt = -1;  // place in the change log, or -1
    int64_t _watched = 0;
    int64_t _watchedBelow = 0;
    void AddWatchedUp(int64_t n) {
        for (Transform* t = this; t; t = t->_parent) t->_watchedBelow += n;
    }
    uint64_t _stamp = ++_clock;
    mutable uint64_t _memoClock = 0;
    mutable uint64_t _memoStamp = 0;
    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0, 0, 0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1, 1, 1};
};

}  // namespace Engine
