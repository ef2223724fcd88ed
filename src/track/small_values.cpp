/*
 * Reads and writes the three floats by index and tells which are absent; the flag plays no part in
 * these checks.
 */
#include "track/small_values.h"

#include "app/core/debuger.h"
#include "util/math/error_strings.h"
#include "util/math/math_utils.h"

namespace {
// Compared with a tolerance, so a value very close to -1 also counts as absent.
bool IsNullCode(float v) { return MathUtils::ApproximatelyEqual(v, floatTriBool::nullCode); }
}  // namespace

bool floatTriBool::isNull() const { return IsNullCode(i) && IsNullCode(j) && IsNullCode(k); }

bool floatTriBool::hasNull() const { return IsNullCode(i) || IsNullCode(j) || IsNullCode(k); }

void floatTriBool::Set(int index, float value) {
  switch (index) {
    case 0: i = value; return;
    case 1: j = value; return;
    case 2: k = value; return;
    default: PrintRangeError(index);
  }
}

float floatTriBool::Get(int index) const {
  switch (index) {
    case 0: return i;
    case 1: return j;
    case 2: return k;
    default: PrintRangeError(index); return nullCode;
  }
}

bool floatTriBool::NotNull(int index) const {
  // Checked before Get, whose -1 for a bad index would otherwise turn the answer into false.
  if (index < 0 || index > 2) {
    PrintRangeError(index);
    return true;
  }
  return !IsNullCode(Get(index));
}

void floatTriBool::PrintRangeError(int index) {
  Debuger::Log(ErrorStrings::IndexOutOfRange(index, "index", 0, 3));
}
