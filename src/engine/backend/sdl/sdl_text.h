#pragma once
// Text into pixels with SDL2_ttf and the system's DejaVu Sans (WenQuanYi Micro Hei for CJK when present).

#include <memory>
#include <string>

#include "engine/math/types.h"

namespace engine {
class Texture;
namespace sdl {

// Starts SDL2_ttf; false (logged) when it or the font is missing: text then has no pixels.
bool InitText();
void ShutdownText();
// The text (lines split at '\n') in a colour over a background, bottom row first; null without a font.
std::shared_ptr<Texture> RenderText(const std::string& text, int pixelSize, const Color& color,
                                    const Color& background = Color(0, 0, 0, 0));

}  // namespace sdl
}  // namespace engine
