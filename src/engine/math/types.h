#pragma once
// The vector, rotation and colour types of the platform layer. They are GLM's, named as the game uses them,
// so that game code never needs to spell out a GLM type.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;  // w, x, y, z; identity is Quaternion(1, 0, 0, 0)
using Matrix4 = glm::mat4;

// An RGBA colour with components in [0, 1]; r, g, b, a name the four components.
using Color = glm::vec4;

}  // namespace engine
