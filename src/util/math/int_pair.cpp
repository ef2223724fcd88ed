/*
 * Builds the integer trio and the three- and four-state flags from plain ints, logging input that
 * does not fit and falling back to a defined value.
 */
#include "util/math/int_pair.h"

#include "app/core/debuger.h"

MathUtils::IntTrio::IntTrio(std::span<const int> xyz) {
  if (xyz.size() < 3) {
    Debuger::LogErrorFormat("MTUT: ERROR: EXV: recieved unexpected value for 'xyz' of '{0} values' - expected at least 3",
                            xyz.size());
    // Leaves the members at their zero initialisers.
    return;
  }
  x = xyz[0];
  y = xyz[1];
  z = xyz[2];
}

MathUtils::Tri::Tri(int value) {
  switch (value) {
    case 0: break;
    case 1: boolean = true; break;
    case 2: boolean = true; special = true; break;
    default:
      Debuger::LogErrorFormat("MTUT: ERROR: Tri struct recieved unexpected input INTEGER value of: {0}", value);
      // Zero has its own case, so only negatives give true here: -3 gives True, 7 gives False.
      boolean = value < 1;
      break;
  }
}

MathUtils::Quad::Quad(int value) {
  switch (value) {
    case 0: break;
    case 1: boolean = true; break;
    case 2: boolean = true; special = true; break;
    case 3: special = true; break;
    default:
      Debuger::LogErrorFormat("MTUT: ERROR: Quad struct recieved unexpected input INTEGER value of: {0}", value);
      boolean = value < 1;
      break;
  }
}
