#include "engine/time/frame_pacer.h"

#include <cmath>

namespace engine {

double FramePacer::WaitAfterFrame(double now, double period) {
  if (!(period > 0.0)) {
    m_nextFrameAt = 0.0;
    return 0.0;
  }
  if (m_nextFrameAt <= 0.0 || period != m_period) {
    // The first frame, or a new frame rate: a grid whose first boundary is one period from now.
    m_period = period;
    m_nextFrameAt = now + 2.0 * period;
    return period;
  }
  if (now <= m_nextFrameAt) {
    const double wait = m_nextFrameAt - now;
    m_nextFrameAt += period;
    return wait;
  }
  // The frame overran its slot: the next one starts now, and the one after on the first boundary past now
  // (however many periods the overrun took), so nothing sleeps for an overrun and nothing hurries to catch up.
  m_nextFrameAt += std::floor((now - m_nextFrameAt) / period + 1.0) * period;
  return 0.0;
}

}  // namespace engine
