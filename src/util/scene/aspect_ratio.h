#pragma once
// AspectRatio: the width/height ratio a layout was made for against the screen it runs on, read once when
// the record is made. Nothing keeps the four values consistent after that, and nothing follows a change of
// screen size.

#include "engine/device/device.h"

class AspectRatio {
 public:
  explicit AspectRatio(float desiredRatio)
      : m_desired(desiredRatio),
        m_current(static_cast<float>(engine::Device::ScreenWidth()) / static_cast<float>(engine::Device::ScreenHeight())),
        m_divider(m_desired / m_current),
        m_multiplier(m_current / m_desired) {}

  float desired() const { return m_desired; }
  void desired(float value) { m_desired = value; }
  // The screen's width / height.
  float current() const { return m_current; }
  void current(float value) { m_current = value; }
  // desired / current.
  float divider() const { return m_divider; }
  void divider(float value) { m_divider = value; }
  // current / desired.
  float multiplier() const { return m_multiplier; }
  void multiplier(float value) { m_multiplier = value; }

 private:
  float m_desired;
  float m_current;
  float m_divider;
  float m_multiplier;
};
