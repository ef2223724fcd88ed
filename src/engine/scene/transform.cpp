/*
 * Keeps a tree of local poses and answers for them in local and world space. World position,
 * rotation and scale are worked out per call by walking up the parents, while the world matrix is
 * cached and marked stale down a subtree. World setters go through the parent's inverse, so what
 * is stored stays local. Reparenting relinks the child lists, then corrects the local pose, then
 * reports parking and activation changes. Removed children leave null slots, closed up later when
 * a read by position or the number of empty slots calls for it.
 */
#include "engine/scene/transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_path.h"
#include "engine/scene/parent_changes.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Goes up once in AddChild and once in RemoveChild, so a move from one parent to another counts
// two.
uint64_t g_parentChanges = 0;
}  // namespace

uint64_t ParentChanges() { return g_parentChanges; }

namespace {
// Used to undo a scale. A scale of zero cannot be undone, so that axis gives 0 instead of an
// infinity or NaN that would spread to the children's poses.
float SafeDivide(float a, float b) { return std::abs(b) < 1e-12f ? 0.0f : a / b; }
}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::SetLocalRotation(const Quaternion& rotation) { SetLocalRotationNow(glm::normalize(rotation)); }
Vector3 Transform::LocalEulerAngles() const { return ToEulerAngles(m_localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotationNow(Euler(degrees)); }

Vector3 Transform::Position() const {
  return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  Quaternion q = m_localRotation;
  // Each ancestor multiplies from the left, so the local rotation applies first and the root's
  // last.
  for (const Transform* p = m_parent; p; p = p->m_parent) q = p->m_localRotation * q;
  return q;
}

void Transform::SetRotation(const Quaternion& rotation) {
  // Solves parent * local = world for local. Normalizing keeps rounding errors from building up
  // over repeated turns.
  SetLocalRotationNow(glm::normalize(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation));
}

Vector3 Transform::EulerAngles() const { return ToEulerAngles(Rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }

Vector3 Transform::LossyScale() const {
  Vector3 s = m_localScale;
  // A plain product per axis that ignores rotations in between. Under a parent scaled (2, 1, 1)
  // and a child turned 90 degrees about z, x still reports 2 although that axis now lies along the
  // parent's unscaled y.
  for (const Transform* p = m_parent; p; p = p->m_parent) s *= p->m_localScale;
  return s;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::Forward() const { return Rotation() * Vector3(0, 0, 1); }
Vector3 Transform::Right() const { return Rotation() * Vector3(1, 0, 0); }
Vector3 Transform::Up() const { return Rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(const Vector3& direction) { SetRotation(LookRotation(direction, Vector3(0, 1, 0))); }

Matrix4 Transform::LocalToWorldMatrix() const {
  if (m_worldStale) {
    // Read right to left: scale, then rotate, then move, the same order as TransformPoint.
    const Matrix4 local = glm::translate(Matrix4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                          glm::scale(Matrix4(1.0f), m_localScale);
    // Asking the parent first also refreshes its cache, so a fresh transform has fresh ancestors
    // up to the root. MarkWorldStale relies on this.
    m_world = m_parent ? m_parent->LocalToWorldMatrix() * local : local;
    m_worldStale = false;
  }
  return m_world;
}

void Transform::MarkWorldStale() {
  m_worldStale = true;
  for (Transform* c : m_children) {
    // A child already stale can have no fresh descendants, so its subtree is skipped and repeated
    // moves without a matrix read stay cheap. Null entries are slots of removed children.
    if (c && !c->m_worldStale) c->MarkWorldStale();
  }
}

void Transform::Park() {
  if (m_parked) return;
  const bool before = InParkedSubtree();
  m_parked = true;
  // Under an ancestor that is already parked, nothing changes for this subtree, so nobody is told.
  // Unpark makes the same check after clearing its own flag.
  if (!before) NoteParkedChanged();
}

void Transform::Unpark() {
  if (!m_parked) return;
  m_parked = false;
  if (!InParkedSubtree()) NoteParkedChanged();
}

void Transform::NoteParkedChanged() {
  GameObject* go = GetGameObject();
  // By index: a component told may not add or remove others, but the list is read afresh each step.
  for (size_t i = 0; i < go->m_components.size(); ++i) go->m_components[i]->OnParkedChanged();
  for (Transform* c : m_children) {
    if (c) c->NoteParkedChanged();
  }
}

Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 v = m_localRotation * (p * m_localScale) + m_localPosition;
  return m_parent ? m_parent->TransformPoint(v) : v;
}

// Undoes TransformPoint in reverse, outermost ancestor first. With scale 2, position 1 and no
// rotation, 3 maps out to 3 * 2 + 1 = 7, and back as (7 - 1) / 2 = 3.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  Vector3 v = m_parent ? m_parent->InverseTransformPoint(p) : p;
  v = glm::inverse(m_localRotation) * (v - m_localPosition);
  return Vector3(SafeDivide(v.x, m_localScale.x), SafeDivide(v.y, m_localScale.y), SafeDivide(v.z, m_localScale.z));
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }

// Applies scale and rotation but no position, for offsets between points; TransformDirection
// leaves out the scale as well.
Vector3 Transform::TransformVector(const Vector3& v) const {
  Vector3 r = m_localRotation * (v * m_localScale);
  return m_parent ? m_parent->TransformVector(r) : r;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  Vector3 r = m_parent ? m_parent->InverseTransformVector(v) : v;
  r = glm::inverse(m_localRotation) * r;
  return Vector3(SafeDivide(r.x, m_localScale.x), SafeDivide(r.y, m_localScale.y), SafeDivide(r.z, m_localScale.z));
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  if (relativeTo == Space::Self) {
    // The direction is rotated but not scaled, so the distance covered is in world units even
    // under a scaled parent.
    SetPosition(Position() + TransformDirection(translation));
  } else {
    SetPosition(Position() + translation);
  }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion q = Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the transform's own axes; on the left, as below, about
    // the world's.
    SetLocalRotation(m_localRotation * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  const Quaternion q = AngleAxis(degrees, axis);
  if (relativeTo == Space::Self) {
    SetLocalRotation(m_localRotation * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::RotateAround(const Vector3& worldPoint, const Vector3& worldAxis, float degrees) {
  const Quaternion q = AngleAxis(degrees, worldAxis);
  // Swings the offset from the pivot, then turns the transform by the same amount. With the pivot
  // at x = 2, a position at x = 5 and 180 degrees about y, the offset 3 becomes -3 and the
  // position x = -1.
  SetPosition(worldPoint + q * (Position() - worldPoint));
  SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  const Vector3 dir = worldTarget - Position();
  // A target at this position gives no direction to face, so the rotation is kept.
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (!target) {
    LogError(fmt::format("LookAt: null target for \"{0}\"", Name()));
    return;
  }
  LookAt(target->Position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent) return;
  // IsChildOf counts a transform as its own child, so this also refuses parenting to itself. A
  // loop here would make every walk up the parents endless.
  if (parent && parent->IsChildOf(this)) {
    LogError(fmt::format(
        "SetParent: \"{0}\" cannot become a child of itself or of its own child \"{1}\"",
        Name(), parent->Name()));
    return;
  }
  GameObject* go = GetGameObject();
  Scene* scene = go->GetScene();
  if (parent && parent->GetGameObject()->GetScene() != scene) {
    LogError(fmt::format("SetParent: \"{0}\" and \"{1}\" belong to different scenes", Name(), parent->Name()));
    return;
  }
  // The world pose must be read before relinking, since it is computed through m_parent.
  const Vector3 worldPos = Position();
  const Quaternion worldRot = Rotation();
  const Vector3 worldScale = LossyScale();
  const bool wasActive = go->ActiveInHierarchy();
  // A parked transform given a new parent is taken out of the pool's keeping.
  const bool parkedBefore = InParkedSubtree();
  m_parked = false;
  // The world pose of this subtree changes, and so do two lists of children.
  HierarchyChanged(m_parent);
  HierarchyChanged(parent);
  if (m_watched) Moved();

  if (m_parent) {
    m_parent->RemoveChild(this);
  } else {
    scene->RemoveRoot(this);
  }
  m_parent = parent;
  if (parent) {
    parent->AddChild(this);
  } else {
    scene->AddRoot(this);
  }
  PoseChanged();

  if (worldPositionStays) {
    // Written straight to the fields after PoseChanged. The conversions here read only local
    // fields, so they do not refill the cached matrix with a half-corrected pose.
    m_localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    m_localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * worldRot : worldRot);
    const Vector3 ps = parent ? parent->LossyScale() : Vector3(1, 1, 1);
    // A world scale of 2 under a parent scale of 4 becomes 0.5 locally.
    m_localScale = Vector3(SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y), SafeDivide(worldScale.z, ps.z));
  }

  if (parkedBefore != InParkedSubtree()) NoteParkedChanged();
  // An object being destroyed is relinked but gets no activation or deactivation from here.
  if (go->IsDestroying()) return;
  // The new state needs the object's own flag and an active parent; a root needs only its own
  // flag. Activate and Deactivate run only when the state flips.
  const bool nowActive = go->ActiveSelf() && (!parent || parent->GetGameObject()->ActiveInHierarchy());
  if (nowActive && !wasActive) {
    scene->Activate(go);
  } else if (!nowActive && wasActive) {
    scene->Deactivate(go);
  }
}

Transform* Transform::Root() const {
  const Transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= m_childCount) {
    LogError(fmt::format(
        "GetChild: index {0} out of range on \"{1}\" ({2} children)",
        index, Name(), m_childCount));
    return nullptr;
  }
  // Slots from m_firstLive up to m_firstGap hold no nulls, so position maps straight to slot. With
  // m_firstLive 2, index 3 is slot 5; if m_firstGap is 5 or lower, the read goes through
  // Children().
  const int slot = m_firstLive + index;
  if (slot < m_firstGap) return m_children[slot];
  return Children()[index];
}

std::vector<std::string_view> SplitObjectPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    // Empty parts are dropped, so "/A//B/" gives A and B. The parts are views into the caller's
    // text, which must outlive them.
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

Transform* FindObjectPath(const Transform* from, const std::vector<std::string_view>& parts, size_t i,
                          bool activeOnly) {
  if (i == parts.size()) return const_cast<Transform*>(from);
  for (int c = 0; c < from->ChildCount(); ++c) {
    Transform* child = from->GetChild(c);
    if (child->Name() != parts[i]) continue;
    if (activeOnly && !child->GetGameObject()->ActiveInHierarchy()) continue;
    // Siblings may share a name: when the first match lacks the rest of the path, the next one is
    // tried.
    if (Transform* found = FindObjectPath(child, parts, i + 1, activeOnly)) return found;
  }
  return nullptr;
}

Transform* Transform::Find(std::string_view path) const { return FindObjectPath(this, SplitObjectPath(path), 0, false); }

bool Transform::IsChildOf(const Transform* ancestor) const {
  if (!ancestor) return false;
  for (const Transform* t = this; t; t = t->m_parent) {
    if (t == ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (m_parent) {
    // Outside the gap-free run the slot number is not the position. CloseGaps may change both
    // m_slot and m_firstLive, so they are read after it.
    if (m_slot >= m_parent->m_firstGap || m_slot < m_parent->m_firstLive) m_parent->CloseGaps();
    return m_slot - m_parent->m_firstLive;
  }
  const std::vector<Transform*>& list = GetGameObject()->GetScene()->Roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  // Called before list positions are used as slot numbers below, which holds only for a list
  // without gaps.
  if (m_parent) m_parent->Children();
  std::vector<Transform*>& list = m_parent ? m_parent->m_children : GetGameObject()->GetScene()->m_roots;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  HierarchyChanged(m_parent);
  const int from = static_cast<int>(it - list.begin());
  list.erase(it);
  // Clamped after the erase, so the highest index is the last place; SetAsLastSibling can
  // therefore pass the full count.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  if (m_parent) {
    // Only slots between the old and new place shift. Moving B from 1 to 3 in A B C D gives A C D
    // B, and A keeps its slot. Roots have no slots to update.
    for (int i = std::min(from, index), last = std::max(from, index); i <= last; ++i) list[i]->m_slot = i;
  }
}

void Transform::SetAsLastSibling() {
  const int count = m_parent ? m_parent->m_childCount : static_cast<int>(GetGameObject()->GetScene()->Roots().size());
  SetSiblingIndex(count);
}

void Transform::DetachChildren() {
  // A copy, because each SetParent takes a child out of m_children.
  std::vector<Transform*> children = Children();
  for (Transform* c : children) c->SetParent(nullptr, true);
}

void Transform::AddChild(Transform* child) {
  ++g_parentChanges;
  child->m_slot = static_cast<int>(m_children.size());
  m_children.push_back(child);
  ++m_childCount;
}

void Transform::RemoveChild(Transform* child) {
  const int slot = child->m_slot;
  const int size = static_cast<int>(m_children.size());
  // Ignores a child that is not in this list; a removed child's slot of -1 fails the first test.
  if (slot < m_firstLive || slot >= size || m_children[slot] != child) return;
  ++g_parentChanges;
  HierarchyChanged(child);
  child->m_slot = -1;
  // Leaving a null spares renumbering the later siblings on each removal.
  m_children[slot] = nullptr;
  if (--m_childCount == 0) {
    m_children.clear();
    m_firstLive = 0;
    m_firstGap = kNoGap;
    return;
  }
  // A live child remains at this point, so the loops that skip nulls here and below are sure to
  // stop.
  if (slot + 1 == size) {
    // The last one (destroying a subtree removes the last children first): the list ends at the last
    // live child.
    while (!m_children.back()) m_children.pop_back();
    if (m_firstGap >= static_cast<int>(m_children.size())) m_firstGap = kNoGap;
  } else if (slot == m_firstLive) {
    while (!m_children[m_firstLive]) ++m_firstLive;
    // Where the run of removed first children reached the first gap, where the next one is is not
    // known: the next read by position closes the gaps.
    if (m_firstGap < m_firstLive) m_firstGap = m_firstLive;
  } else {
    // Removing C from A B C D E sets the first gap to 2. Removing A and then B moves m_firstLive
    // past C's slot to 3, and m_firstGap is raised to 3 too.
    m_firstGap = std::min(m_firstGap, slot);
  }
  // A list kept mostly of empty slots is closed now rather than left growing.
  const int empty = static_cast<int>(m_children.size()) - m_childCount;
  // With 100 live children this closes at 101 empty slots; with 10 live ones, at 65.
  if (empty > 64 && empty > m_childCount) CloseGaps();
}

// Packs live children towards the front in order and renumbers them. With A B null D the first two
// stay and D moves to slot 2; after removals at the front, packing starts from slot 0.
void Transform::CloseGaps() const {
  // Slots before the first gap keep their numbers when nothing was taken from the front.
  size_t kept = m_firstLive == 0 ? static_cast<size_t>(std::min(m_firstGap, static_cast<int>(m_children.size()))) : 0;
  for (size_t i = kept; i < m_children.size(); ++i) {
    Transform* c = m_children[i];
    if (!c) continue;
    c->m_slot = static_cast<int>(kept);
    m_children[kept++] = c;
  }
  m_children.resize(kept);
  m_firstLive = 0;
  m_firstGap = kNoGap;
}

}  // namespace engine
