#pragma once
// Answers the player's best progress fraction (ball/finish_manager.h's BestProgress) as the test says, in
// place of the records. Answer() installs it; Clear() puts the records' answer back.

#include "ball/finish_manager.h"

namespace testing_support {

class FakeBestProgress final : public BestProgress {
 public:
  static void Answer(float fraction) {
    Instance().m_fraction = fraction;
    BestProgress::Install(&Instance());
  }
  static void Clear() { BestProgress::Reset(); }
  float Fraction() const override { return m_fraction; }

 private:
  static FakeBestProgress& Instance() {
    static FakeBestProgress fake;
    return fake;
  }
  float m_fraction = 0.0f;
};

}  // namespace testing_support
