/*
 * Sets up a running average as two persisted integers whose keys are derived from one key, and
 * divides one by the other on demand, with a count of 0 handled apart.
 */
#include "save/persistant_collection.h"

#include <limits>

#include <fmt/format.h>

void PersistantCollection::RunningValue::ConfigureFloat(std::string_view key, std::string_view variableName,
                                                        std::string_view ownerName, std::optional<int> startSum,
                                                        std::optional<int> startCount) {
  const std::string name(variableName.empty() ? key : variableName);
  ConfigurePersistant(key, name, ownerName);
  // Kept as members as well as passed on, since Clear sets both integers back to them.
  startingSum = startSum.value_or(defaultStartingSum);
  startingCount = startCount.value_or(defaultStartingCount);
  const std::string k(key);
  sum.emplace(k + sumSuffix, name + "'s Sum", ownerName, startingSum);
  count.emplace(k + countSuffix, name + "'s Count", ownerName, startingCount);
}

float PersistantCollection::RunningValue::GetAverage(bool& requiredLoading) {
  bool sumHeld = false;
  bool countHeld = false;
  const int total = sum->Get(sumHeld);
  const int n = count->Get(countHeld);
  requiredLoading = sumHeld || countHeld;
  // A sum of 7 over a count of 2 gives 3.5; casting before the division keeps it from truncating
  // to 3.
  if (n != 0) return static_cast<float>(total) / static_cast<float>(n);
  if (total != 0) {
    Debuger::LogErrorFormat(
        "PSRV: ERROR: Error in Persistant.RunningValue.GetAverage - somehow count had a value of 0, while sum had a "
        "value of {0}.  Recheck logic to see how this could have happened.  Returning max-float-value average",
        total);
    return std::numeric_limits<float>::max();
  }
  return 0.0f;
}
