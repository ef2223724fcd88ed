#pragma once
// Small value records of the math library: integer pairs (grid positions, offsets, dictionary keys),
// trios (a track cell as segment, row and column), pairs and trios with optional components, and the
// three- and four-state flags made of two booleans. All are copied by value and compare field by field;
// std::hash is provided for the pair and the trio so they serve as dictionary keys.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/math/types.h"
#include "util/math/math_utils.h"

struct MathUtils::IntPair {
  int x = 0;
  int y = 0;

  IntPair() = default;
  IntPair(int x_, int y_) : x(x_), y(y_) {}
  explicit IntPair(int x_) : x(x_), y(0) {}
  // Float components go through the game's rounding rule: (−2.0, 2.7) gives (−3, 2).
  IntPair(float x_, float y_) : x(MathUtils::Floored(x_)), y(MathUtils::Floored(y_)) {}
  explicit IntPair(engine::Vector2 xy) : IntPair(xy.x, xy.y) {}
  explicit IntPair(engine::Vector3 xy) : IntPair(xy.x, xy.y) {}

  static IntPair Zero() { return {0, 0}; }
  static IntPair One() { return {1, 1}; }

  // Wraps on overflow.
  int Product() const { return static_cast<int>(static_cast<unsigned>(x) * static_cast<unsigned>(y)); }
  engine::Vector2 ToVector() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  std::array<int, 2> ToArray() const { return {x, y}; }

  bool Equals(IntPair otherIntPair) const { return *this == otherIntPair; }
  // Only x is compared.
  bool Equals(int x_) const { return x == x_; }
  bool Equals(int x_, int y_) const { return x == x_ && y == y_; }
  bool Equals(engine::Vector2 xy) const {
    return MathUtils::ApproximatelyEqual(static_cast<float>(x), xy.x) && MathUtils::ApproximatelyEqual(static_cast<float>(y), xy.y);
  }
  static bool AreEqual(IntPair first, IntPair second) { return first == second; }
  static bool AreNotEqual(IntPair first, IntPair second) { return !(first == second); }
  static bool Equals(IntPair intPair, int x_) { return intPair.x == x_; }
  static bool Equals(IntPair intPair, int x_, int y_) { return intPair.Equals(x_, y_); }
  static bool Equals(IntPair intPair, engine::Vector2 xy) { return intPair.Equals(xy); }
  static bool Equals(IntPair intPair, engine::Vector3 xyz) { return intPair.Equals(engine::Vector2(xyz.x, xyz.y)); }

  // "3, 4".
  std::string ToString() const { return std::to_string(x) + ", " + std::to_string(y); }

  bool operator==(const IntPair&) const = default;
};

struct MathUtils::IntTrio {
  int x = 0;
  int y = 0;
  int z = 0;

  IntTrio() = default;
  IntTrio(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
  explicit IntTrio(int x_) : x(x_) {}
  IntTrio(int x_, int y_) : x(x_), y(y_) {}
  // Fewer than three values is logged and gives the zero trio.
  explicit IntTrio(std::span<const int> xyz);
  IntTrio(float x_, float y_, float z_) : x(MathUtils::Floored(x_)), y(MathUtils::Floored(y_)), z(MathUtils::Floored(z_)) {}
  explicit IntTrio(engine::Vector3 xyz) : IntTrio(xyz.x, xyz.y, xyz.z) {}

  static IntTrio Zero() { return {0, 0, 0}; }
  static IntTrio One() { return {1, 1, 1}; }

  // Wraps on overflow.
  int Product() const {
    return static_cast<int>(static_cast<unsigned>(x) * static_cast<unsigned>(y) * static_cast<unsigned>(z));
  }
  engine::Vector3 ToVector() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
  std::array<int, 3> ToArray() const { return {x, y, z}; }

  bool Equals(IntTrio otherIntTrio) const { return *this == otherIntTrio; }
  // Only the components given are compared.
  bool Equals(int x_) const { return x == x_; }
  bool Equals(int x_, int y_) const { return x == x_ && y == y_; }
  bool Equals(int x_, int y_, int z_) const { return x == x_ && y == y_ && z == z_; }
  bool Equals(engine::Vector2 xy) const {
    return MathUtils::ApproximatelyEqual(static_cast<float>(x), xy.x) && MathUtils::ApproximatelyEqual(static_cast<float>(y), xy.y);
  }
  bool Equals(engine::Vector3 xyz) const {
    return Equals(engine::Vector2(xyz.x, xyz.y)) && MathUtils::ApproximatelyEqual(static_cast<float>(z), xyz.z);
  }
  static bool AreEqual(IntTrio first, IntTrio second) { return first == second; }
  static bool AreNotEqual(IntTrio first, IntTrio second) { return !(first == second); }
  static bool Equals(IntTrio trio, int x_) { return trio.Equals(x_); }
  static bool Equals(IntTrio trio, int x_, int y_) { return trio.Equals(x_, y_); }
  static bool Equals(IntTrio trio, int x_, int y_, int z_) { return trio.Equals(x_, y_, z_); }
  static bool Equals(IntTrio trio, engine::Vector2 xy) { return trio.Equals(xy); }
  static bool Equals(IntTrio trio, engine::Vector3 xyz) { return trio.Equals(xyz); }

  // "1, 2, 3".
  std::string ToString() const { return std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z); }

