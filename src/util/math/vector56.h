/*
 * Groups five or six floats into zero-defaulted value types, compared field by field, whose index
 * operators let component-wise code loop over the fields instead of naming them.
 */
#pragma once
// Plain five- and six-float records, the vector types of the five- and six-component smoother sets.

struct Vector5 {
  float x = 0, y = 0, z = 0, w = 0, v = 0;

  Vector5() = default;
  // Explicit, so a lone float is not silently turned into a vector in a call or assignment.
  explicit Vector5(float sharedStartingValue)
      : x(sharedStartingValue), y(sharedStartingValue), z(sharedStartingValue), w(sharedStartingValue), v(sharedStartingValue) {}
  Vector5(float x_, float y_, float z_, float w_, float v_) : x(x_), y(y_), z(z_), w(w_), v(v_) {}

  static Vector5 Zero() { return Vector5(0.0f); }
  static Vector5 One() { return Vector5(1.0f); }
  // The last component is the fallback: 0 to 3 pick x to w, while 4 and any other index pick v, so
  // an index past the end is not reported.
  float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : i == 3 ? w : v; }
  float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : i == 3 ? w : v; }
  bool operator==(const Vector5&) const = default;
};

struct Vector6 {
  float x = 0, y = 0, z = 0, w = 0, v = 0, u = 0;

  Vector6() = default;
  explicit Vector6(float sharedStartingValue)
      : x(sharedStartingValue), y(sharedStartingValue), z(sharedStartingValue), w(sharedStartingValue),
        v(sharedStartingValue), u(sharedStartingValue) {}
  Vector6(float x_, float y_, float z_, float w_, float v_, float u_) : x(x_), y(y_), z(z_), w(w_), v(v_), u(u_) {}

  static Vector6 Zero() { return Vector6(0.0f); }
  static Vector6 One() { return Vector6(1.0f); }
  float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : i == 3 ? w : i == 4 ? v : u; }
  float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : i == 3 ? w : i == 4 ? v : u; }
  bool operator==(const Vector6&) const = default;
};
