/*
 * Links transforms into a tree and derives world poses from local ones. Siblings form a list
 * threaded through the transforms themselves, and one static cursor speeds up access by index.
 * Changes mark the cached rotation or matrix of a whole subtree as stale, and the refresh methods
 * rebuild them from the parent's. `SetParent` checks everything first, then moves the transform
 * and restores its world pose if asked.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

// Divides axis by axis; an axis with scale 0 takes its value from `where_zero`. (6, 4, 2) by (2,
// 0, 1) gives (3, 0, 2) with the default.
Vector3 Unscale(Vector3 v, Vector3 scale, Vector3 where_zero = {}) {
  return {scale.x == 0 ? where_zero.x : v.x / scale.x, scale.y == 0 ? where_zero.y : v.y / scale.y,
          scale.z == 0 ? where_zero.z : v.z / scale.z};
}

Transform* ChildNamed(const Transform& parent, std::string_view name) {
  for (Transform& child : parent.Children()) {
    if (child.Name() == name) return &child;
  }
  return nullptr;
}

}  // namespace

// One cursor serves all lists, so walking one list by rising index takes a step per call, while
// alternating between two lists restarts it each time.
SiblingList::Cursor SiblingList::s_cursor;

// The links are circular only backwards: the first one's `m_previous` is the last, but the last
// one's `m_next` is null.
Transform* SiblingList::Last() const { return m_first ? m_first->m_previous : nullptr; }

Transform& SiblingList::At(int index) const {
  if (index < 0 || index >= m_count) ThrowOutOfRange(index, static_cast<size_t>(m_count));
  const int to_end = m_count - 1 - index;
  Cursor& cursor = s_cursor;
  // Starts from whichever is nearest: the front, the back or the cursor. Among 100 with the cursor
  // at 40, index 45 takes 5 steps from there, and index 98 takes 1 from the back. The list is
  // compared first, as an index from another list means nothing here.
  if (cursor.list != this || std::min(index, to_end) < std::abs(index - cursor.index)) {
    cursor = {this, index <= to_end ? m_first : Last(), index <= to_end ? 0 : m_count - 1};
  }
  for (; cursor.index < index; ++cursor.index) cursor.at = cursor.at->m_next;
  for (; cursor.index > index; --cursor.index) cursor.at = cursor.at->m_previous;
  return *cursor.at;
}

// Puts an unlinked transform before `next`, which must be in this list, or at the end when it is
// null.
void SiblingList::Insert(Transform& transform, Transform* next) {
  Transform* const last = Last();
  transform.m_next = next;
  if (!m_first) {
    m_first = transform.m_previous = &transform;
  } else if (next == m_first) {
    transform.m_previous = last;
    m_first = next->m_previous = &transform;
  } else if (next) {
    transform.m_previous = std::exchange(next->m_previous, &transform);
    transform.m_previous->m_next = &transform;
  } else {
    transform.m_previous = last;
    last->m_next = m_first->m_previous = &transform;
  }
  ++m_count;
  // Appending shifts no index, so the cursor stays good.
  if (next) ForgetCursor();
}

// This list must be empty, since its own links are overwritten.
void SiblingList::TakeAll(SiblingList& other) {
  m_first = std::exchange(other.m_first, nullptr);
  m_count = std::exchange(other.m_count, 0);
  other.ForgetCursor();
}

void SiblingList::Remove(Transform& transform) {
  Transform* const previous = transform.m_previous;
  Transform* const next = transform.m_next;
  if (&transform == m_first) {
    m_first = next;
    // The new first one inherits the link to the last.
    if (next) next->m_previous = previous;
  } else {
    previous->m_next = next;
    (next ? next : m_first)->m_previous = previous;
  }
  if (s_cursor.list == this) {
    // The next one takes the index of the one that left, if the cursor stood on it.
    if (s_cursor.at == &transform && next) {
      // The index stays the same, so a loop that keeps removing at one index need not walk again.
      s_cursor.at = next;
    } else {
      ForgetCursor();
    }
  }
  transform.m_next = transform.m_previous = nullptr;
  --m_count;
}

void Transform::SetLocalRotation(Quaternion rotation) {
  m_localRotation = Normalized(rotation);
  Invalidate();
  Turned();
}

void Transform::SetForward(Vector3 direction, Vector3 up) {
  if (Normalized(direction) != Vector3{}) SetRotation(Quaternion::LookRotation(direction, up));
}

void Transform::SetUp(Vector3 direction) {
  // Built from the world's up and not from the current rotation, so the heading is not kept.
  if (Normalized(direction) != Vector3{}) SetRotation(Quaternion::FromToRotation(Vector3::Up(), direction));
}

void Transform::Translate(Vector3 offset, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 degrees, Space space) {
  if (space == Space::Self) {
    // Multiplying on the right turns about the transform's own axes; on the left, as below, about
    // the world's.
    SetLocalRotation(m_localRotation * Quaternion::Euler(degrees));
  } else {
    SetRotation(Quaternion::Euler(degrees) * Rotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  // Turns the offset from the point: half a turn about the y axis through (1, 0, 0) takes (3, 0,
  // 0) to (-1, 0, 0).
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  // The ancestors' poses are undone first, from the root down; then this one's offset, rotation
  // and scale, the reverse of how `Refresh` applies them.
  if (m_parent) point = m_parent->InverseTransformPoint(point);
  return Unscale(Inverse(m_localRotation) * (point - m_localPosition), m_localScale);
}

void Transform::InvalidateTree() {
  m_stale = true;
  for (Transform& child : m_children) child.Invalidate();
}

void Transform::InvalidateRotationTree() {
  m_rotationStale = true;
  for (Transform& child : m_children) child.InvalidateRotation();
}

void Transform::RefreshRotation() const {
  // Composed from rotations alone, so no scale gets into it, as it would from the matrix.
  m_rotation = m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
  m_rotationStale = false;
}

void Transform::Refresh() const {
  m_localToWorld = Matrix4::TRS(m_localPosition, m_localRotation, m_localScale);
  if (m_parent) m_localToWorld = m_parent->LocalToWorld() * m_localToWorld;
  m_stale = false;
  ++m_poseVersion;
}

Transform& Transform::Root() const { return m_parent ? m_parent->Root() : GetTransform(); }

void Transform::SetParent(Ref<Transform> parent, bool keep_world_pose) {
  GameObject& object = GetGameObject();
  Transform* target = parent.Get();
  if (target == m_parent || IsDestroyed() || Lifecycle::IsDying(object)) return;
  // `IsChildOf` also holds for the transform itself, so this covers being its own parent.
  if (target && target->IsChildOf(*this)) throw Error("'{}' cannot become a child of itself", Name());
  // No parent counts as not being a template, so a part of a template cannot be detached into a
  // scene.
  if (object.IsTemplate() != (target && target->GetGameObject().IsTemplate())) {
    throw Error("'{}' cannot move between a template and a scene", Name());
  }
  Lifecycle::CheckDepth(target, Lifecycle::HeightOf(*this));

  // Read before the move, after which the same local values would give another world pose.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  Lifecycle::Move(*this, target, &Scenes::Active());
  if (keep_world_pose) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under a parent of 4 becomes 0.5 locally. On an axis where the parent's
    // scale is 0, the local scale is kept.
    SetLocalScale(target ? Unscale(scale, target->LossyScale(), m_localScale) : scale);
  }
  OnParentChanged(keep_world_pose);
  Lifecycle::RefreshActivity(object);
}

void Transform::DetachChildren() {
  // Walks a copy, because `SetParent` takes each child out of the list.
  for (const Ref<Transform>& child : CopyChildren()) {
    if (child) child->SetParent(nullptr);
  }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsChildOf(ancestor));
}

std::vector<Ref<Transform>> Transform::CopyChildren() const {
  std::vector<Ref<Transform>> children;
  children.reserve(static_cast<size_t>(ChildCount()));
  for (Transform& child : m_children) children.emplace_back(child);
  return children;
}

Ref<Transform> Transform::Find(std::string_view path) const {
  Transform* found = &GetTransform();
  while (found && !path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    found = name == ".." ? found->m_parent : ChildNamed(*found, name);
    // Skips the name and its slash; the minimum matters for the last name, which has no slash
    // after it. An empty path finds the transform itself, and ".." at a root ends the search with
    // null.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
  }
  return found;
}

int Transform::SiblingIndex() const {
  // For the third of five, it counts the second and the first, then meets the last and stops at 2.
  // An unlinked transform gives 0.
  int index = 0;
  // Going back from the first comes to the last, the only sibling with no next.
  for (const Transform* earlier = m_previous; earlier && earlier->m_next; earlier = earlier->m_previous) ++index;
  return index;
}

void Transform::SetSiblingIndex(int index) {
  SiblingList* siblings = Lifecycle::SiblingsOf(*this);
  if (!siblings) return;
  // Removed first, so the index counts the others only. Moving B to 3 in A B C D E leaves A C D E,
  // and B goes before E, giving A C D B E. Too large an index means the end.
  siblings->Remove(*this);
  index = std::max(index, 0);
  siblings->Insert(*this, index < siblings->Count() ? &siblings->At(index) : nullptr);
}

}  // namespace Engine
