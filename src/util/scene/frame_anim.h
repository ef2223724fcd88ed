#pragma once
// FrameAnim: flip-book frames over numbered child objects. One frame is shown at a time; the others are
// hidden by moving them 100000 units along their local X axis, the game's way of hiding an object.

#include <string>
#include <vector>

#include "engine/scene/transform.h"

class FrameAnim {
 public:
  static constexpr float hideOffset = 100000.0f;

  class ClasstypeFrames {
   public:
    virtual ~ClasstypeFrames() = default;

    // Hides the current frame and shows the next, wrapping after the last.
    void Next();
    // Shows the last frame only.
    void ShowLast();
    // Hides every frame; an uninitialised sequence logs an error, an empty or hidden one does nothing.
    void Hide();
    // Shown and at frame 0 / shown at the last frame.
    bool isFirst() const { return m_initialised && m_shown && !m_frames.empty() && m_current == 0; }
    bool isLast() const {
      return m_initialised && m_shown && !m_frames.empty() && m_current == static_cast<int>(m_frames.size()) - 1;
    }
    bool IsInitialised() const { return m_initialised; }
    int Length() const { return static_cast<int>(m_frames.size()); }
    int Current() const { return m_current; }

   protected:
    void Initialise(std::vector<engine::Transform*> frames);
    static bool IsHidden(const engine::Transform* frame);
    static void SetHidden(engine::Transform* frame, bool hidden);

    std::vector<engine::Transform*> m_frames;
    int m_current = 0;
    bool m_shown = false;
    bool m_initialised = false;
  };

  class Sequence : public ClasstypeFrames {
   public:
    // Shows every frame again and empties the sequence.
    void Clear();
    // Copies the current frame's rotation to every other frame.
    void UpdateAlternate();
  };

  class SequenceAuto : public Sequence {
   public:
    SequenceAuto() = default;
    // The descendants of parentTransform whose names begin with switchNameStart (case ignored), ordered by
    // the number after the prefix; frame 0 is shown, the others hidden.
    SequenceAuto(engine::Transform* parentTransform, const std::string& switchNameStart);
  };
};
