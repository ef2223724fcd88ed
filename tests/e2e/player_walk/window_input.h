#pragma once
// A player's hands on the window, for the walk's window cases: clicks, drags and keys as the window system
// hands them to the game (SDL events in its queue, read by the backend like any other), not touches put in
// behind the backend's back. The points are the middles of widgets where the interface camera draws them.

#include <SDL.h>

#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_camera.h"
#include "support/window_game.h"

namespace player_walk {

// Where the widget's middle lies in the window, in the window system's pixels (from the top left).
inline engine::Vector2 WindowPointOf(window_game::WindowGame& game, const engine::GameObject& widget) {
  int width = 0, height = 0;
  SDL_GetWindowSize(game.Backend().Window(), &width, &height);
  const engine::Vector2 at = engine::UICamera::Main()->WorldToScreenPoint(widget.GetTransform()->Position());
  return {at.x * width / engine::Device::ScreenWidth(), height - at.y * height / engine::Device::ScreenHeight()};
}

inline void PushMouseButton(window_game::WindowGame& game, Uint32 type, engine::Vector2 at) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = SDL_GetWindowID(game.Backend().Window());
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(at.x);
  e.button.y = static_cast<Sint32>(at.y);
  SDL_PushEvent(&e);
}

// A click of the mouse's left button on the widget's middle: down in one frame, up in the next.
inline void Click(window_game::WindowGame& game, const engine::GameObject& widget) {
  const engine::Vector2 at = WindowPointOf(game, widget);
  PushMouseButton(game, SDL_MOUSEBUTTONDOWN, at);
  game.Steps(1);
  PushMouseButton(game, SDL_MOUSEBUTTONUP, at);
  game.Steps(1);
}

// A key of the keyboard pressed and let go (Escape is the back key).
inline void PressKey(window_game::WindowGame& game, SDL_Keycode key) {
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.windowID = SDL_GetWindowID(game.Backend().Window());
    SDL_PushEvent(&e);
    game.Steps(1);
  }
}

// A press of the left button over the widget, a slow drag by (dx, dy) window pixels in `frames` frames and
// the release.
inline void MouseDrag(window_game::WindowGame& game, const engine::GameObject& widget, engine::Vector2 by, int frames) {
  SDL_Window* window = game.Backend().Window();
  const engine::Vector2 from = WindowPointOf(game, widget);
  PushMouseButton(game, SDL_MOUSEBUTTONDOWN, from);
  game.Steps(1);
  engine::Vector2 last = from;
  for (int i = 1; i <= frames; ++i) {
    const engine::Vector2 at = from + by * (static_cast<float>(i) / frames);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<Sint32>(at.x);
    e.motion.y = static_cast<Sint32>(at.y);
    e.motion.xrel = static_cast<Sint32>(at.x) - static_cast<Sint32>(last.x);
    e.motion.yrel = static_cast<Sint32>(at.y) - static_cast<Sint32>(last.y);
    last = at;
    SDL_PushEvent(&e);
    game.Steps(1);
  }
  PushMouseButton(game, SDL_MOUSEBUTTONUP, last);
  game.Steps(1);
}

}  // namespace player_walk
