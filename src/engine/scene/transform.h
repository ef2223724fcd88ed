#pragma once
// The position, rotation and scale of a game object and its place in the hierarchy.
//
// Axes: +X right, +Y up, +Z forward. Euler angles are in degrees and mean: rotate z degrees about Z, then
// x about X, then y about Y (q = Ry * Rx * Rz); they are read back in [0, 360). Rotations by a positive
// angle turn +Z towards +X about +Y, +Y towards +Z about +X, +X towards +Y about +Z.
// World values are computed from the chain of parents on each call; setting a world value converts it
// into the local one. The world matrix alone is kept between calls: it is marked stale, with those of all
// the transform's descendants, whenever its local pose or its parent changes, and worked out again (the
// same product as without keeping it) when it is next asked for.
//
// Watching. A system that keeps results computed from world poses (the widget toolkit keeps its draw
// calls) marks the transforms it read with Watch(). From then on each change to a marked transform's
// local pose counts in WatchedChanges(), and the transform remembers that count as ChangedAt(); a change
// of its parent, its list of children or its components counts in WatchedHierarchyChanges() (and as a
// pose change of the transform that moved). The system compares the counts with those it last worked
// from, and a chain of parents' ChangedAt() with the count its result was made at, and redoes only the
// work whose inputs moved. The mark stays for the transform's life: an object that leaves the interface
// counts changes that are not needed, never misses one.
//
// Parking. A pool that keeps copies it is not lending far out of every camera's sight says so with
// Park(): from then on the components of the transform's subtree are told (Component::OnParkedChanged),
// and its renderers leave the draw, which never looks at them, until the transform is unparked: by
// Unpark(), by a change of its own local pose or of its parent. The promise is the caller's: nothing under
// a parked transform is moved into view while it stays parked.

#include <cstring>
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

enum class Space { Self, World };

class Transform final : public Component {
 public:
  Transform();
  ~Transform() override;

