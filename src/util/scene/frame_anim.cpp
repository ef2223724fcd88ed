/*
 * Plays a list of scene objects as an animation by showing one entry and hiding the rest.
 * ClasstypeFrames holds the index and hidden-state logic and reaches its entries through
 * ShowEntry, HideEntry and IsVisibleEntry. Sequence answers those calls with a Frame, one object
 * or a group moved in and out of view, and SequenceSet answers them with a whole Sequence, so the
 * same stepping works on both levels. SequenceAuto gathers its frames from the names below a
 * parent. A sequence or set has to be initialized first; an empty one counts as initialized and
 * ignores show, hide and step calls.
 */
#include "util/scene/frame_anim.h"

#include <algorithm>
#include <cctype>

#include "app/core/debuger.h"
#include "util/math/error_strings.h"
#include "util/math/math_utils.h"
#include "util/math/parse_utils.h"

namespace {

constexpr std::string_view kSetClassName = "SequenceSet";

engine::Material* MaterialOf(engine::Renderer* renderer, bool useSharedMaterial) {
  // A null renderer gives a null material, which SetMainTexture skips, so the retexture loops need
  // no check of their own.
  if (!renderer) return nullptr;
  return useSharedMaterial ? renderer->GetSharedMaterial().get() : renderer->GetMaterial();
}

void SetMainTexture(engine::Material* material, const std::shared_ptr<engine::Texture>& texture) {
  if (material) material->SetMainTexture(texture);
}

// Compares byte by byte; an empty prefix matches any name. The cast to unsigned char is needed
// because std::tolower is undefined for negative char values other than EOF.
bool PrefixMatchesIgnoringCase(std::string_view name, std::string_view prefix) {
  if (name.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

// The node's active descendants in depth-first order, after the node itself.
void CollectActive(engine::Transform* node, std::vector<engine::Transform*>& out) {
  // An inactive node is left out together with everything below it, since the recursion stops
  // here.
  if (!node->GetGameObject()->ActiveInHierarchy()) return;
  out.push_back(node);
  for (int i = 0, n = node->ChildCount(); i < n; ++i) CollectActive(node->GetChild(i), out);
}

}  // namespace

// =========================================================================================================
// Frame
// =========================================================================================================

void FrameAnim::Frame::InitializeHidable(engine::Transform* trans, const TransformArray& transN, bool startHidden,
                                         bool multiples) {
  *this = Frame();
  if (multiples) {
    std::vector<engine::Handle<engine::Renderer>> found;
    for (engine::Transform* t : transN) {
      // Null transforms are stored too, so the first slot, which GetRoot answers, is still the
      // first one passed in. The renderers are a separate list and need not line up with the
      // transforms.
      transforms.emplace_back(t);
      if (!t) continue;
      if (engine::Renderer* r = t->GetGameObject()->GetComponent<engine::Renderer>()) found.emplace_back(r);
    }
    // Without a single renderer the list stays unset, and CheckIfVisible then answers false.
    if (!found.empty()) {
      renderers = std::move(found);
      renderable = true;
    }
  } else {
    transform = trans;
    if (trans) renderer = trans->GetGameObject()->GetComponent<engine::Renderer>();
    renderable = renderer.IsAlive();
  }
  // Has to be set before Hide, which reads it to decide between the group and the single
  // transform.
  multiple = multiples;
  if (startHidden) {
    Hide();
  } else {
    IsHidden = false;
  }
}

void FrameAnim::Frame::Hide() {
  // The check makes a repeated call do nothing, so Hide and Show reach MoveHide only when the
  // state really changes.
  if (IsHidden) return;
  IsHidden = true;
  if (multiple) {
    for (engine::Transform* t : transforms) MoveHide(t, true);
  } else {
    MoveHide(transform, true);
  }
}

void FrameAnim::Frame::Show() {
  if (!IsHidden) return;
  IsHidden = false;
  if (multiple) {
    for (engine::Transform* t : transforms) MoveHide(t, false);
  } else {
    MoveHide(transform, false);
  }
}

// A group counts as visible as soon as one of its living renderers is; a hidden frame answers
// false without asking any renderer.
bool FrameAnim::Frame::CheckIfVisible() const {
  if (!renderable || IsHidden) return false;
  if (!multiple) return renderer && renderer->IsVisible();
  if (!renderers) return false;
  return std::any_of(renderers->begin(), renderers->end(),
                     [](const engine::Handle<engine::Renderer>& r) { return r && r->IsVisible(); });
}

// The first transform stands for a whole group. The X, Y and Z setters and getters and GetRotation
// work through it, so SetX on a group addresses its first transform, while RotateTo turns each
// one.
engine::Transform* FrameAnim::Frame::GetRoot() const {
  if (multiple) return transforms.empty() ? nullptr : transforms.front().Get();
  return transform.Get();
}

void FrameAnim::Frame::RotateTo(const engine::Quaternion& rotation) {
  if (multiple) {
    for (engine::Transform* t : transforms) {
      if (t) t->SetLocalRotation(rotation);
    }
  } else if (transform) {
    transform->SetLocalRotation(rotation);
  }
}

engine::Quaternion FrameAnim::Frame::GetRotation() const {
  engine::Transform* root = GetRoot();
  return root ? root->LocalRotation() : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

void FrameAnim::Frame::SetX(float x, bool localCoordinates) { TransformUtils::SetX(GetRoot(), x, localCoordinates); }
void FrameAnim::Frame::SetY(float y, bool localCoordinates) { TransformUtils::SetY(GetRoot(), y, localCoordinates); }
void FrameAnim::Frame::SetZ(float z, bool localCoordinates) { TransformUtils::SetZ(GetRoot(), z, localCoordinates); }

float FrameAnim::Frame::GetX(bool localCoordinates) const {
  engine::Transform* root = GetRoot();
  // A frame without a root reads as 0, which the caller cannot tell from a real coordinate of 0.
  if (!root) return 0.0f;
  return localCoordinates ? root->LocalPosition().x : root->Position().x;
}

float FrameAnim::Frame::GetY(bool localCoordinates) const {
  engine::Transform* root = GetRoot();
  if (!root) return 0.0f;
  return localCoordinates ? root->LocalPosition().y : root->Position().y;
}

float FrameAnim::Frame::GetZ(bool localCoordinates) const {
  engine::Transform* root = GetRoot();
  if (!root) return 0.0f;
  return localCoordinates ? root->LocalPosition().z : root->Position().z;
}

engine::Material* FrameAnim::Frame::Retexture(std::shared_ptr<engine::Texture> newTexture, bool useSharedMaterial,
                                              engine::Material* lastMaterialRetextured) {
  if (!multiple) {
    engine::Material* material = MaterialOf(renderer, useSharedMaterial);
    // The caller passes in the material the previous frame ended with, so one that neighbouring
    // frames share is not set again. The material is returned even when skipped, to keep that
    // chain going.
    if (material != lastMaterialRetextured) SetMainTexture(material, newTexture);
    return material;
  }
  // Only the direct neighbour is remembered: materials A, A, B are set once each, while A, B, A
  // sets A twice unless A is also lastMaterialRetextured. A group without renderers answers null,
  // so the next frame has nothing to compare with.
  engine::Material* previous = nullptr;
  if (!renderers) return previous;
  for (engine::Renderer* r : *renderers) {
    engine::Material* material = MaterialOf(r, useSharedMaterial);
    // A material shared by neighbouring renderers is retextured once.
    if (material != previous && material != lastMaterialRetextured) SetMainTexture(material, newTexture);
    previous = material;
  }
  return previous;
}

std::string FrameAnim::Frame::DebugString(bool hiding) const {
  engine::Transform* root = GetRoot();
  // For a group whose first transform is named Wheel this gives "Showing hidable multiple from
  // Wheel".
  return std::string(hiding ? "Hiding" : "Showing") + " hidable " + (multiple ? "multiple from" : "singular") + " " +
         (root ? root->Name() : std::string("Null"));
}

// =========================================================================================================
// ClasstypeFrames
// =========================================================================================================

void FrameAnim::ClasstypeFrames::ShowEntry(int number) {
  // The base class has no entries of its own. Sequence and SequenceSet supply the three entry
  // calls, and landing in one of these bodies is logged and changes nothing.
  Debuger::LogError(ErrorStrings::FunctionNotOverriden("ShowEntry", "Frames Parent Class"));
}

void FrameAnim::ClasstypeFrames::HideEntry(int number) {
  Debuger::LogError(ErrorStrings::FunctionNotOverriden("HideEntry", "Frames Parent Class"));
}

bool FrameAnim::ClasstypeFrames::IsVisibleEntry(int number) const {
  Debuger::LogError(ErrorStrings::FunctionNotOverriden("IsVisibleEntry", "Frames Parent Class"));
  return false;
}

void FrameAnim::ClasstypeFrames::ShowIfHas(int number) {
  // A number out of range is ignored silently here, whereas EnactShow would log it.
  if (!isInitialized || isEmpty || number < 0 || number >= m_length) return;
  EnactShow(number, true);
}

void FrameAnim::ClasstypeFrames::ShowIfHas(int number, int backupNumber) {
  if (!isInitialized || isEmpty) return;
  // The backup number is not checked here, so EnactShow logs it if it is out of range as well.
  // With 4 entries, (9, 0) shows entry 0.
  EnactShow(MathUtils::IndexIsWithin(number, m_length) ? number : backupNumber, true);
}

void FrameAnim::ClasstypeFrames::EnactShow(int number, bool preverified) {
  // preverified skips this test alone; the range check below applies to each caller.
  if (!preverified && (!isInitialized || isEmpty)) return;
  if (MathUtils::IndexIsNotWithin(number, m_length)) {
    Debuger::LogError(ErrorStrings::ValueOutOfRange(number, "Show(number)", m_length - 1));
    return;
  }
  // Set by Hide while isHiddenSaved is on and used up by one call, so the following request is
  // honoured again.
  if (isSaved) {
    // The entry current when the sequence was hidden comes back, whatever was asked for.
    isSaved = false;
    ShowEntry(currentIndex);
    m_isHidden = false;
    return;
  }
  if (m_isHidden) {
    m_isHidden = false;  // every entry is hidden already
  } else if (currentIndex != number) {
    // The old entry is hidden while currentIndex still names it. Going from 2 to 5 hides 2, shows
    // 5 and then stores 5; asking for 2 again hides nothing.
    HideEntry(currentIndex);
  }
  ShowEntry(number);
  currentIndex = number;
  lastFrameHidden = false;
}

void FrameAnim::ClasstypeFrames::Hide() {
  if (!isInitialized) {
    Debuger::LogError(ErrorStrings::FunctionNotInitialized("Hide", className));
    return;
  }
  if (isEmpty || m_isHidden) return;
  // Hides each entry rather than the current one alone, which is what lets EnactShow skip hiding
  // when m_isHidden is set.
  for (int i = 0; i < m_length; ++i) HideEntry(i);
  m_isHidden = true;
  // currentIndex is kept either way. With isHiddenSaved the next EnactShow brings that entry back;
  // otherwise lastFrameHidden tells Shift that the current entry needs no second hiding.
  if (isHiddenSaved) {
    isSaved = true;
  } else {
    lastFrameHidden = true;
  }
}

// Steps relative to currentIndex, forwards or backwards, and also ends a hidden state: after Hide,
// a shift by 1 shows the entry following the one that was current.
void FrameAnim::ClasstypeFrames::Shift(int by) {
  if (!isInitialized) {
    Debuger::LogError(ErrorStrings::FunctionNotInitialized("Next", className));
    return;
  }
  if (isEmpty) return;
  if (!lastFrameHidden) HideEntry(currentIndex);
  currentIndex += by;
  // Stepping past either end is noted in hasLooped, and Indexed brings the index back into the
  // list before ShowEntry uses it.
  if (currentIndex >= m_length || currentIndex < 0) {
    hasLooped = true;
    currentIndex = MathUtils::Indexed(currentIndex, m_length);
  } else if (hasLooped) {
    currentIndex = MathUtils::Indexed(currentIndex, m_length);
  }
  ShowEntry(currentIndex);
  lastFrameHidden = false;
  m_isHidden = false;
}

bool FrameAnim::ClasstypeFrames::Query(bool isLast) const {
  if (!isInitialized) {
    Debuger::LogError(ErrorStrings::FunctionNotInitialized("isLast", className));
    return false;
  }
  if (isEmpty || m_isHidden) return false;
  // m_length includes blank entries, so with 3 frames and 2 blanks the last entry is 4, not 2. A
  // hidden sequence is neither at its first nor at its last entry.
  return isLast ? currentIndex + 1 == m_length : currentIndex == 0;
}

bool FrameAnim::ClasstypeFrames::CheckIfVisible() const {
  if (!isInitialized) {
    Debuger::LogError(ErrorStrings::FunctionNotInitialized("isVisible", className));
    return false;
  }
  if (isEmpty || m_isHidden) return false;
  // Asks the current entry alone, as the others are meant to be hidden.
  return IsVisibleEntry(currentIndex);
}

// =========================================================================================================
// Sequence
// =========================================================================================================

void FrameAnim::Sequence::InitializeSequence(const std::optional<TransformArray>& transforms, bool startHidden,
                                             int startAt, int blankFrames) {
  isEmpty = true;
  const bool anyPresent =
      transforms && std::any_of(transforms->begin(), transforms->end(), [](engine::Transform* t) { return t; });
  // A missing list, an empty one and one holding nothing but nulls all end here. The sequence is
  // marked initialized and empty, so later show, hide and step calls return quietly instead of
  // logging an error.
  if (!anyPresent) {
    m_isHidden = false;
    entries.clear();
    currentIndex = -1;
    isInitialized = true;
    return;
  }
  // Null slots count as frames, so entry numbers match positions in the given list.
  const int realFrames = static_cast<int>(transforms->size());
  const int totalEntries = realFrames + std::max(blankFrames, 0);
  // Blanks are valid starting points: 3 frames and 2 blanks allow 0 to 4. A hidden start does not
  // use startAt, so it is not checked then.
  if (!startHidden && MathUtils::IndexIsNotWithin(startAt, totalEntries)) {
    // Starting outside the entries would leave the sequence pointing at nothing; it stays unbuilt and no
    // object is moved.
    Debuger::LogError(ErrorStrings::ValueOutOfRange(startAt, "startAt", totalEntries - 1));
    // Not marked as empty, and isInitialized is not set on this path, so a sequence never
    // initialized before logs an error on Hide or Shift rather than passing for an empty one.
    isEmpty = false;
    entries.clear();
    currentIndex = -1;
    return;
  }
  isEmpty = false;
  m_length = realFrames;
  if (startHidden) {
    lastFrameHidden = true;
    m_isHidden = true;
  } else {
    // Has to be stored before the loop below, which compares each position with it to pick the one
    // frame that is not built hidden. If startAt is a blank, no position matches and all real
    // frames start hidden.
    currentIndex = startAt;
  }
  entries.clear();
  entries.reserve(transforms->size());
  for (int j = 0; j < realFrames; ++j) entries.emplace_back(startHidden || j != currentIndex, (*transforms)[j]);
  // Blanks lengthen the numbering but get no Frame in entries; m_lengthSansBlank keeps the number
  // of real ones.
  if (blankFrames >= 1) {
    hasBlank = true;
    m_lengthSansBlank = realFrames;
    m_length = realFrames + blankFrames;
  }
  isInitialized = true;
}

void FrameAnim::Sequence::ShowEntry(int number) {
  // A blank number has no Frame behind it, so stepping onto one hides the previous frame and shows
  // nothing in its place.
  if (IsntBlank(number) && HasEntry(number)) entries[static_cast<size_t>(number)].Show();
}

void FrameAnim::Sequence::HideEntry(int number) {
  if (IsntBlank(number) && HasEntry(number)) entries[static_cast<size_t>(number)].Hide();
}

bool FrameAnim::Sequence::IsVisibleEntry(int number) const {
  if (!IsntBlank(number) || !HasEntry(number)) return false;
  return entries[static_cast<size_t>(number)].CheckIfVisible();
}

engine::Transform* FrameAnim::Sequence::GetCurrentRoot() const {
  // Null while the sequence stands on a blank or has no current entry.
  return HasEntry(currentIndex) ? entries[static_cast<size_t>(currentIndex)].GetRoot() : nullptr;
}

// Copies the current frame's local rotation to the others, so whichever is shown next faces the
// same way. On a blank there is nothing to copy from and the frames keep their rotations.
void FrameAnim::Sequence::UpdateAlternate() {
  if (!HasEntry(currentIndex)) return;
  const engine::Quaternion rotation = entries[static_cast<size_t>(currentIndex)].GetRotation();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (static_cast<int>(i) != currentIndex) entries[i].RotateTo(rotation);
  }
}

engine::Material* FrameAnim::Sequence::Retexture(std::shared_ptr<engine::Texture> newTexture, bool useSharedMaterials,
                                                 engine::Material* lastMaterialRetextured) {
  // Each frame's last material is handed to the next, so a material shared by adjacent frames is
  // set once.
  engine::Material* last = lastMaterialRetextured;
  for (Frame& frame : entries) last = frame.Retexture(newTexture, useSharedMaterials, last);
  return last;
}

void FrameAnim::Sequence::Clear() {
  // Brings the objects back before their frames are dropped; afterwards nothing here could reach
  // them to undo the hiding. The loop needs the old m_length, so that is zeroed later. The
  // sequence must be initialized again before further use.
  for (int i = 0; i < m_length; ++i) ShowEntry(i);
  m_isHidden = false;
  entries.clear();
  currentIndex = -1;
  isInitialized = false;
  // Nothing is left to address, so no entry number may pass a range check any more.
  m_length = 0;
  m_lengthSansBlank = 0;
  hasBlank = false;
}

// =========================================================================================================
// SequenceSet
// =========================================================================================================

void FrameAnim::SequenceSet::InitializeSequenceSet(const std::optional<SequenceArray>& sequences, bool startHidden,
                                                   int startAtSequence, int startAtFrame) {
  if (!sequences || sequences->empty()) {
    isEmpty = true;
    entries.clear();
    lastFrameHidden = true;
    m_isHidden = false;
    isInitialized = true;
    return;
  }
  const int count = static_cast<int>(sequences->size());
  // Checked before m_length and entries change, so a refused start hides and shows nothing. A
  // hidden start has no use for startAtSequence.
  if (!startHidden && MathUtils::IndexIsNotWithin(startAtSequence, count)) {
    Debuger::LogError(ErrorStrings::ValueOutOfRange(startAtSequence, "startAtSequence", count - 1));
    currentIndex = -1;
    return;
  }
  m_length = count;
  if (startHidden) {
    lastFrameHidden = true;
    m_isHidden = true;
  } else {
    currentIndex = startAtSequence;
  }
  // Copies the shared pointers, not the sequences: the set and the caller work on the same
  // objects, and the set keeps them alive.
  entries = *sequences;
  for (int i = 0; i < count; ++i) {
    Sequence* sequence = At(i);
    if (!sequence) continue;
    if (startHidden || i != currentIndex) {
      // All but the starting sequence are hidden; startAtFrame applies to that one alone. Null
      // slots were skipped above but keep their number.
      sequence->Hide();
    } else {
      sequence->Show(startAtFrame);
    }
  }
  isInitialized = true;
}

// Answers null for a number out of range, such as a currentIndex of -1, and for an empty slot, so
// callers test the pointer instead of the index. Ownership stays with entries.
FrameAnim::Sequence* FrameAnim::SequenceSet::At(int number) const {
  if (number < 0 || number >= static_cast<int>(entries.size())) return nullptr;
  return entries[static_cast<size_t>(number)].get();
}

void FrameAnim::SequenceSet::ShowEntry(int number) {
  if (Sequence* sequence = At(number)) sequence->Show();
}

void FrameAnim::SequenceSet::HideEntry(int number) {
  if (Sequence* sequence = At(number)) sequence->Hide();
}

bool FrameAnim::SequenceSet::IsVisibleEntry(int number) const {
  const Sequence* sequence = At(number);
  return sequence && sequence->CheckIfVisible();
}

void FrameAnim::SequenceSet::ShiftFrame(int by) {
  if (!isInitialized) {
    Debuger::LogError(ErrorStrings::FunctionNotInitialized("Shiftrame", kSetClassName));
    return;
  }
  if (isEmpty) return;
  // Steps inside the current sequence, whereas the inherited Shift moves from one sequence to
  // another. Wrapping at the ends is left to that sequence.
  if (Sequence* sequence = At(currentIndex)) sequence->Shift(by);
}

void FrameAnim::SequenceSet::AccessFrame(int number) {
  if (isEmpty) return;
  Sequence* sequence = At(currentIndex);
  if (!sequence) return;
  // -1 is the request for the last frame; other numbers go to the sequence as they are.
  if (number == -1) {
    sequence->ShowLast();
  } else {
    sequence->Show(number);
  }
}

bool FrameAnim::SequenceSet::QueryFrame(bool isLast) const {
  if (!isInitialized) {
    Debuger::LogError(ErrorStrings::FunctionNotInitialized("isLast", kSetClassName));
    return false;
  }
  // A hidden set answers false for both ends, whatever frame its current sequence stands on.
  if (isEmpty || m_isHidden) return false;
  const Sequence* sequence = At(currentIndex);
  if (!sequence) return false;
  return isLast ? sequence->isLast() : sequence->isFirst();
}

int FrameAnim::SequenceSet::GetCurrentFrameIndex() const {
  if (isEmpty) return -1;
  const Sequence* sequence = At(currentIndex);
  return sequence ? sequence->GetCurrentIndex() : -1;
}

engine::Material* FrameAnim::SequenceSet::Retexture(std::shared_ptr<engine::Texture> newTexture,
                                                    bool useSharedMaterials, engine::Material* lastMaterialRetextured) {
  engine::Material* last = lastMaterialRetextured;
  for (const std::shared_ptr<Sequence>& sequence : entries) {
    // The last material carries over from one sequence to the next, and an empty slot passes it on
    // unchanged.
    if (sequence) last = sequence->Retexture(newTexture, useSharedMaterials, last);
  }
  return last;
}

// =========================================================================================================
// SequenceAuto
// =========================================================================================================

FrameAnim::NumberedTransform::NumberedTransform(engine::Transform* transform, int lengthOfNameToRemove,
                                                int foundOrder)
    : Transform(transform) {
  const std::string& name = transform->Name();
  // Limited to the length of the name, because substr throws when asked to start beyond the end. A
  // name no longer than the prefix leaves an empty rest.
  const size_t skip = std::min(name.size(), static_cast<size_t>(std::max(lengthOfNameToRemove, 0)));
  int value = 0;
  // With a prefix of 5 characters, "Frame12" leaves "12" and gets Number 12. A negative value is
  // stored as its magnitude with IsNegative set.
  if (ParseUtils::CanParseToInt(std::string_view(name).substr(skip), false, &value)) {
    Number = MathUtils::AbsInt(value);
    IsNegative = value < 0;
  } else {
    // A name without a readable number is placed by the order in which it was found, raised by a
    // fixed offset, so such names keep their order among themselves.
    Number = foundOrder + ammountToAddToUnnumbered;
    IsNegative = false;
  }
}

FrameAnim::SequenceAuto::SequenceAuto(engine::Transform* parentTransform, std::string_view switchNameStart) {
  if (!parentTransform) {
    Debuger::LogError(ErrorStrings::ValueNull(parentTransform, "parentTransform"));
    // Initialized as empty, so that later calls on the sequence do nothing rather than report it
    // as uninitialized.
    InitializeSequence(std::nullopt, false, 0, 0);
    return;
  }
  std::vector<engine::Transform*> candidates;
  CollectActive(parentTransform, candidates);
  std::vector<NumberedTransform> found;
  const int prefixLength = static_cast<int>(switchNameStart.size());
  for (size_t order = 0; order < candidates.size(); ++order) {
    engine::Transform* candidate = candidates[order];
    // CollectActive puts the parent itself first in the list, and it must not become a frame. It
    // still takes order 0, so the first active child has order 1.
    if (candidate == parentTransform) continue;
    if (!PrefixMatchesIgnoringCase(candidate->Name(), switchNameStart)) continue;
    found.emplace_back(candidate, prefixLength, static_cast<int>(order));
  }
  // Equal numbers keep their found order.
  std::stable_sort(found.begin(), found.end(),
                   [](const NumberedTransform& a, const NumberedTransform& b) { return a.Number < b.Number; });
  TransformArray frames;
  frames.reserve(found.size());
  for (const NumberedTransform& entry : found) frames.push_back(entry.Transform);
  // The numbers decide the order and not the index: children numbered 2, 5 and 9 become frames 0,
  // 1 and 2. The sequence starts visible on the first of them, without blanks; if no name matched,
  // it is empty.
  InitializeSequence(frames, false, 0, 0);
}
