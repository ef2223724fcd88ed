#pragma once
// Two tiny records whose numbers may be absent: -1 (nullCode) marks an absent number.
//   floatTriBool: three floats and a flag (the batched heights of a rising piece and whether it is up).
//   intPair: two integers.

#include <string>

struct floatTriBool {
  static constexpr float nullCode = -1.0f;

  float i = nullCode;
  float j = nullCode;
  float k = nullCode;
  bool boolean = false;

  floatTriBool() = default;
  floatTriBool(float i_, bool boolean_) : i(i_), boolean(boolean_) {}
  floatTriBool(float i_, float j_, bool boolean_) : i(i_), j(j_), boolean(boolean_) {}
  floatTriBool(float i_, float j_, float k_, bool boolean_) : i(i_), j(j_), k(k_), boolean(boolean_) {}

  bool isNull() const;
  bool hasNull() const;

  // Index 0, 1, 2 is i, j, k. Any other index logs a range error: Set writes nothing, Get answers -1 and
  // NotNull answers true.
  void Set(int index, float value);
  float Get(int index) const;
  bool NotNull(int index) const;
  void Nullify() { i = j = k = nullCode; }

 private:
  static void PrintRangeError(int index);
};

struct intPair {
  static constexpr int nullCode = -1;

  int i = nullCode;
  int j = nullCode;

  intPair() = default;
  explicit intPair(int i_) : i(i_) {}
  intPair(int i_, int j_) : i(i_), j(j_) {}
  // Floats are truncated toward zero.
  explicit intPair(float i_) : i(static_cast<int>(i_)) {}
  intPair(float i_, float j_) : i(static_cast<int>(i_)), j(static_cast<int>(j_)) {}

  bool isNull() const { return i == nullCode && j == nullCode; }
  bool hasNull() const { return i == nullCode || j == nullCode; }
};
