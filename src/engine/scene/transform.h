// An object's place in the hierarchy and in space.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/scene/component.h"

namespace Engine {

/// The children of a transform or the roots of a scene. Joining, leaving, and indexing in sequence take constant time.
class SiblingList {
 public:
  class Iterator {
   public:
    explicit Iterator(Transform* at) : m_at(at) {}
    Transform& operator*() const { return *m_at; }
    Iterator& operator++();
    bool operator==(const Iterator&) const = default;

   private:
    Transform* m_at;
  };

  Iterator begin() const { return Iterator(m_first); }
  Iterator end() const { return Iterator(nullptr); }
  int Count() const { return m_count; }
  /// Throws when the index is out of range.
  Transform& At(int index) const;

  /// Before `next`, or last when that is null.
  void Insert(Transform& transform, Transform* next = nullptr);
  void Remove(Transform& transform);
  /// Takes over all of `other`'s, in order, while this has none.
  void TakeAll(SiblingList& other);

  SiblingList() = default;
  SiblingList(const SiblingList&) = delete;
  SiblingList& operator=(const SiblingList&) = delete;
  ~SiblingList() { ForgetCursor(); }

 private:
  /// Where the last `At` of any list ended, so that a walk by index takes a step each. One for all lists, as walks
  /// rarely interleave, spares every transform a cursor of its own.
  struct Cursor {
    const SiblingList* list = nullptr;
    Transform* at = nullptr;
    int index = 0;
  };
  static Cursor s_cursor;

  Transform* Last() const;
  void ForgetCursor() const {
    if (s_cursor.list == this) s_cursor.list = nullptr;
  }

  Transform* m_first = nullptr;  // Whose previous is the last, so that appending takes a step.
  int m_count = 0;
};

/// World poses are cached, and worked out again only after a change above; the world rotation apart, as a move turns
/// nothing. Nothing here gives NaN for a scale of zero.
class Transform : public Component {
 public:
  static void Describe(Type<Transform>& type);

  Vector3 LocalPosition() const { return m_localPosition; }
  Quaternion LocalRotation() const { return m_localRotation; }
  Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
  Vector3 LocalScale() const { return m_localScale; }
  void SetLocalPosition(Vector3 position) {
    m_localPosition = position;
    Invalidate();
  }
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  void SetLocalScale(Vector3 scale) {
    m_localScale = scale;
    Invalidate();
  }

  Vector3 Position() const { return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition; }
  Quaternion Rotation() const {
    if (m_rotationStale) RefreshRotation();
    return m_rotation;
  }
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  /// The product of the scales above: exact unless a turned child is under an uneven scale.
  Vector3 LossyScale() const { return m_parent ? Scale(m_parent->LossyScale(), m_localScale) : m_localScale; }
  void SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
  }
  void SetRotation(Quaternion rotation) {
    SetLocalRotation(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation);
  }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  /// For these three, a zero direction changes nothing.
  void SetForward(Vector3 direction, Vector3 up = Vector3::Up());
  void SetUp(Vector3 direction);
  void LookAt(Vector3 point, Vector3 up = Vector3::Up()) { SetForward(point - Position(), up); }

  enum class Space { World, Self };
  void Translate(Vector3 offset, Space space = Space::Self);
  void Rotate(Vector3 degrees, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);

  const Matrix4& LocalToWorld() const {
    if (m_stale) Refresh();
    return m_localToWorld;
  }
  Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint(point); }
  /// Along an axis of scale zero the answer is 0.
  Vector3 InverseTransformPoint(Vector3 point) const;
  Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
  Vector3 InverseTransformDirection(Vector3 direction) const { return Inverse(Rotation()) * direction; }

  /// Differs from its last reading whenever the world pose may have changed: compare it to keep a cache.
  uint32_t PoseVersion() const {
    if (m_stale) Refresh();
    return m_poseVersion;
  }
  /// Set by every change of the world pose, and cleared only by `SetHasChanged`.
  bool HasChanged() const { return m_seenVersion != PoseVersion(); }
  void SetHasChanged(bool changed) { m_seenVersion = PoseVersion() - (changed ? 1 : 0); }

  /// Rises with every change of a local rotation or of a parent at or under this transform. While the root's stays as
  /// it was, no world rotation under that root has changed, so a cache of one may skip even reading it. It wraps:
  /// compare it only for equality.
  uint32_t SubtreeTurns() const { return m_subtreeTurns; }

  Ref<Transform> Parent() const { return m_parent; }
  Transform& Root() const;
  /// Becomes the last child of `parent`, or with none a root of the active scene; the same parent changes nothing.
  /// Throws on a cycle, on more than 256 levels, and between a template and a scene.
  void SetParent(Ref<Transform> parent, bool keep_world_pose = true);
  void DetachChildren();
  /// Also true of itself.
  bool IsChildOf(const Transform& ancestor) const;

  int ChildCount() const { return m_children.Count(); }
  /// Throws when the index is out of range.
  Transform& GetChild(int index) const { return m_children.At(index); }
  /// For a loop that leaves the children where they are; else take `CopyChildren`.
  const SiblingList& Children() const { return m_children; }
  std::vector<Ref<Transform>> CopyChildren() const;
  /// A child by name, or a descendant by "a/b", active or not. ".." is the parent.
  Ref<Transform> Find(std::string_view path) const;

  int SiblingIndex() const;
  /// An index out of range means the nearer end.
  void SetSiblingIndex(int index);

 protected:
  /// After the new local pose is set, and before any `OnEnable` or `OnDisable`.
  virtual void OnParentChanged(bool /*kept_world_pose*/) {}

 private:
  friend class Lifecycle;
  friend class SiblingList;

  void Invalidate() {
    if (!m_stale) InvalidateTree();
  }
  void InvalidateTree();
  void Refresh() const;
  /// After a change of the local rotation or of the parent.
  void Turned() {
    CountTurn();
    InvalidateRotation();
  }
  /// From here up to the root.
  void CountTurn() {
    for (Transform* at = this; at; at = at->m_parent) ++at->m_subtreeTurns;
  }
  void InvalidateRotation() {
    if (!m_rotationStale) InvalidateRotationTree();
  }
  void InvalidateRotationTree();
  void RefreshRotation() const;

  // What a move touches lies together.
  Transform* m_parent = nullptr;
  Quaternion m_localRotation;
  Vector3 m_localPosition;
  mutable bool m_stale = true;          // When it is set, it is set on all descendants too,
  mutable bool m_rotationStale = true;  // as this is.
  mutable Quaternion m_rotation;        // In the world.
  mutable uint32_t m_poseVersion = 0;
  uint32_t m_seenVersion = 0;
  SiblingList m_children;
  Vector3 m_localScale = Vector3::One();
  mutable Matrix4 m_localToWorld;
  uint32_t m_subtreeTurns = 0;
  Transform* m_next = nullptr;      // Null for the last sibling,
  Transform* m_previous = nullptr;  // and the last sibling for the first.
  Scene* m_scene = nullptr;         // Of a root.
};

inline SiblingList::Iterator& SiblingList::Iterator::operator++() {
  m_at = m_at->m_next;
  return *this;
}

}  // namespace Engine
