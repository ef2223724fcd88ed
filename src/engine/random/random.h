#pragma once
// The engine's own random numbers (particles, jitter and other engine needs). It is a separate generator
// from the game's seeded source, so nothing the engine draws moves the game's sequence.
// The generator is xoshiro128** seeded through splitmix32: fast, small state, the same sequence on every
// platform for a seed.

#include <array>
#include <cstdint>

#include "engine/math/types.h"

namespace engine {

class RandomGenerator {
 public:
  using State = std::array<uint32_t, 4>;

  static constexpr uint32_t kDefaultSeed = 0x2545F491u;

  explicit RandomGenerator(uint32_t seed = kDefaultSeed) { Seed(seed); }
  void Seed(uint32_t seed);
  State GetState() const { return m_state; }
  // A state of all zeros is replaced by the seed-0 state (the generator would stick at zero).
  void SetState(const State& state);

  uint32_t NextUInt();
  // Uniform in [0, 1).
  float Value();
  // Uniform in [min, max); min when max <= min.
  float Range(float min, float max);
  // Uniform integer in [min, maxExclusive); min when maxExclusive <= min.
  int Range(int min, int maxExclusive);
  // Uniform points inside the unit circle and sphere, and on the unit sphere.
  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();

 private:
  State m_state{};
};

// The engine-wide generator, seeded with RandomGenerator::kDefaultSeed at start.
class Random {
 public:
  static RandomGenerator& Engine();
  static void InitState(uint32_t seed) { Engine().Seed(seed); }
  static float Value() { return Engine().Value(); }
  static float Range(float min, float max) { return Engine().Range(min, max); }
  static int Range(int min, int maxExclusive) { return Engine().Range(min, maxExclusive); }
  static Vector2 InsideUnitCircle() { return Engine().InsideUnitCircle(); }
  static Vector3 InsideUnitSphere() { return Engine().InsideUnitSphere(); }
  static Vector3 OnUnitSphere() { return Engine().OnUnitSphere(); }
};

}  // namespace engine
