#pragma once
// Smoother sets: two to six exponential smoothers driven as one multi-component value (Pair, Trio, Quad,
// Quint, Hex), each component with its own target, tension, friction and margin.
//
// Every set has five constructors, told apart by how many floats they take: with n components and the
// four parts tension, startingValue, friction and margin, the first k parts have one value per component
// and the remaining 4 − k one shared value each (k = 0 … 4), so a constructor takes k × n + (4 − k)
// floats, part by part, components in order. For a Pair: (tension, start, friction, margin),
// (tensionX, tensionY, start, friction, margin), … up to eight values.

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/types.h"
#include "util/math/elastic.h"
#include "util/math/vector56.h"

class Elastic::ClassTypeSet {
 public:
  virtual ~ClassTypeSet() = default;

  bool IsMoving() const;
  bool HasStopped() const { return !IsMoving(); }
  bool IsCentered() const;
  bool IsNotCentered() const { return !IsCentered(); }

  // Every element, index 0 first.
  void Update();
  void SetTarget(float newSharedTargetValue);
  void SetTargetAndUpdate(float newSharedTargetValue);
  void ForceSetTarget(float newSharedTargetValue);
  virtual void SetTension(float newSharedTension);
  void SetMargin(float newSharedMargin);

  int SetSize() const { return m_setSize; }
  bool UsingAdvancedElastics() const { return usingAdvancedElastics; }

  virtual std::string ToString() const { return ToString(true); }
  // "Elastic Pair - TargetValues (1.00, 2.00)[, SmooothValues (…)][, Attributes (…)]".
  virtual std::string ToString(bool showAttributes) const;

  // Per element (index 0 to SetSize − 1).
  void SetTargetFor(int elasticIndex, float newTargetValue) { At(elasticIndex).SetTarget(newTargetValue); }
  void SetTargetAndUpdateFor(int elasticIndex, float newTargetValue) {
    At(elasticIndex).SetTarget(newTargetValue);
    At(elasticIndex).Update();
  }
  void ForceSetTargetFor(int elasticIndex, float newTargetValue) { At(elasticIndex).ForceSetTarget(newTargetValue); }
  // The element's own SetTension, so an advanced element drops its friction.
  virtual void SetTensionFor(int elasticIndex, float newTension) { At(elasticIndex).SetTension(newTension); }
  void SetMarginFor(int elasticIndex, float newMargin) { At(elasticIndex).SetMargin(newMargin); }
  bool GetIsMovingFor(int elasticIndex) const { return At(elasticIndex).IsMoving(); }
  bool GetHasStoppedFor(int elasticIndex) const { return !At(elasticIndex).IsMoving(); }
  bool GetIsCenteredFor(int elasticIndex) const { return At(elasticIndex).IsCentered(); }
  bool GetIsNotCenteredFor(int elasticIndex) const { return At(elasticIndex).IsNotCentered(); }
  float GetTargetValueFor(int elasticIndex) const { return At(elasticIndex).TargetValue(); }
  float GetSmoothValueFor(int elasticIndex) const { return At(elasticIndex).SmoothValue(); }
  std::string GetAttributesStringFor(int elasticIndex) const { return At(elasticIndex).GetAttributesString(); }
  const Single& Element(int elasticIndex) const { return At(elasticIndex); }

 protected:
  ClassTypeSet() = default;
  void InitializeSet(int setSize, std::string setSizeName, bool useAdvancedElastics, std::span<const float> inputValues);
  // The set classes pass only 0 to SetSize − 1; anything else is clamped into the set.
  Single& At(int elasticIndex);
  const Single& At(int elasticIndex) const;

 private:
  std::vector<std::unique_ptr<Single>> elastics;
  int m_setSize = 0;
  std::string m_setSizeName;
  bool usingAdvancedElastics = false;
};

namespace elastic_set_detail {
// Whether a constructor of a set of n components takes `length` floats: k × n + (4 − k) for k = 0 … 4.
constexpr bool IsInputLength(size_t length, size_t n) {
  for (size_t k = 0; k <= 4; ++k) {
    if (length == k * n + (4 - k)) return true;
  }
  return false;
}
}  // namespace elastic_set_detail

