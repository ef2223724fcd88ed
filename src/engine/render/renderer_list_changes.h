#pragma once
// A count of every change of Renderer::All() (a renderer enabled, disabled or gone, which may also move
// another to its slot). A result kept from the list, in its order, is good while the count stays.

#include <cstdint>

namespace engine {

uint64_t RendererListChanges();

}  // namespace engine
