#pragma once
// Whether a vertex program places its vertices at tr_ViewProjection * tr_Model * tr_Position and nowhere
// else, in one of the forms the game's shaders write it; only then can a draw's pixels be bounded by its
// mesh's box (the frame recorder's damage, the window device's quads left out of a clipped redraw).

#include <string>

namespace engine {

bool PlacesVerticesByModel(const std::string& source);

}  // namespace engine
