/*
 * Implements the check text's encoding and decoding and the float kinds' fixed-point key.
 * CalculateSecurityStringFor turns an int key into text and ReverseSecurityString undoes it, while
 * IsFor compares a stored text with a freshly encoded one. The percentage methods round the
 * fraction of the range down to a whole number.
 */
#include "save/persistant_secured.h"

#include <algorithm>
#include <cmath>
#include <limits>

void PersistantSecured::SecurityString::ConfigureFor(std::string_view ownerPreferencesKey, std::string_view ownerName) {
  ConfigurePersistantBasic(KeyFor(ownerPreferencesKey), securityStringName, ownerName);
}

std::string PersistantSecured::SecurityString::KeyFor(std::string_view ownerPreferencesKey) {
  std::string reversed(ownerPreferencesKey.rbegin(), ownerPreferencesKey.rend());
  return "S" + reversed + "K";
}

// 70 is 2 * 32 + 6, so the digits 6 and 2 give codes 70 and 66, "FB"; -70 gives "~FB" and -5 the
// single code 59.
std::string PersistantSecured::SecurityString::CalculateSecurityStringFor(int value) {
  if (value < 0 && value > -divisionUnit) return std::string(1, static_cast<char>(additionUnit + value));
  std::string text;
  // Widened because the magnitude of the lowest int does not fit in an int.
  std::int64_t rest = value;
  if (rest < 0) {
    text += keyNegativeMark;
    rest = -rest;
  }
  // Runs at least once, so 0 gives "@" and not an empty text, which stands for an absent entry.
  do {
    text += static_cast<char>(additionUnit + rest % divisionUnit);
    rest /= divisionUnit;
  } while (rest > 0);
  return text;
}

std::optional<int> PersistantSecured::SecurityString::ReverseSecurityString(std::string_view text) {
  if (text.empty()) return 0;
  bool negative = false;
  if (text[0] == keyNegativeMark) {
    negative = true;
    text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
  }
  // Seven base-32 digits already exceed 32 bits; longer texts are damaged.
  if (text.size() > 7) return std::nullopt;
  std::int64_t sum = 0;
  std::int64_t place = 1;
  for (char c : text) {
    // A character below code 64 yields a negative digit, so a lone "?" (63) decodes to -1 without
    // a mark.
    sum += (static_cast<std::int64_t>(static_cast<unsigned char>(c)) - additionUnit) * place;
    place *= divisionUnit;
  }
  if (negative) sum = -sum;
  if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(sum);
}

bool PersistantSecured::SecurityString::IsFor(int queryValue, bool& securityStringWasEmpty) {
  const std::string stored = Get();
  securityStringWasEmpty = stored.empty();
  if (securityStringWasEmpty) return false;
  return stored == CalculateSecurityStringFor(queryValue);
}

int PersistantSecured::IntRanged::GetAsPercentageInt() {
  const float percent = GetAsPercent() * 100.0f;
  return static_cast<int>(std::floor(percent));
}

int PersistantSecured::Float::ToIntKey(float value) const {
  const double scaled = std::round(static_cast<double>(value) * keyScale);
  // Written as a negation so that NaN, whose comparisons are false, takes this branch and does not
  // reach the cast.
  if (!(scaled >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (scaled > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(scaled);
}

int PersistantSecured::FloatRanged::GetAsPercentageInt() {
  return static_cast<int>(std::floor(GetAsPercent() * 100.0f));
}
