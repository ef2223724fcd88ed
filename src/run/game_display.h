#pragma once
// The run's display duties: the render scale of the design size, worked out once per scene start from the
// window's size; the per-frame render event of the downloaded-texture decoder while downloaded world
// textures are in use; and the full-view overlay the ball's flight states fade in on capable devices.

#include <optional>

#include "engine/scene/handle.h"

namespace engine {
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

class GameDisplay {
 public:
  static constexpr int kDesignWidth = 1280;
  static constexpr int kDesignHeight = 720;
  struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
  };

  // The design size for a screen: 1280 x 720 widened (wider than 16:9) or heightened (narrower) to the
  // screen's shape; nothing when the screen is not larger than it (the picture is drawn at full size).
  static std::optional<Size> DesignSize(int screenWidth, int screenHeight);
  // At each scene start: the design size is worked out from the window's size when none is stored yet
  // (scaleWidth and scaleHeight both 0; they stay 0 when the window is not larger than it), and the engine's
  // render scale is set from the stored size (1 without one). The run's scene component keeps the two.
  static void setDesignContentScale(int& scaleWidth, int& scaleHeight);

  // While downloaded world textures are in use, the decoder's event 1 for the next draw.
  static void IssueRenderEvent();

  // The ball-flight overlay (the run's "GameManager/BallFly" object); only on devices of the high class.
  static void OpenOrCloseBallFlyTx(bool isClose);
  static void ChangeWindowTxSize();
  static void BallFlyTxAlpha(float alpha);
  static inline engine::Handle<engine::GameObject> mBallFlyTx;
  // The overlay's renderer, whose "_AlPha" the flight states fade; taken from the overlay when first needed.
  static inline engine::Handle<engine::Renderer> mBallFlyRenderer;
};