// Per-component members named after the component letter.
#define TR_ELASTIC_COMPONENT(Letter, index)                                                     \
  float SmoothValue##Letter() const { return GetSmoothValueFor(index); }                        \
  float TargetValue##Letter() const { return GetTargetValueFor(index); }                        \
  bool IsMoving##Letter() const { return GetIsMovingFor(index); }                               \
  bool HasStopped##Letter() const { return GetHasStoppedFor(index); }                           \
  bool IsCentered##Letter() const { return GetIsCenteredFor(index); }                           \
  bool IsNotCentered##Letter() const { return GetIsNotCenteredFor(index); }                     \
  void SetTarget##Letter(float value) { SetTargetFor(index, value); }                           \
  void SetTargetAndUpdate##Letter(float value) { SetTargetAndUpdateFor(index, value); }         \
  void ForceSetTarget##Letter(float value) { ForceSetTargetFor(index, value); }                 \
  void SetTension##Letter(float value) { SetTensionFor(index, value); }                         \
  void SetMargin##Letter(float value) { SetMarginFor(index, value); }

// The vector-wide members of a set of n components over the vector type V.
#define TR_ELASTIC_SET_BODY(Name, n, V)                                                                           \
 public:                                                                                                          \
  static constexpr int sizeOfSet = n;                                                                             \
  static constexpr const char* nameOfSet = #Name;                                                                 \
  template <class... F>                                                                                           \
    requires((std::is_convertible_v<F, float> && ...) && elastic_set_detail::IsInputLength(sizeof...(F), n))                            \
  explicit Name(F... values) {                                                                                    \
    const float input[] = {static_cast<float>(values)...};                                                        \
    InitializeSet(sizeOfSet, nameOfSet, false, input);                                                            \
  }                                                                                                               \
  V SmoothValues() const { V r{}; for (int i = 0; i < n; ++i) r[i] = GetSmoothValueFor(i); return r; }            \
  V TargetValues() const { V r{}; for (int i = 0; i < n; ++i) r[i] = GetTargetValueFor(i); return r; }            \
  void SetTargets(V values) { for (int i = 0; i < n; ++i) SetTargetFor(i, values[i]); }                           \
  void SetTargetsAndUpdate(V values) { for (int i = 0; i < n; ++i) SetTargetAndUpdateFor(i, values[i]); }         \
  void ForceSetTargets(V values) { for (int i = 0; i < n; ++i) ForceSetTargetFor(i, values[i]); }                 \
  void SetTensions(V values) { for (int i = 0; i < n; ++i) SetTensionFor(i, values[i]); }                         \
  void SetMargins(V values) { for (int i = 0; i < n; ++i) SetMarginFor(i, values[i]); }

class Elastic::Pair : public Elastic::ClassTypeSet {
  TR_ELASTIC_SET_BODY(Pair, 2, engine::Vector2)
  TR_ELASTIC_COMPONENT(X, 0)
  TR_ELASTIC_COMPONENT(Y, 1)
  void SetTargets(float x, float y) { SetTargets(engine::Vector2(x, y)); }
  void SetTargetsAndUpdate(float x, float y) { SetTargetsAndUpdate(engine::Vector2(x, y)); }
  void ForceSetTargets(float x, float y) { ForceSetTargets(engine::Vector2(x, y)); }
  void SetTensions(float x, float y) { SetTensions(engine::Vector2(x, y)); }
  void SetMargins(float x, float y) { SetMargins(engine::Vector2(x, y)); }
  float SmoothResultValue() const { return SmoothValueX() - SmoothValueY(); }
};

