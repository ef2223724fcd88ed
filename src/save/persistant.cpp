/*
 * Holds the shared load and save cycle of persisted values; the typed subclasses supply the actual
 * store access. A value is configured with its key, loads at first use and is then served from
 * memory. A process-wide generation counter, compared lazily by each value, makes held values
 * count as unloaded after a simulated restart.
 */
#include "save/persistant.h"

#include <algorithm>
#include <cmath>
#include <limits>

// A function-local static exists from its first use, so values configured during static
// initialisation can already register here.
Persistant::KeyCatalogue& Persistant::allKeys() {
  static KeyCatalogue keys(false);
  return keys;
}

std::uint64_t& Persistant::processGeneration() {
  static std::uint64_t generation = 0;
  return generation;
}

bool Persistant::ApproximatelyEqual(float a, float b) {
  const float larger = std::max(std::fabs(a), std::fabs(b));
  // The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 count as equal.
  // The tiny floor keeps it above zero; otherwise the strict comparison would call 0 and 0
  // different.
  const float tolerance = std::max(0.000001f * larger, std::numeric_limits<float>::denorm_min() * 8.0f);
  return std::fabs(a - b) < tolerance;
}

std::string Persistant::DisplayName(std::string_view key, std::string_view variableName, std::string_view ownerName) {
  std::string name(variableName.empty() ? key : variableName);
  if (!ownerName.empty()) name = std::string(ownerName) + "'s " + name;
  return name;
}

void Persistant::ClassTypePersistant::ConfigurePersistant(std::string_view key, std::string_view variableName,
                                                          std::string_view ownerName) {
  Name = DisplayName(key, variableName, ownerName);
  preferencesKey = std::string(key);
  hasNoLocalValue = true;
  m_generation = processGeneration();
  KeyCatalogue& keys = allKeys();
  // The first name registered for a key stays; later values on the same key share the entry.
  if (!keys.ContainsKey(preferencesKey)) keys.Add(preferencesKey, Name);
}

bool Persistant::ClassTypePersistant::IsNotHeld() {
  if (m_generation != processGeneration()) {
    // Updated first, so one restart makes the value forget only once.
    m_generation = processGeneration();
    if (!hasNoLocalValue) {
      hasNoLocalValue = true;
      hasValue = false;
      ForgetHeldValue();
    }
  }
  return hasNoLocalValue;
}

void Persistant::ClassTypePersistant::MarkHeld() {
  m_generation = processGeneration();
  hasNoLocalValue = false;
}

bool Persistant::ClassTypePersistant::HasValue() {
  if (IsNotHeld()) {
    TryLoadValue();
    return hasValue;
  }
  return hasValue;
}

bool Persistant::ClassTypePersistant::TryLoadValue() {
  if (!IsNotHeld()) return true;
  // Marked held before reading so that a write made while reading (the missing-key path) is not a reload.
  MarkHeld();
  // For a missing key the read stores the starting value through SaveValue, which sets hasValue;
  // the false returned here then overwrites it, so HasValue reports that nothing was found.
  hasValue = ReadFromPreferences();
  MarkHeld();
  return false;
}

// Does not load first: called on an unloaded value, it writes the starting value over the stored
// entry. The value is marked held before OnValueChanged, so a hook that reads it does not trigger
// a reload.
void Persistant::ClassTypePersistant::SaveValue() {
  WriteToPreferences();
  hasValue = true;
  MarkHeld();
  OnValueChanged();
}

std::string Persistant::ClassTypePersistant::GetDebugWritingString(std::string_view debugValue, bool success) const {
  if (success) {
    return "IAPM DEBUG: " + Name + " wrote value " + std::string(debugValue) + " to Preferences key " + preferencesKey;
  }
  return "IAPM DEBUG: " + Name + " skipped writing invalid value " + std::string(debugValue) + " to Preferences key " +
         preferencesKey;
}

std::string Persistant::ClassTypePersistant::GetDebugReadingString(bool storeSuccess, bool localSuccess) const {
  if (localSuccess) return "IAPM DEBUG: " + Name + " read from its held value";
  if (storeSuccess) return "IAPM DEBUG: " + Name + " read from Preferences key " + preferencesKey;
  return "IAPM DEBUG: " + Name + " found nothing in Preferences under key " + preferencesKey;
}