  bool operator==(const IntTrio&) const = default;
};

// A pair whose components may each be absent; an absent component reads as 0.
struct MathUtils::IntPairNullable {
  IntPairNullable() = default;
  explicit IntPairNullable(int x_) : nullableX(x_) {}
  explicit IntPairNullable(std::optional<int> x_) : nullableX(x_) {}
  IntPairNullable(int x_, int y_) : nullableX(x_), nullableY(y_) {}
  IntPairNullable(std::optional<int> x_, std::optional<int> y_) : nullableX(x_), nullableY(y_) {}

  int x() const { return MathUtils::FromNullableInt(nullableX); }
  int y() const { return MathUtils::FromNullableInt(nullableY); }
  void x(int value) { nullableX = value; }
  void y(int value) { nullableY = value; }

  bool HasValueX() const { return nullableX.has_value(); }
  bool IsNotNullX() const { return nullableX.has_value(); }
  bool HasValueY() const { return nullableY.has_value(); }
  bool IsNotNullY() const { return nullableY.has_value(); }
  bool HasNotValueX() const { return !nullableX; }
  bool IsNullX() const { return !nullableX; }
  bool HasNotValueY() const { return !nullableY; }
  bool IsNullY() const { return !nullableY; }
  bool HasValues() const { return nullableX && nullableY; }
  bool IsNotNull() const { return HasValues(); }
  bool HasAValue() const { return nullableX || nullableY; }
  bool IsNull() const { return !HasValues(); }
  bool HasNull() const { return !HasValues(); }
  bool HasNoValues() const { return !HasValues(); }
  bool HasOneValue() const { return nullableX.has_value() != nullableY.has_value(); }
  bool OneNull() const { return HasOneValue(); }

  // "Null" unless both components are present, else "5, 6".
  std::string ToString() const { return IsNull() ? "Null" : std::to_string(*nullableX) + ", " + std::to_string(*nullableY); }

  bool operator==(const IntPairNullable&) const = default;

 private:
  std::optional<int> nullableX;
  std::optional<int> nullableY;
};

struct MathUtils::NIntTrio {
  NIntTrio() = default;
  explicit NIntTrio(int x_) : nullableX(x_) {}
  NIntTrio(int x_, int y_) : nullableX(x_), nullableY(y_) {}
  NIntTrio(int x_, int y_, int z_) : nullableX(x_), nullableY(y_), nullableZ(z_) {}

  int x() const { return MathUtils::FromNullableInt(nullableX); }
  int y() const { return MathUtils::FromNullableInt(nullableY); }
  int z() const { return MathUtils::FromNullableInt(nullableZ); }
  void x(int value) { nullableX = value; }
  void y(int value) { nullableY = value; }
  void z(int value) { nullableZ = value; }

  bool IsNullX() const { return !nullableX; }
  bool IsNullY() const { return !nullableY; }
  bool IsNullZ() const { return !nullableZ; }
  bool IsNull() const { return !nullableX && !nullableY && !nullableZ; }
  bool HasNull() const { return !nullableX || !nullableY || !nullableZ; }

  // "Null" when all three are absent, else "1, 2, NULL".
  std::string ToString() const {
    if (IsNull()) return "Null";
    return MathUtils::StringFromNullableInt(nullableX) + ", " + MathUtils::StringFromNullableInt(nullableY) + ", " +
           MathUtils::StringFromNullableInt(nullableZ);
  }

  bool operator==(const NIntTrio&) const = default;

 private:
  std::optional<int> nullableX;
  std::optional<int> nullableY;
  std::optional<int> nullableZ;
};

