#include "util/math/elastic_set.h"

#include "util/math/math_utils.h"
#include "util/math/number_text.h"

void Elastic::ClassTypeSet::InitializeSet(int setSize, std::string setSizeName, bool useAdvancedElastics,
                                          std::span<const float> inputValues) {
  m_setSize = setSize;
  m_setSizeName = std::move(setSizeName);
  usingAdvancedElastics = useAdvancedElastics;
  elastics.clear();
  const auto table = MathUtils::ToParamsIndices(static_cast<int>(inputValues.size()), setSize, 4);
  const auto value = [&](int index) { return index < static_cast<int>(inputValues.size()) ? inputValues[index] : 0.0f; };
  for (int j = 0; j < setSize; ++j) {
    const auto& row = table[static_cast<size_t>(j)];
    const float tension = value(row[0]), start = value(row[1]), friction = value(row[2]), margin = value(row[3]);
    if (useAdvancedElastics) {
      elastics.push_back(std::make_unique<Advanced>(tension, start, friction, margin));
    } else {
      elastics.push_back(std::make_unique<Single>(tension, start, friction, margin));
    }
  }
}

Elastic::Single& Elastic::ClassTypeSet::At(int elasticIndex) {
  return *elastics[static_cast<size_t>(MathUtils::Clamp(elasticIndex, 0, m_setSize - 1))];
}

const Elastic::Single& Elastic::ClassTypeSet::At(int elasticIndex) const {
  return *elastics[static_cast<size_t>(MathUtils::Clamp(elasticIndex, 0, m_setSize - 1))];
}

bool Elastic::ClassTypeSet::IsMoving() const {
  for (const auto& e : elastics) {
    if (e->IsMoving()) return true;
  }
  return false;
}

bool Elastic::ClassTypeSet::IsCentered() const {
  for (const auto& e : elastics) {
    if (!e->IsCentered()) return false;
  }
  return true;
}

void Elastic::ClassTypeSet::Update() {
  for (auto& e : elastics) e->Update();
}

void Elastic::ClassTypeSet::SetTarget(float newSharedTargetValue) {
  for (int i = 0; i < m_setSize; ++i) SetTargetFor(i, newSharedTargetValue);
}

void Elastic::ClassTypeSet::SetTargetAndUpdate(float newSharedTargetValue) {
  for (int i = 0; i < m_setSize; ++i) SetTargetAndUpdateFor(i, newSharedTargetValue);
}

void Elastic::ClassTypeSet::ForceSetTarget(float newSharedTargetValue) {
  for (int i = 0; i < m_setSize; ++i) ForceSetTargetFor(i, newSharedTargetValue);
}

void Elastic::ClassTypeSet::SetTension(float newSharedTension) {
  for (int i = 0; i < m_setSize; ++i) SetTensionFor(i, newSharedTension);
}

void Elastic::ClassTypeSet::SetMargin(float newSharedMargin) {
  for (int i = 0; i < m_setSize; ++i) SetMarginFor(i, newSharedMargin);
}

std::string Elastic::ClassTypeSet::ToString(bool showAttributes) const {
  const auto join = [&](auto piece) {
    std::string text;
    for (int i = 0; i < m_setSize; ++i) {
      if (i > 0) text += ", ";
      text += piece(i);
    }
    return text;
  };
  std::string text = "Elastic " + m_setSizeName + " - TargetValues (" +
                     join([&](int i) { return number_text::Fixed(GetTargetValueFor(i), 2); }) + ")";
  if (IsMoving()) {
    text += ", SmooothValues (" + join([&](int i) { return number_text::Fixed(GetSmoothValueFor(i), 2); }) + ")";
  }
  if (showAttributes) text += ", Attributes (" + join([&](int i) { return GetAttributesStringFor(i); }) + ")";
  return text;
}
