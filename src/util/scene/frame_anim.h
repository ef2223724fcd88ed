#pragma once
// FrameAnim: flip-book animation over scene objects. Each frame is one object (or a group of them) and
// exactly one frame of a sequence is in view at a time. Frames are never switched off: a frame is hidden
// by moving it 100000 units along its local X axis and shown by moving it back (the hiding rule of
// TransformUtils). Tiles step their numbered "state" children with it, buttons show their normal and
// pressed looks, portals and walls step through their looks, and the ball switches its looks.
//
//   Frame         one frame: an object or a group, with its render components and its own hidden flag.
//   ClasstypeFrames  the show/hide/step logic every sequence shares; entries are numbered 0 .. Length - 1.
//   Sequence      an array of frames, optionally followed by blank entries that show nothing.
//   SequenceSet   an array of sequences, each one entry: stepping the set switches sequences.
//   SequenceAuto  a sequence of the numbered descendants of a parent, ordered by the number after a prefix.
//
// Misuse (use before initialisation, an entry out of range) is logged and does nothing. Objects are held
// by weak handles, so a frame whose object was destroyed is skipped. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "util/scene/transform_utils.h"

class FrameAnim {
 public:
  static constexpr float hideDistance = TransformUtils::hideDistance;            // units moved along local X
  static constexpr float hideCheckDistance = TransformUtils::hideCheckDistance;  // hidden below this local X

  using TransformArray = TransformUtils::TransformArray;

  // ---- Conversions and hiding ----
  template <TransformSubject S>
  static engine::Transform* ToTransform(const S& item) {
    return TransformUtils::ToTransform(item);
  }
  template <TransformSubject S>
  static std::optional<TransformArray> ToTransforms(const std::vector<S>* items) {
    return TransformUtils::ToTransforms(items);
  }
  template <TransformSubject S>
  static TransformArray ToTransforms(const std::vector<S>& items) {
    return TransformUtils::ToTransforms(items);
  }
  // To hide: moves the item 100000 along -X unless its local x is at or below -50000; to show: moves it back
  // when its local x is below -50000. A missing item does nothing.
  static void MoveHide(engine::Transform* item, bool hide) { TransformUtils::SetVisibility(item, !hide, false); }
  static void Hide(engine::Transform* item, bool hide) { MoveHide(item, hide); }
  static void Show(engine::Transform* item, bool show) { MoveHide(item, !show); }

  // =======================================================================================================
  // One frame
  // =======================================================================================================
  struct Frame {
    static constexpr bool debugMode = false;

    engine::Handle<engine::Transform> transform;                // a single frame's object
    std::vector<engine::Handle<engine::Transform>> transforms;  // a multiple frame's objects
    engine::Handle<engine::Renderer> renderer;                  // the single object's render component
    std::optional<std::vector<engine::Handle<engine::Renderer>>> renderers;  // those found on `transforms`
    bool renderable = false;  // at least one render component was found
    bool multiple = false;
    bool IsHidden = false;  // the frame's own record of being hidden

    Frame() = default;
    template <TransformSubject S>
    explicit Frame(const S& item) : Frame(false, item) {}
    template <TransformSubject S>
    Frame(bool startHidden, const S& item) {
      InitializeHidable(ToTransform(item), {}, startHidden, false);
    }
    template <TransformSubject S>
    explicit Frame(const std::vector<S>& items) : Frame(false, items) {}
    template <TransformSubject S>
    Frame(bool startHidden, const std::vector<S>& items) {
      InitializeHidable(nullptr, ToTransforms(items), startHidden, true);
    }