  // Local values, relative to the parent.
  const Vector3& LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(const Vector3& position) {
    if (m_watched && position != m_localPosition) Moved();
    if (!SameBits(position, m_localPosition)) PoseChanged();
    m_localPosition = position;
  }
  const Quaternion& LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);
  const Vector3& LocalScale() const { return m_localScale; }
  void SetLocalScale(const Vector3& scale) {
    if (m_watched && scale != m_localScale) Moved();
    if (!SameBits(scale, m_localScale)) PoseChanged();
    m_localScale = scale;
  }

  // World values.
  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  // The world scale, approximate under rotated non-uniform parents (the product of the local scales).
  Vector3 LossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  // The object's axes in world space.
  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  // Turns the object so that its forward axis points along the given world direction.
  void SetForward(const Vector3& direction);

  Matrix4 LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;

  // Conversions. Points take position, rotation and scale; directions only rotation; vectors rotation
  // and scale.
  Vector3 TransformPoint(const Vector3& localPoint) const;
  Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
  Vector3 TransformDirection(const Vector3& localDirection) const;
  Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
  Vector3 TransformVector(const Vector3& localVector) const;
  Vector3 InverseTransformVector(const Vector3& worldVector) const;

  // Moves and turns.
  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& worldPoint, const Vector3& worldAxis, float degrees);
  // Turns the forward axis towards the target, keeping the up axis as close to worldUp as possible.
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3(0, 1, 0));

  // Hierarchy. Children keep the order in which they were attached (sibling names may repeat).
  Transform* Parent() const { return m_parent; }
  // Moves this object under `parent` (null: to the root), as the last child. With worldPositionStays
  // the world pose is kept and the local values change; without it the local values are kept.
  // Parenting an object under itself or one of its own descendants is refused with an error line.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* Root() const;
  int ChildCount() const { return m_childCount; }
  // Null (with an error line) for an index out of range.
  Transform* GetChild(int index) const;
  // Finds a descendant by a '/'-separated path of child names ("state01/jiduan/lizi"); inactive children
  // count. Where siblings share a name, they are tried in child order and the first one under which the
  // rest of the path exists wins. An empty path answers this transform.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;  // true for the transform itself too
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Moves every child to the root, keeping their world poses.
  void DetachChildren();

  // See "Parking" above.
  void Park();
  void Unpark();
  bool Parked() const { return m_parked; }
  // This transform or one of its parents is parked.
  bool InParkedSubtree() const {
    for (const Transform* t = this; t; t = t->m_parent) {
      if (t->m_parked) return true;
    }
    return false;
  }

  // See "Watching" above. Watch is const: readers of world poses mark what they read.
  void Watch() const { m_watched = true; }
  bool Watched() const { return m_watched; }
  // The count of pose changes when this one's pose last changed (0: not since it is watched).
  uint64_t ChangedAt() const { return m_changedAt; }
  static uint64_t WatchedChanges() { return s_watchedChanges; }
  static uint64_t WatchedHierarchyChanges() { return s_hierarchyChanges; }
  // Counts a change that a watcher cannot see in the pose or the hierarchy (a component on the object
  // going away, which searches for components skip from then on).
  void NoteComponentsChanged() const {
    if (m_watched) ++s_hierarchyChanges;
  }

 private:
  friend class GameObject;
  friend class Scene;
  void RemoveChild(Transform* child);
  void AddChild(Transform* child);
  // The children in order, with no gaps (see m_children).
  const std::vector<Transform*>& Children() const {
    if (m_firstLive != 0 || static_cast<int>(m_children.size()) != m_childCount) CloseGaps();
    return m_children;
  }
  void CloseGaps() const;
  void SetLocalRotationNow(const Quaternion& rotation) {
    if (m_watched && rotation != m_localRotation) Moved();
    if (!SameBits(rotation, m_localRotation)) PoseChanged();
    m_localRotation = rotation;
  }
  // Equal to the bit (a value set again unchanged keeps the world matrix; -0 and 0 differ).
  template <class T>
  static bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  }
  // The local pose or the parent changed: this world matrix and those below it are stale. A stale
  // transform's descendants are all stale, so the marking stops at the first one already marked.
  void PoseChanged() {
    if (!m_worldStale) MarkWorldStale();
    if (m_parked) Unpark();
  }
  // Tells the components of the subtree that whether they lie under a parked transform may have changed.
  void NoteParkedChanged();
  void MarkWorldStale();
  void Moved() { m_changedAt = ++s_watchedChanges; }
  // Its parent or children changed: counted when it or the other transform is watched.
  void HierarchyChanged(const Transform* other) {
    if (m_watched || (other && other->m_watched)) ++s_hierarchyChanges;
  }

  Vector3 m_localPosition{0, 0, 0};
  Quaternion m_localRotation{1, 0, 0, 0};
  Vector3 m_localScale{1, 1, 1};
  Transform* m_parent = nullptr;
  // The children in order, from slot m_firstLive on. Removing one leaves a null in its slot, so that
  // taking one child out of thousands (a pool's parking parent) moves nothing: the first child's removal
  // moves m_firstLive past it, the last one's shortens the list, any other leaves a gap. A read by
  // position before the first gap answers at once; one at or after it closes the gaps first (and so do
  // the scene's walks), so that every read sees exactly the list a plain erase would have left. The
  // slots before m_firstLive are all null; the first live slot and the last slot are never gaps.
  static constexpr int kNoGap = 1 << 30;
  mutable std::vector<Transform*> m_children;
  int m_childCount = 0;
  mutable int m_firstLive = 0;
  mutable int m_firstGap = kNoGap;  // no gap between m_firstLive and this slot
  mutable int m_slot = -1;          // this transform's slot in its parent's m_children
  mutable Matrix4 m_world{1.0f};
  mutable bool m_worldStale = true;
  mutable bool m_watched = false;
  bool m_parked = false;
  uint64_t m_changedAt = 0;
  static inline uint64_t s_watchedChanges = 0;
  static inline uint64_t s_hierarchyChanges = 0;
};

}  // namespace engine
