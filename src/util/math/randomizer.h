#pragma once
// Randomizer: the game's one seeded random source. Every random decision of the game's own code draws
// from it (ground rotations, enemy kinds, mirrored segments, scenery pieces, timer durations, collection
// slots), so a run that is seeded the same and draws in the same order makes the same decisions.
//
// The generator is std::mt19937 (32-bit Mersenne Twister), whose raw output sequence for a seed is fixed
// by the C++ standard. The uniform draw r is made from that raw output by our own formula, not by a
// library distribution (those differ between standard libraries):
//   r = (raw >> 8) / 16777215, so 0 ≤ r ≤ 1 and both ends can occur.
// The same seed therefore gives the same sequence on every machine.
//
// The first draw made before any SeedRandom call seeds the generator with the run seed, RunSeed (35), which
// the run controller names Randomizer::RunSeed; it calls SeedRandom(Randomizer::RunSeed) at the
// start of every run.
// Main thread only: the state is process-wide and unlocked.

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "app/core/debuger.h"
#include "engine/math/types.h"
#include "util/math/enum_utils.h"
#include "util/math/type_name.h"

class Randomizer {
 public:
  class RandomNext;
  class RandomNextConfirmed;
  class RandomIndex;
  class RandomIndexConfirmed;
  class RandomRoller;

  // Added to the upper bound of the integer draw, so the top value comes less often than the others.
  static constexpr float randIntSpacer = 0.4f;
  // The number of GetRandomOne calls since the process started; never reset, not even by SeedRandom.
  static inline int count = 0;
  // The run seed: every run initialisation restarts the sequence from it, so a level's generated track is
  // the same on every play.
  static inline int RunSeed = 35;

  Randomizer() = default;

  // Seeds the generator and restarts its sequence.
  static void SeedRandom(int seed);
  // Whether the generator has been seeded, by SeedRandom or by the first lazy draw.
  static bool HaveSeededRandomizer();
  // The seed of the lazy seeding: the run seed, copied when the source is first used.
  static int RandomSeed();

  // Replaces the draw r for tests: while a source is installed every draw calls it instead of the
  // generator. Returns the previous source; an empty source restores the generator.
  using DrawSource = std::function<float()>;
  static DrawSource SetDrawSource(DrawSource source);

  // ---- Floats ----
  static float GetRandom();
  static float GetRandom(float maximum);
  static float GetRandom(float minimum, float maximum);
  static float GetRandomSigned();
  static float GetRandomSigned(float maximum);
  // The value is drawn before the sign.
  static float GetRandomSigned(float minimum, float maximum);
  // Kept without a caller: one of the operations Randomizer offers; nothing in the game uses it yet.
  static float GetRandomWeight(float deviation, float center = 1.0f);
  static float GetMinimumAppetite(float foldpoint, float margin, float weight);
  static float GetRandomAppetite(float foldpoint, float margin, float weight);
  // Kept without a caller: one of the operations Randomizer offers; nothing in the game uses it yet.
  static float GetRandomSignedAppetite(float foldpoint, float margin, float weight);
  static float GetTrustReward(float weight, float targetWeight, float forgiveness = 0.2f);

  // ---- Integers and indices ----
  // (1 − r) × min + (max + 0.4) × r, truncated toward zero.
  static int GetRandomInt(int min, int max);
  static int GetRandomInt(int max) { return GetRandomInt(0, max); }
  // (1 − r) × min + r × max, truncated toward zero: max comes only when r is exactly 1.
  static int GetRandomInt(float min, float max);
  static int GetRandomInt(float max) { return GetRandomInt(0.0f, max); }
  static int GetRandomIndex(int arrayLength, int minIndex = 0) { return GetRandomInt(minIndex, arrayLength - 1); }
  template <class T>
  static int GetRandomEnumAsInt(int minEnumValue, int maxEnumValue) { return GetRandomInt(minEnumValue, maxEnumValue); }
  // A drawn int that T does not define is logged and answered with T's default value.
  template <class T>
  static T GetRandomEnum(int minEnumValue, int maxEnumValue);
  // Not random: −1 and +1 in turn for the whole process.
  static int GetRandomOne();