// Three states: False (false, false), True (true, false), Special (true, true).
struct MathUtils::Tri {
  Tri() = default;
  explicit Tri(bool isTrue) : boolean(isTrue) {}
  Tri(bool isTrue, bool isSpecial) : boolean(isTrue), special(isSpecial) {}
  // 0 False, 1 True, 2 Special; any other value is logged and gives True when below 1, else False.
  explicit Tri(int value);

  bool Value() const { return boolean; }
  void Value(bool v) { boolean = v; special = false; }
  bool IsTrue() const { return boolean; }
  void IsTrue(bool v) { Value(v); }
  bool Boolean() const { return boolean; }
  void Boolean(bool v) { Value(v); }
  bool IsFalse() const { return !boolean; }
  void IsFalse(bool v) { boolean = !v; special = false; }
  bool Special() const { return special; }
  void Special(bool v) { boolean = v; special = v; }
  bool IsSpecialTrue() const { return special; }
  void IsSpecialTrue(bool v) { Special(v); }
  // Setting true gives False, setting false gives Special.
  bool IsNormal() const { return !special; }
  void IsNormal(bool v) { boolean = !v; special = !v; }
  bool IsNormalTrue() const { return boolean && !special; }
  // Setting true gives True; setting false gives False.
  void IsNormalTrue(bool v) { boolean = v; special = false; }
  bool IsNotSpecialTrue() const { return !special; }
  bool IsNotNormalTrue() const { return !boolean || special; }

  // "Special", "True" or "False".
  std::string ToString() const { return special ? "Special" : (boolean ? "True" : "False"); }

  bool operator==(const Tri&) const = default;

 private:
  bool boolean = false;
  bool special = false;
};

// Four states: Normal False, Normal True, Special False, Special True.
struct MathUtils::Quad {
  Quad() = default;
  explicit Quad(bool isTrue) : boolean(isTrue) {}
  Quad(bool isTrue, bool isSpecial) : boolean(isTrue), special(isSpecial) {}
  // 0 Normal False, 1 Normal True, 2 Special True, 3 Special False; any other value is logged and gives
  // Normal True when below 1, else Normal False.
  explicit Quad(int value);

  bool Value() const { return boolean; }
  void Value(bool v) { boolean = v; }
  bool IsTrue() const { return boolean; }
  void IsTrue(bool v) { boolean = v; }
  bool Boolean() const { return boolean; }
  void Boolean(bool v) { boolean = v; }
  bool IsFalse() const { return !boolean; }
  void IsFalse(bool v) { boolean = !v; }
  bool Special() const { return special; }
  void Special(bool v) { special = v; }
  bool IsSpecial() const { return special; }
  void IsSpecial(bool v) { special = v; }
  bool IsNormal() const { return !special; }
  void IsNormal(bool v) { special = !v; }
  // Setting a state to false gives the state with both flags the other way.
  bool IsNormalTrue() const { return boolean && !special; }
  void IsNormalTrue(bool v) { boolean = v; special = !v; }
  bool IsNormalFalse() const { return !boolean && !special; }
  void IsNormalFalse(bool v) { boolean = !v; special = !v; }
  bool IsSpecialTrue() const { return boolean && special; }
  void IsSpecialTrue(bool v) { boolean = v; special = v; }
  bool IsSpecialFalse() const { return !boolean && special; }
  void IsSpecialFalse(bool v) { boolean = !v; special = v; }
  bool HasTrue() const { return boolean || special; }
  bool HasFalse() const { return !boolean || !special; }

  // "Special True", "Special False", "True" or "False".
  std::string ToString() const {
    if (special) return boolean ? "Special True" : "Special False";
    return boolean ? "True" : "False";
  }

  bool operator==(const Quad&) const = default;

 private:
  bool boolean = false;
  bool special = false;
};

template <>
struct std::hash<MathUtils::IntPair> {
  size_t operator()(const MathUtils::IntPair& p) const noexcept {
    return std::hash<long long>()((static_cast<long long>(p.x) << 32) ^ static_cast<unsigned>(p.y));
  }
};

template <>
struct std::hash<MathUtils::IntTrio> {
  size_t operator()(const MathUtils::IntTrio& t) const noexcept {
    size_t h = std::hash<int>()(t.x);
    h = h * 1000003u ^ std::hash<int>()(t.y);
    h = h * 1000003u ^ std::hash<int>()(t.z);
    return h;
  }
};
