/*
 * Static helpers that work from their arguments or the device's state and keep nothing between
 * calls.
 */
#include "app/widgets/helpers.h"

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

std::string Helpers::MD5Key() { return "735"; }

engine::Color Helpers::ConvertColorRGBtoDecimal(int r, int g, int b) {
  // The casts come before the division, since whole-number division would turn each channel below
  // 255 into 0. A channel of 51 becomes 0.2; values are not clamped, so 510 becomes 2.0.
  return engine::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

bool Helpers::HasInternetConnection() {
  return engine::Device::Reachability() != engine::NetworkReachability::NotReachable;
}

void Helpers::SetTransformRelativeToCorner(GUICorner corner, float xPadding, float yPadding, engine::Transform* transform,
                                           const engine::Camera* camera) {
  if (!transform || !camera) return;
  // Screen points count pixels from the bottom left, so the top corners use y = h and the right
  // corners x = w.
  const float w = camera->PixelWidth(), h = camera->PixelHeight();
  const float nearPlane = camera->nearClipPlane;
  engine::Vector3 world{0, 0, 0};
  switch (corner) {
    case GUICorner::CORNER_TOP_LEFT:
      world = camera->ScreenToWorldPoint({0, h, nearPlane});
      break;
    case GUICorner::CORNER_TOP_RIGHT:
      world = camera->ScreenToWorldPoint({w, h, nearPlane});
      break;
    case GUICorner::CORNER_BOTTOM_LEFT:
      world = camera->ScreenToWorldPoint({0, 0, nearPlane});
      break;
    case GUICorner::CORNER_BOTTOM_RIGHT:
      world = camera->ScreenToWorldPoint({w, 0, nearPlane});
      break;
    default:
      // The paddings are not applied on this path.
      transform->SetPosition({0, 0, transform->Position().z});
      return;
  }
  // Paddings keep their sign for all four corners, so with an unrotated camera a move inward from
  // the right or top edge needs a negative one: world x 5 with xPadding -1 gives 4.
  transform->SetPosition({world.x + xPadding, world.y + yPadding, transform->Position().z});
}

void Helpers::RegisterAppEventWithParameters(const std::string& eventName, const std::string& parameterName,
                                             const std::string& value) {
  (void)eventName;
  const std::map<std::string, std::string> parameters{{parameterName, value}};
  (void)parameters;
}