  // ---- Signs, coins and rolls ----
  static bool FlipACoin();
  static bool RollAgainst(float probabilityValue);
  static float GetRandomSign() { return FlipACoin() ? 1.0f : -1.0f; }
  static float GetRandomIntSign() { return GetRandomSign(); }

  // ---- Vectors (components drawn x, y, z) ----
  static engine::Vector3 GetRandomVector3(float minX, float maxX, float minY, float maxY, float minZ, float maxZ);
  static engine::Vector3 GetRandomVector3(engine::Vector3 min, engine::Vector3 max) {
    return GetRandomVector3(min.x, max.x, min.y, max.y, min.z, max.z);
  }
  static engine::Vector3 GetRandomVector3(float maxX, float maxY, float maxZ, bool includeNegatives = false) {
    return includeNegatives ? GetRandomVector3(-maxX, maxX, -maxY, maxY, -maxZ, maxZ)
                            : GetRandomVector3(0.0f, maxX, 0.0f, maxY, 0.0f, maxZ);
  }

  // ---- Array entries (any contiguous array: std::vector, std::array, std::span, a C array) ----
  // An empty array, or a drawn index outside it, is logged and answered with the default value.
  template <class Array>
  static auto GetRandomEntry(const Array& array) {
    return EntryAt(array, GetRandomIndex(static_cast<int>(std::size(array))));
  }
  template <class Array>
  static auto GetRandomEntry(const Array& array, int minIndex) {
    return EntryAt(array, GetRandomIndex(static_cast<int>(std::size(array)), minIndex));
  }
  // The default value for an empty array (no draw is made); else an entry drawn from the whole array.
  template <class Array>
  static auto RandomEntry(const Array& array) {
    using T = std::remove_cvref_t<decltype(array[0])>;
    const int length = static_cast<int>(std::size(array));
    if (length == 0) return T{};
    return EntryAt(array, GetRandomInt(length - 1));
  }
  // Draws from entries 0 to the smaller of maxIndex and the last index; a negative maxIndex is logged.
  template <class Array>
  static auto RandomEntry(const Array& array, int maxIndex) {
    using T = std::remove_cvref_t<decltype(array[0])>;
    const int length = static_cast<int>(std::size(array));
    if (length == 0) return T{};
    if (maxIndex < 0) {
      Debuger::LogErrorFormat("MTUT: ERROR: EXV: recieved unexpected value for 'maxIndex' of '{0}'", maxIndex);
      return T{};
    }
    return EntryAt(array, GetRandomInt(maxIndex < length - 1 ? maxIndex : length - 1));
  }

 private:
  static float GetSeededRandomValue();

  template <class Array>
  static auto EntryAt(const Array& array, int index) {
    using T = std::remove_cvref_t<decltype(array[0])>;
    const int length = static_cast<int>(std::size(array));
    if (index < 0 || index >= length) {
      Debuger::LogErrorFormat(
          "MTUT: ERROR: OOR: recieved an index with an invalid value of {0}(outside range of 0 to {1}) - returning the "
          "default value",
          index, length - 1);
      return T{};
    }
    return T(array[static_cast<size_t>(index)]);
  }
};

template <class T>
T Randomizer::GetRandomEnum(int minEnumValue, int maxEnumValue) {
  const int v = GetRandomInt(minEnumValue, maxEnumValue);
  T result{};
  if (!EnumUtils::CannotParseToEnum<T>(v, &result)) return result;
  const std::string typeName(TypeName<T>());
  Debuger::LogErrorFormat("MTUT: ERROR: Unable to convert random integer {0} to a {1} enum - returning default {1} of {2} instead",
                          v, typeName, EnumUtils::ToString(static_cast<T>(0)));
  return static_cast<T>(0);
}
