#pragma once
// A count of every change of any transform's parent (a child added to a transform or taken from it),
// watched or not. A result kept from the shape of the hierarchy (which renderers lie under a root) is
// good while the count stays as it was when the result was made.

#include <cstdint>

namespace engine {

uint64_t ParentChanges();

}  // namespace engine