    bool IsShown() const { return !IsHidden; }
    // Moves the object(s) away and records it; nothing when already hidden.
    void Hide();
    // Moves the object(s) back and records it; nothing when already shown.
    void Show();
    void SetTo(bool show) { show ? Show() : Hide(); }
    void Toggle() { SetTo(IsHidden); }
    void Clear() { Show(); }
    // Shown, renderable, and drawn by a camera in the last frame (any of a group's renderers).
    bool CheckIfVisible() const;
    // The first object of a group, else the single object.
    engine::Transform* GetRoot() const;
    // The local rotation of the object, or of every object of a group; and the root's.
    void RotateTo(const engine::Quaternion& rotation);
    engine::Quaternion GetRotation() const;
    // One coordinate of the root, in world space unless localCoordinates.
    void SetX(float x, bool localCoordinates = false);
    void SetY(float y, bool localCoordinates = false);
    void SetZ(float z, bool localCoordinates = false);
    // Kept without a caller: one of the operations Frame offers; nothing in the game uses it yet.
    float GetX(bool localCoordinates = false) const;
    float GetY(bool localCoordinates = false) const;
    // Kept without a caller: one of the operations Frame offers; nothing in the game uses it yet.
    float GetZ(bool localCoordinates = false) const;
    // Sets newTexture as the main texture of the frame's materials (the shared ones with
    // useSharedMaterial, else each renderer's own copy), skipping a material equal to the one retextured
    // just before it or to lastMaterialRetextured. Answers the last material taken (null without any).
    engine::Material* Retexture(std::shared_ptr<engine::Texture> newTexture, bool useSharedMaterial = false,
                                engine::Material* lastMaterialRetextured = nullptr);
    // "Hiding hidable singular <root name>" and the like.
    std::string DebugString(bool hiding) const;

   private:
    void InitializeHidable(engine::Transform* trans, const TransformArray& transN, bool startHidden, bool multiples);
  };

  // =======================================================================================================
  // The shared sequence logic
  // =======================================================================================================
  class ClasstypeFrames {
   public:
    virtual ~ClasstypeFrames() = default;

    bool IsHidden() const { return m_isHidden; }
    bool IsShown() const { return !m_isHidden; }
    // Entries, blank ones included.
    int Length() const { return m_length; }
    // Real frames; set only when blank entries were asked for.
    int LengthSansBlank() const { return m_lengthSansBlank; }
    bool isNotEmpty() const { return !isEmpty; }
    bool isNotInitialized() const { return !isInitialized; }
    bool IsInitialised() const { return isInitialized; }
    bool HasLooped() const { return hasLooped; }
    bool IsHiddenSaved() const { return isHiddenSaved; }
    // Shown and at the last / the first entry; logged and false before initialisation.
    bool isLast() const { return Query(true); }
    bool isFirst() const { return Query(false); }

    void Show(int number) { EnactShow(number, false); }
    // The remembered entry when the hidden state is saved, else entry 0.
    void Show() { EnactShow(isHiddenSaved ? currentIndex : 0, false); }
    void ShowNormal() { EnactShow(0, false); }
    void ShowFirst() { EnactShow(0, false); }
    void ShowPressed() { EnactShow(1, false); }
    void ShowLast() { EnactShow(m_length - 1, false); }
    // Shows the entry only when the sequence is ready and the number is in range; silent otherwise.
    void ShowIfHas(int number);
    // Shows number when in range, else backupNumber (which is still range-checked).
    void ShowIfHas(int number, int backupNumber);
    void Next() { Shift(1); }
    void Next(int skipping) { Shift(skipping + 1); }
    void Previous() { Shift(-1); }
    void Previous(int skipping) { Shift(-(skipping + 1)); }
    // Hides every entry. With the hidden state saved, the next show brings the current entry back.
    void Hide();
    // Hides the current entry and shows the one `by` further on, wrapping past either end.
    void Shift(int by);
    // The common show step; preverified skips the readiness check but never the range check.
    void EnactShow(int number, bool preverified);
    bool Query(bool isLast) const;
    // The current entry is drawn by a camera; logged and false before initialisation.
    bool CheckIfVisible() const;
    void SetSaveHidden(bool on) { isHiddenSaved = on; }

   protected:
    ClasstypeFrames() = default;

    // What an entry is: overridden by every sequence; the base versions only log.
    virtual void ShowEntry(int number);
    virtual void HideEntry(int number);
    virtual bool IsVisibleEntry(int number) const;

    static constexpr std::string_view className = "Frame(Sequence/SequenceSet ParentClass)";

