#pragma once
// Small helpers: a fixed key text, a colour from 0..255 channels, the network test, placing a transform at
// a corner of a camera's view, and an analytics event stub. Kept without a caller: they belong to the screen
// framework's small layout pieces and stay registered as a component type, though nothing in the game calls
// them; their tests keep them honest.
// MinMaxRangeAttribute marks a float-range field with its limits for the editor; it does nothing at run time.

#include <map>
#include <string>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class Helpers : public engine::Component {
 public:
  enum class GUICorner : int { CORNER_TOP_LEFT = 0, CORNER_TOP_RIGHT = 1, CORNER_BOTTOM_LEFT = 2, CORNER_BOTTOM_RIGHT = 3 };

  // A fixed key text of three decimal digits.
  static std::string MD5Key();
  // The colour of 0..255 red, green and blue channels, opaque.
  static engine::Color ConvertColorRGBtoDecimal(int r, int g, int b);
  // True unless the device reports the network as unreachable.
  static bool HasInternetConnection();
  // Puts the transform at the world point of that corner of the camera's view on its near clip plane, plus
  // the paddings added to the world x and y as they are; the transform keeps its z. A corner value outside
  // the four puts it at x 0, y 0. Nothing happens without a transform or a camera.
  static void SetTransformRelativeToCorner(GUICorner corner, float xPadding, float yPadding, engine::Transform* transform,
                                           const engine::Camera* camera);
  // Builds the one-entry parameter map of an analytics event and sends it nowhere.
  // Kept without a caller: one of the helpers this class offers.
  static void RegisterAppEventWithParameters(const std::string& eventName, const std::string& parameterName,
                                             const std::string& value);
};

struct MinMaxRangeAttribute {
  constexpr MinMaxRangeAttribute(float minimum, float maximum) : minLimit(minimum), maxLimit(maximum) {}
  float minLimit;
  float maxLimit;
};
