#pragma once
// Feeds chosen draws r to the seeded random source for the life of a test, then restores the generator.

#include <gtest/gtest.h>

#include <deque>

#include "util/math/randomizer.h"

class ScriptedDraws : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previous = Randomizer::SetDrawSource([this] {
      ++m_drawsTaken;
      if (m_draws.empty()) return m_fallback;
      const float r = m_draws.front();
      m_draws.pop_front();
      return r;
    });
  }
  void TearDown() override { Randomizer::SetDrawSource(m_previous); }

  void Draws(std::initializer_list<float> values) { m_draws.insert(m_draws.end(), values); }
  void Always(float r) {
    m_draws.clear();
    m_fallback = r;
  }
  int DrawsTaken() const { return m_drawsTaken; }

 private:
  Randomizer::DrawSource m_previous;
  std::deque<float> m_draws;
  float m_fallback = 0.5f;
  int m_drawsTaken = 0;
};