    bool isHiddenSaved = false;
    bool isEmpty = false;
    bool isInitialized = false;
    bool hasLooped = false;
    bool hasBlank = false;
    int currentIndex = 0;
    bool isSaved = false;
    bool lastFrameHidden = false;
    bool m_isHidden = false;
    int m_length = 0;
    int m_lengthSansBlank = 0;
  };

  // =======================================================================================================
  // A sequence of frames
  // =======================================================================================================
  class Sequence : public ClasstypeFrames {
   public:
    // The frames in the given order (absent ones included); startAt is the entry shown first (every other
    // frame is moved away at once), or all start hidden; blankFrames empty entries follow the real ones.
    // A start outside the entries is logged and leaves the sequence unbuilt.
    template <TransformSubject S>
    explicit Sequence(const std::vector<S>& frames) : Sequence(ToList(frames), false, 0, 0) {}
    template <TransformSubject S>
    Sequence(bool startHidden, const std::vector<S>& frames) : Sequence(ToList(frames), startHidden, 0, 0) {}
    template <TransformSubject S>
    Sequence(int startAt, const std::vector<S>& frames) : Sequence(ToList(frames), false, startAt, 0) {}
    template <TransformSubject S>
    Sequence(bool startHidden, int blankFrames, const std::vector<S>& frames)
        : Sequence(ToList(frames), startHidden, 0, blankFrames) {}
    template <TransformSubject S>
    Sequence(int startAt, int blankFrames, const std::vector<S>& frames)
        : Sequence(ToList(frames), false, startAt, blankFrames) {}
    // An absent list (a search that found nothing) gives an empty sequence.
    explicit Sequence(const std::optional<TransformArray>& frames) : Sequence(frames, false, 0, 0) {}
    Sequence(const std::optional<TransformArray>& frames, bool startHidden, int startAt, int blankFrames) {
      InitializeSequence(frames, startHidden, startAt, blankFrames);
    }

    // False for a blank entry.
    bool IsntBlank(int number) const { return !(hasBlank && number >= m_lengthSansBlank); }
    int GetCurrentIndex() const { return currentIndex; }
    engine::Transform* GetCurrentRoot() const;
    // Gives every other frame the current frame's local rotation.
    void UpdateAlternate();
    // Frame::Retexture over the frames in order, each passing its material on to the next.
    engine::Material* Retexture(std::shared_ptr<engine::Texture> newTexture, bool useSharedMaterials = false,
                                engine::Material* lastMaterialRetextured = nullptr);
    // Brings every frame back into view and empties the sequence, which must be built again before use
    // (so a sequence built later over the same pooled objects starts from objects in view).
    void Clear();

    const std::vector<Frame>& Entries() const { return entries; }

   protected:
    Sequence() = default;
    void InitializeSequence(const std::optional<TransformArray>& transforms, bool startHidden, int startAt,
                            int blankFrames);

    void ShowEntry(int number) override;
    void HideEntry(int number) override;
    bool IsVisibleEntry(int number) const override;

    std::vector<Frame> entries;

   private:
    template <TransformSubject S>
    static std::optional<TransformArray> ToList(const std::vector<S>& frames) {
      return ToTransforms(frames);
    }
    bool HasEntry(int number) const { return number >= 0 && number < static_cast<int>(entries.size()); }
  };

  // =======================================================================================================
  // A set of sequences
  // =======================================================================================================
  class SequenceSet : public ClasstypeFrames {
   public:
    using SequenceArray = std::vector<std::shared_ptr<Sequence>>;

