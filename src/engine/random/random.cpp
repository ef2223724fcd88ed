/*
 * Turns a four-word state into integers, floats and vectors. Every draw goes through NextUInt,
 * which advances the state, so the number and order of calls shape all later results. Vector draws
 * use a varying number of steps because they reject points.
 */
#include "engine/random/random.h"

#include <cmath>

namespace engine {

namespace {
uint32_t SplitMix32(uint32_t& x) {
  uint32_t z = (x += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void RandomGenerator::Seed(uint32_t seed) {
  uint32_t x = seed;
  // The mixing is one-to-one and x moves on each time, so the four words differ and cannot all be
  // zero.
  for (auto& s : m_state) s = SplitMix32(x);
}

void RandomGenerator::SetState(const State& state) {
  if (state[0] == 0 && state[1] == 0 && state[2] == 0 && state[3] == 0) {
    Seed(0);
    return;
  }
  m_state = state;
}

uint32_t RandomGenerator::NextUInt() {
  const uint32_t result = Rotl(m_state[1] * 5, 7) * 9;
  const uint32_t t = m_state[1] << 9;
  m_state[2] ^= m_state[0];
  m_state[3] ^= m_state[1];
  m_state[1] ^= m_state[2];
  m_state[0] ^= m_state[3];
  m_state[2] ^= t;
  m_state[3] = Rotl(m_state[3], 11);
  return result;
}

// Keeping 24 bits makes the conversion exact; the largest result is 16777215/16777216.
float RandomGenerator::Value() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f); }

float RandomGenerator::Range(float min, float max) {
  // The negated test also catches a NaN bound.
  if (!(max > min)) return min;
  const float v = min + (max - min) * Value();
  // Rounding can lift v to max, which must stay excluded.
  return v < max ? v : min;
}

int RandomGenerator::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // With a span of 10, a draw of 0x80000000 gives min + 5.
  return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32));
}

Vector2 RandomGenerator::InsideUnitCircle() {
  for (;;) {
    Vector2 p(Value() * 2 - 1, Value() * 2 - 1);
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

Vector3 RandomGenerator::InsideUnitSphere() {
  for (;;) {
    Vector3 p(Value() * 2 - 1, Value() * 2 - 1, Value() * 2 - 1);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vector3 RandomGenerator::OnUnitSphere() {
  for (;;) {
    Vector3 p = InsideUnitSphere();
    const float len = glm::length(p);
    if (len > 1e-4f) return p / len;
  }
}

RandomGenerator& Random::Engine() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace engine
