#pragma once
// Paces a window's frames to a fixed period against a real clock. Frames start on the boundaries of a grid
// of periods: a frame that ends before its boundary sleeps until it; a frame that overruns its slot does
// not sleep at all, and the next one aims at the first boundary after its end, so a frame rate the work
// cannot reach falls to what the work allows instead of to the work plus a whole period.
//
// The pacer only answers how long to wait; the caller reads its clock and sleeps, so a test drives it
// with a clock of its own.

namespace engine {

class FramePacer {
 public:
  // Seconds to sleep after a frame that ended at `now` (seconds on any steady clock), with frames
  // `period` seconds apart; 0 after an overrun. A new period (the target frame rate changed) starts a
  // new grid at `now`.
  double WaitAfterFrame(double now, double period);

 private:
  double m_nextFrameAt = 0.0;  // where the slot of the frame to come ends; 0 before the first frame
  double m_period = 0.0;
};

}  // namespace engine