    // The sequences are shared with the caller, not copied. Sequence startAtSequence is shown at frame
    // startAtFrame; every other one is hidden (or all are, with startHidden).
    explicit SequenceSet(const SequenceArray& set) : SequenceSet(set, false, 0, 0) {}
    SequenceSet(bool startHidden, const SequenceArray& set) : SequenceSet(set, startHidden, 0, 0) {}
    SequenceSet(int startAtSequence, const SequenceArray& set) : SequenceSet(set, false, startAtSequence, 0) {}
    SequenceSet(int startAtSequence, int startAtFrame, const SequenceArray& set)
        : SequenceSet(set, false, startAtSequence, startAtFrame) {}
    // One sequence per row of components.
    template <TransformSubject S>
    explicit SequenceSet(const std::vector<std::vector<S>>& rows) : SequenceSet(ToSequenceArray(rows), false, 0, 0) {}
    template <TransformSubject S>
    SequenceSet(bool startHidden, const std::vector<std::vector<S>>& rows)
        : SequenceSet(ToSequenceArray(rows), startHidden, 0, 0) {}
    template <TransformSubject S>
    SequenceSet(int startAtSequence, const std::vector<std::vector<S>>& rows)
        : SequenceSet(ToSequenceArray(rows), false, startAtSequence, 0) {}
    template <TransformSubject S>
    SequenceSet(int startAtSequence, int startAtFrame, const std::vector<std::vector<S>>& rows)
        : SequenceSet(ToSequenceArray(rows), false, startAtSequence, startAtFrame) {}
    SequenceSet(const std::optional<SequenceArray>& set, bool startHidden, int startAtSequence, int startAtFrame) {
      InitializeSequenceSet(set, startHidden, startAtSequence, startAtFrame);
    }

    // One new sequence per row; absent for no rows.
    template <TransformSubject S>
    static std::optional<SequenceArray> ToSequenceArray(const std::vector<std::vector<S>>& rows) {
      if (rows.empty()) return std::nullopt;
      SequenceArray out;
      out.reserve(rows.size());
      for (const std::vector<S>& row : rows) out.push_back(std::make_shared<Sequence>(row));
      return out;
    }

    // Steps inside the current sequence.
    void ShiftFrame(int by);
    void NextFrame() { ShiftFrame(1); }
    void NextFrame(int skipping) { ShiftFrame(skipping + 1); }
    void PreviousFrame() { ShiftFrame(-1); }
    void PreviousFrame(int skipping) { ShiftFrame(-(skipping + 1)); }
    void ShowFrame(int number) { AccessFrame(number); }
    void ShowFirstFrame() { AccessFrame(0); }
    void ShowLastFrame() { AccessFrame(-1); }
    bool CheckIfLastFrame() const { return QueryFrame(true); }
    bool CheckIfFirstFrame() const { return QueryFrame(false); }

    int GetCurrentSequenceIndex() const { return currentIndex; }
    // -1 for an empty set.
    int GetCurrentFrameIndex() const;
    const SequenceArray& Entries() const { return entries; }
    engine::Material* Retexture(std::shared_ptr<engine::Texture> newTexture, bool useSharedMaterials = false,
                                engine::Material* lastMaterialRetextured = nullptr);

   protected:
    void ShowEntry(int number) override;
    void HideEntry(int number) override;
    bool IsVisibleEntry(int number) const override;

   private:
    void InitializeSequenceSet(const std::optional<SequenceArray>& sequences, bool startHidden, int startAtSequence,
                               int startAtFrame);
    // Number -1 shows the current sequence's last frame.
    void AccessFrame(int number);
    bool QueryFrame(bool isLast) const;
    Sequence* At(int number) const;

    SequenceArray entries;
  };

  // =======================================================================================================
  // A sequence of numbered descendants
  // =======================================================================================================
  class SequenceAuto : public Sequence {
   public:
    static constexpr std::string_view defaultSwitchNameStart = "state";

    // Not built yet: a holder for a sequence assigned later.
    SequenceAuto() = default;
    // The parent's active descendants (not the parent) whose names begin with switchNameStart, ignoring
    // case, ordered by the number after it (a minus sign ignored; names without a number follow in found
    // order). Frame 0 is shown. A missing parent is logged and gives an empty sequence.
    SequenceAuto(engine::Transform* parentTransform, std::string_view switchNameStart);
  };

  // A descendant with the number parsed from its name.
  struct NumberedTransform {
    static constexpr int ammountToAddToUnnumbered = 10000;

    int Number = 0;  // never negative
    engine::Transform* Transform = nullptr;
    bool IsNegative = false;  // the parsed number had a minus sign

    NumberedTransform() = default;
    // Parses the name after its first lengthOfNameToRemove characters; a name without a number (or out of
    // range) gets foundOrder + 10000.
    NumberedTransform(engine::Transform* transform, int lengthOfNameToRemove, int foundOrder);
  };
};
