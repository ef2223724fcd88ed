/*
 * Turns strings into textures: InitText starts the font library and picks a font file, RenderText
 * measures the lines and blends them over a flat background, and ShutdownText releases the fonts
 * and the library. They share the ready flag, the chosen path and a cache of opened fonts keyed by
 * size. RenderText answers null before InitText has succeeded and again after ShutdownText.
 */
#include "engine/backend/sdl/sdl_text.h"

#include <fmt/format.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/log.h"
#include "engine/render/texture.h"

namespace engine::sdl {

namespace {

// Tried in order; the first that exists serves all text, and no glyph is looked up in the other.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

bool g_ready = false;
std::string g_fontFile;
std::map<int, TTF_Font*> g_fonts;

// A size that fails to open is cached as null, so its error is logged once and not retried. The
// cache owns the fonts until ShutdownText.
TTF_Font* FontOfSize(int size) {
  if (auto it = g_fonts.find(size); it != g_fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(g_fontFile.c_str(), size);
  if (!font) LogError(fmt::format("RNDR: ERROR: the font cannot be opened: {0}", TTF_GetError()));
  g_fonts[size] = font;
  return font;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

bool InitText() {
  if (g_ready) return true;
  if (TTF_Init() != 0) {
    LogError(fmt::format("RNDR: ERROR: SDL2_ttf does not start: {0}", TTF_GetError()));
    return false;
  }
  for (const char* f : kFontFiles) {
    if (std::filesystem::exists(f)) {
      g_fontFile = f;
      break;
    }
  }
  if (g_fontFile.empty()) {
    LogError("RNDR: ERROR: no font is installed (fonts-dejavu-core); text is drawn without letters");
    // Balances TTF_Init here, because ShutdownText quits the library only when the ready flag is
    // set.
    TTF_Quit();
    return false;
  }
  g_ready = true;
  return true;
}

void ShutdownText() {
  // Fonts must be closed while the library still runs, so before TTF_Quit.
  for (auto& [size, font] : g_fonts) {
    if (font) TTF_CloseFont(font);
  }
  g_fonts.clear();
  if (g_ready) TTF_Quit();
  g_ready = false;
}

std::shared_ptr<Texture> RenderText(const std::string& text, int pixelSize, const Color& color, const Color& background) {
  if (!g_ready || text.empty()) return nullptr;
  TTF_Font* font = FontOfSize(std::clamp(pixelSize, 4, 256));
  if (!font) return nullptr;
  std::vector<SDL_Surface*> lines;
  int width = 1, height = 0;
  size_t start = 0;
  const int lineHeight = TTF_FontLineSkip(font);
  // With <=, a trailing newline counts: "a\n" gives "a" and an empty line, which has no surface
  // but still takes a line's height.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* converted = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    lines.push_back(converted);
    if (converted) width = std::max(width, converted->w);
    height += lineHeight;
    start = end + 1;
  }
  auto texture = std::make_shared<Texture>(width + 8, std::max(1, height) + 4, "Text");
  std::vector<uint8_t> pixels(static_cast<size_t>(texture->Width()) * texture->Height() * 4);
  const uint8_t bg[4] = {Byte(background.r), Byte(background.g), Byte(background.b), Byte(background.a)};
  for (size_t i = 0; i < pixels.size(); i += 4) std::copy(bg, bg + 4, &pixels[i]);
  const int texHeight = texture->Height();
  int y0 = 2;
  for (SDL_Surface* s : lines) {
    if (s) {
      SDL_LockSurface(s);
      for (int y = 0; y < s->h; ++y) {
        // With a texture 24 high, the first glyph row (y0 = 2, y = 0) lands in row 21. A surface
        // taller than the line skip can run past the bottom, hence the check below.
        const int row = texHeight - 1 - (y0 + y);  // bottom row first
        if (row < 0) continue;
        const uint8_t* src = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
          uint8_t* dst = &pixels[(static_cast<size_t>(row) * texture->Width() + x + 4) * 4];
          // The glyphs were rendered white, so only their coverage, the fourth byte, is read; the
          // colour comes from the caller.
          const float a = src[x * 4 + 3] / 255.0f * color.a;
          for (int c = 0; c < 3; ++c) {
            dst[c] = static_cast<uint8_t>(dst[c] * (1 - a) + Byte(color[c]) * a + 0.5f);
          }
          dst[3] = static_cast<uint8_t>(std::min(255.0f, dst[3] + a * 255.0f * (1 - dst[3] / 255.0f)));
        }
      }
      SDL_UnlockSurface(s);
      SDL_FreeSurface(s);
    }
    y0 += lineHeight;
  }
  texture->SetPixelData(pixels);
  return texture;
}

}  // namespace engine::sdl
