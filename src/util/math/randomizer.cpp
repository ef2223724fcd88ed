/*
 * Turns one uniform draw r in 0..1 into the floats, ints, signs, rolls and vectors the game asks
 * for. Each random method gets r through GetSeededRandomValue, which seeds the generator if needed
 * and lets an installed source stand in for it. The state is shared, so adding, removing or
 * reordering a draw changes what later callers get from the same seed.
 */
#include "util/math/randomizer.h"

#include <cstdint>
#include <random>

#include "util/math/math_utils.h"

namespace {

struct RandomState {
  std::mt19937 generator;
  bool haveSeededRandomizer = false;
  // The lazy-seeding seed, set when the source is first used and never changed.
  std::optional<int> randomSeed = Randomizer::RunSeed;
  Randomizer::DrawSource source;
};

RandomState& State() {
  static RandomState state;
  return state;
}

}  // namespace

void Randomizer::SeedRandom(int seed) {
  State().generator.seed(static_cast<std::uint32_t>(seed));
  // Keeps the next draw from seeding again and restarting the sequence. An installed draw source
  // stays in place.
  State().haveSeededRandomizer = true;
}

bool Randomizer::HaveSeededRandomizer() { return State().haveSeededRandomizer; }

int Randomizer::RandomSeed() { return State().randomSeed.value_or(0); }

Randomizer::DrawSource Randomizer::SetDrawSource(DrawSource source) {
  DrawSource previous = std::move(State().source);
  State().source = std::move(source);
  return previous;
}

float Randomizer::GetSeededRandomValue() {
  RandomState& state = State();
  if (!state.haveSeededRandomizer) {
    state.generator.seed(static_cast<std::uint32_t>(state.randomSeed.value_or(0)));
    state.haveSeededRandomizer = true;
  }
  // Tested after the seeding, so HaveSeededRandomizer turns true even when a source answers. The
  // generator doesn't advance meanwhile.
  if (state.source) return state.source();
  // The top 24 bits over 2^24 − 1: every value is an exact float and 1 can be reached.
  const std::uint32_t raw = static_cast<std::uint32_t>(state.generator());
  return static_cast<float>(raw >> 8) / 16777215.0f;
}

float Randomizer::GetRandom() { return GetSeededRandomValue(); }

float Randomizer::GetRandom(float maximum) { return GetSeededRandomValue() * maximum; }

float Randomizer::GetRandom(float minimum, float maximum) {
  const float r = GetSeededRandomValue();
  return (1.0f - r) * minimum + r * maximum;
}

float Randomizer::GetRandomSigned() {
  const float r = GetSeededRandomValue();
  return r + r - 1.0f;
}

float Randomizer::GetRandomSigned(float maximum) {
  const float m = GetRandom(maximum);
  // Stretches 0..maximum to -maximum..maximum: with maximum 10 and r 0.25, m is 2.5 and the result
  // -5.
  return m + m - maximum;
}

float Randomizer::GetRandomSigned(float minimum, float maximum) {
  const float value = GetRandom(minimum, maximum);
  return value * GetRandomSign();
}

float Randomizer::GetRandomWeight(float deviation, float center) { return GetRandom(center - deviation, deviation + center); }

float Randomizer::GetMinimumAppetite(float foldpoint, float margin, float weight) {
  // Below foldpoint the minimum trails weight by margin and stops at 0: with foldpoint 0.6 and
  // margin 0.2, weight 0.5 gives 0.3 and 0.1 gives 0.
  if (weight < foldpoint) return weight < margin ? 0.0f : weight - margin;
  return (foldpoint - margin) * MathUtils::ToPercent(weight, foldpoint, 1.0f, true);
}

float Randomizer::GetRandomAppetite(float foldpoint, float margin, float weight) {
  return GetRandom(GetMinimumAppetite(foldpoint, margin, weight), weight);
}

float Randomizer::GetRandomSignedAppetite(float foldpoint, float margin, float weight) {
  const float value = GetRandomAppetite(foldpoint, margin, weight);
  return value * GetRandomSign();
}

float Randomizer::GetTrustReward(float weight, float targetWeight, float forgiveness) {
  // The reward rises in a straight line and reaches 1 at targetWeight.
  if (weight <= targetWeight) return weight / targetWeight;
  return MathUtils::ThroughPercent(weight, targetWeight, targetWeight + forgiveness, 1.0f, 0.0f);
}

int Randomizer::GetRandomInt(int min, int max) {
  const float r = GetSeededRandomValue();
  // For 0..4 this truncates 4.4 × r, so 4 needs r of about 0.91 or more and comes in some 9% of
  // draws, the others in about 23% each.
  return MathUtils::ToIntTruncated((1.0f - r) * static_cast<float>(min) + (static_cast<float>(max) + randIntSpacer) * r);
}

int Randomizer::GetRandomInt(float min, float max) {
  const float r = GetSeededRandomValue();
  return MathUtils::ToIntTruncated((1.0f - r) * min + r * max);
}

int Randomizer::GetRandomOne() {
  // Adding as unsigned avoids signed overflow. The first call makes count 1 and answers -1.
  count = static_cast<int>(static_cast<unsigned>(count) + 1u);
  return MathUtils::IsOdd(count) ? -1 : 1;
}

bool Randomizer::FlipACoin() { return GetSeededRandomValue() <= 0.5f; }

// A probability of 1 succeeds for every r up to 1, while 0 succeeds only when r is exactly 0.
bool Randomizer::RollAgainst(float probabilityValue) { return probabilityValue >= GetSeededRandomValue(); }

engine::Vector3 Randomizer::GetRandomVector3(float minX, float maxX, float minY, float maxY, float minZ, float maxZ) {
  // An axis with equal bounds still uses a draw, so each vector takes three.
  const float x = GetRandom(minX, maxX);
  const float y = GetRandom(minY, maxY);
  const float z = GetRandom(minZ, maxZ);
  return {x, y, z};
}