class Elastic::Trio : public Elastic::ClassTypeSet {
  TR_ELASTIC_SET_BODY(Trio, 3, engine::Vector3)
  TR_ELASTIC_COMPONENT(X, 0)
  TR_ELASTIC_COMPONENT(Y, 1)
  TR_ELASTIC_COMPONENT(Z, 2)
  void SetTargets(float x, float y, float z) { SetTargets(engine::Vector3(x, y, z)); }
  void SetTargetsAndUpdate(float x, float y, float z) { SetTargetsAndUpdate(engine::Vector3(x, y, z)); }
  void ForceSetTargets(float x, float y, float z) { ForceSetTargets(engine::Vector3(x, y, z)); }
  void SetTensions(float x, float y, float z) { SetTensions(engine::Vector3(x, y, z)); }
  void SetMargins(float x, float y, float z) { SetMargins(engine::Vector3(x, y, z)); }
};

class Elastic::Quad : public Elastic::ClassTypeSet {
  TR_ELASTIC_SET_BODY(Quad, 4, engine::Vector4)
  TR_ELASTIC_COMPONENT(X, 0)
  TR_ELASTIC_COMPONENT(Y, 1)
  TR_ELASTIC_COMPONENT(Z, 2)
  TR_ELASTIC_COMPONENT(W, 3)
  void SetTargets(float x, float y, float z, float w) { SetTargets(engine::Vector4(x, y, z, w)); }
  void SetTargetsAndUpdate(float x, float y, float z, float w) { SetTargetsAndUpdate(engine::Vector4(x, y, z, w)); }
  void ForceSetTargets(float x, float y, float z, float w) { ForceSetTargets(engine::Vector4(x, y, z, w)); }
  void SetTensions(float x, float y, float z, float w) { SetTensions(engine::Vector4(x, y, z, w)); }
  void SetMargins(float x, float y, float z, float w) { SetMargins(engine::Vector4(x, y, z, w)); }
};

class Elastic::Quint : public Elastic::ClassTypeSet {
  TR_ELASTIC_SET_BODY(Quint, 5, Vector5)
  TR_ELASTIC_COMPONENT(X, 0)
  TR_ELASTIC_COMPONENT(Y, 1)
  TR_ELASTIC_COMPONENT(Z, 2)
  TR_ELASTIC_COMPONENT(W, 3)
  TR_ELASTIC_COMPONENT(V, 4)
  void SetTargets(float x, float y, float z, float w, float v) { SetTargets(Vector5(x, y, z, w, v)); }
  void SetTargetsAndUpdate(float x, float y, float z, float w, float v) { SetTargetsAndUpdate(Vector5(x, y, z, w, v)); }
  void ForceSetTargets(float x, float y, float z, float w, float v) { ForceSetTargets(Vector5(x, y, z, w, v)); }
  void SetTensions(float x, float y, float z, float w, float v) { SetTensions(Vector5(x, y, z, w, v)); }
  void SetMargins(float x, float y, float z, float w, float v) { SetMargins(Vector5(x, y, z, w, v)); }
};

class Elastic::Hex : public Elastic::ClassTypeSet {
  TR_ELASTIC_SET_BODY(Hex, 6, Vector6)
  TR_ELASTIC_COMPONENT(X, 0)
  TR_ELASTIC_COMPONENT(Y, 1)
  TR_ELASTIC_COMPONENT(Z, 2)
  TR_ELASTIC_COMPONENT(W, 3)
  TR_ELASTIC_COMPONENT(V, 4)
  TR_ELASTIC_COMPONENT(U, 5)
  void SetTargets(float x, float y, float z, float w, float v, float u) { SetTargets(Vector6(x, y, z, w, v, u)); }
  void SetTargetsAndUpdate(float x, float y, float z, float w, float v, float u) {
    SetTargetsAndUpdate(Vector6(x, y, z, w, v, u));
  }
  void ForceSetTargets(float x, float y, float z, float w, float v, float u) { ForceSetTargets(Vector6(x, y, z, w, v, u)); }
  void SetTensions(float x, float y, float z, float w, float v, float u) { SetTensions(Vector6(x, y, z, w, v, u)); }
  void SetMargins(float x, float y, float z, float w, float v, float u) { SetMargins(Vector6(x, y, z, w, v, u)); }
};

#undef TR_ELASTIC_SET_BODY
#undef TR_ELASTIC_COMPONENT
