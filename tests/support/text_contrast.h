#pragma once
// How well a text reads against what is drawn behind it, measured on the rendered pixels of a window test.
//
// The measure is the relative-luminance contrast ratio of the accessibility guidelines: each sRGB channel
// is linearised, L = 0.2126 R + 0.7152 G + 0.0722 B, and the ratio of two colours is
// (L_lighter + 0.05) / (L_darker + 0.05), from 1 (the same) to 21 (black on white). A text a player must
// read needs at least kReadable (4.5).
//
// How a text is measured. Four frames of the same still view are drawn: the text as it is ("drawn"), the
// text hidden ("hidden": what lies behind it), and the text painted pure white and pure black with its own
// alpha ("white", "black"). The difference white - black is exactly how much of each pixel the text's
// letters cover, whatever lies behind, so a white text on a white tile is still found where its letters
// are. Each pixel its letters cover at least half as fully as the best-covered pixel is an ink pixel; its
// contrast is that of the drawn pixel against the hidden one under it. An opaque outline around the letters
// counts as their edge: an ink pixel's contrast is then the better of its contrast against the scene and
// against the outline laid over the scene. The text's ratio is the 10th percentile of its ink pixels'
// contrasts, so a text that reads over one half and vanishes over the other (white letters running from
// the sky onto a white tile) fails. A text that draws no ink there (hidden behind scenery, off screen, no
// pixels) has ratio 1.
//
// Use. Call it while the view stands still (the run before the player's first press, a screen after its
// tweens ended): the scene must not change between the four frames. It costs four drawn frames.
//
//   engine::UILabel* label = text_contrast::FindShownLabel("lbl_tips");
//   const text_contrast::Contrast c = text_contrast::MeasureLabel(game, *label);
//   EXPECT_GE(c.ratio, text_contrast::kReadable) << c.Describe("lbl_tips");
//
// A text that is not a UI label (a text mesh in the world) is measured by MeasureDrawn with a paint
// callback that switches its look between the four modes, and the pixel rectangle it covers on screen.
//
// Everything here is inline and needs only the engine and tests/support/window_game.h.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"
#include "support/window_game.h"

namespace text_contrast {

// The least contrast a text a player must read may have.
inline constexpr double kReadable = 4.5;

// The relative luminance of an sRGB colour (alpha ignored), 0 (black) to 1 (white).
inline double RelativeLuminance(const engine::Color& c) {
  auto linear = [](double v) {
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The contrast ratio of two colours, 1 to 21, the same either way round.
inline double ContrastRatio(const engine::Color& a, const engine::Color& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A rectangle of frame pixels, x and y from the bottom-left as captured frames lie.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// The frame pixels a widget's rectangle covers, grown by `margin` pixels on each side (letters and their
// outline may reach a little past a label's rectangle). Empty when there is no UI camera.
inline PixelRect ScreenRect(const engine::UIWidget& widget, int margin = 4) {
  const engine::UICamera* camera = engine::UICamera::Main();
  if (!camera) return {};
  engine::Vector3 corners[4];
  widget.WorldCorners(corners);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const engine::Vector3& corner : corners) {
    const engine::Vector2 p = camera->WorldToScreenPoint(corner);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  const int left = static_cast<int>(std::floor(x0)) - margin, bottom = static_cast<int>(std::floor(y0)) - margin;
  return {left, bottom, static_cast<int>(std::ceil(x1)) + margin - left, static_cast<int>(std::ceil(y1)) + margin - bottom};
}

// The four frames of one text (see the head of this file).
struct TextFrames {
  std::shared_ptr<engine::Texture> drawn, hidden, white, black;
};

// What a measure found.
struct Contrast {
  double ratio = 1.0;        // the 10th percentile of the ink pixels' contrasts: the text's contrast
  double median = 1.0;       // their median
  int inkPixels = 0;         // pixels its letters cover at least half
  engine::Color ink{0, 0, 0, 0};     // the mean drawn colour of the ink pixels
  engine::Color behind{0, 0, 0, 0};  // the mean colour under them with the text hidden
  PixelRect rect;            // where it was measured

  bool Readable(double least = kReadable) const { return inkPixels > 0 && ratio >= least; }
  // One line for a failure message: "name: 1.21:1 (median 1.30) over 412 ink pixels, ink (0.98 0.98 0.98)
  // behind (0.93 0.94 0.95) at 120,840 480x60".
  std::string Describe(const std::string& name = "text") const {
    char line[320];
    std::snprintf(line, sizeof line,
                  "%s: %.2f:1 (median %.2f) over %d ink pixels, ink (%.2f %.2f %.2f) behind (%.2f %.2f %.2f) at %d,%d %dx%d",
                  name.c_str(), ratio, median, inkPixels, ink.r, ink.g, ink.b, behind.r, behind.g, behind.b, rect.x,
                  rect.y, rect.width, rect.height);
    return line;
  }
};

// Measures a text in four frames of the same size over the rectangle (clamped to the frame). `outline`, when
// given, is the colour (with its alpha) of an outline drawn round the letters.
inline Contrast Measure(const TextFrames& frames, PixelRect rect, std::optional<engine::Color> outline = {}) {
  Contrast result;
  if (!frames.drawn || !frames.hidden || !frames.white || !frames.black) return result;
  const int w = frames.drawn->Width(), h = frames.drawn->Height();
  for (const auto* f : {frames.hidden.get(), frames.white.get(), frames.black.get()}) {
    if (f->Width() != w || f->Height() != h) return result;
  }
  const int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
  const int x1 = std::min(w, rect.x + rect.width), y1 = std::min(h, rect.y + rect.height);
  result.rect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (result.rect.Empty()) return result;

  // How much of each pixel the letters cover: white and black differ by exactly that.
  auto coverage = [&](int x, int y) {
    const engine::Color a = frames.white->GetPixel(x, y), b = frames.black->GetPixel(x, y);
    return std::max({a.r - b.r, a.g - b.g, a.b - b.b});
  };
  float best = 0.0f;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) best = std::max(best, coverage(x, y));
  }
  // Less than a tenth of full cover is no letter at all (noise of the frames).
  if (best < 0.1f) return result;

  std::vector<double> ratios;
  engine::Color inkSum{0, 0, 0, 0}, behindSum{0, 0, 0, 0};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (coverage(x, y) < 0.5f * best) continue;
      const engine::Color drawn = frames.drawn->GetPixel(x, y), hidden = frames.hidden->GetPixel(x, y);
      double ratio = ContrastRatio(drawn, hidden);
      if (outline) {
        const float a = std::clamp(outline->a, 0.0f, 1.0f);
        const engine::Color edge = *outline * a + hidden * (1.0f - a);
        ratio = std::max(ratio, ContrastRatio(drawn, edge));
      }
      ratios.push_back(ratio);
      inkSum += drawn;
      behindSum += hidden;
    }
  }
  result.inkPixels = static_cast<int>(ratios.size());
  if (ratios.empty()) return result;
  std::sort(ratios.begin(), ratios.end());
  result.ratio = ratios[ratios.size() / 10];
  result.median = ratios[ratios.size() / 2];
  result.ink = inkSum / static_cast<float>(ratios.size());
  result.behind = behindSum / static_cast<float>(ratios.size());
  return result;
}

// How a paint callback shows the text for each of the four frames.
enum class Paint { Drawn, Hidden, White, Black };

// Draws the four frames of a text through `paint` (which must leave the text as it was for Paint::Drawn,
// the last call) and measures it over `rect`. Frames are saved as screens/<shotName>_<mode>.png when a
// name is given, else not saved.
inline Contrast MeasureDrawn(window_game::WindowGame& game, PixelRect rect, const std::function<void(Paint)>& paint,
                             std::optional<engine::Color> outline = {}, const std::string& shotName = {}) {
  auto capture = [&](Paint mode, const char* suffix) {
    paint(mode);
    if (!shotName.empty()) return game.Shot(shotName + "_" + suffix + ".png");
    std::shared_ptr<engine::Texture> pixels;
    engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
    game.Steps(1);
    return pixels;
  };
  TextFrames frames;
  frames.white = capture(Paint::White, "white");
  frames.black = capture(Paint::Black, "black");
  frames.hidden = capture(Paint::Hidden, "hidden");
  frames.drawn = capture(Paint::Drawn, "drawn");
  return Measure(frames, rect, outline);
}

// Measures a UI label where it is drawn now, by repainting its colour (its alpha kept) for the four frames.
inline Contrast MeasureLabel(window_game::WindowGame& game, engine::UILabel& label, const std::string& shotName = {}) {
  const engine::Color own = label.GetColor();
  std::optional<engine::Color> outline;
  if (label.GetEffect() == engine::UILabel::Effect::Outline) {
    outline = label.EffectColor();
    outline->a *= own.a;
  }
  auto paint = [&](Paint mode) {
    switch (mode) {
      case Paint::Drawn: label.SetColor(own); break;
      case Paint::Hidden: label.SetColor({own.r, own.g, own.b, 0.0f}); break;
      case Paint::White: label.SetColor({1, 1, 1, own.a}); break;
      case Paint::Black: label.SetColor({0, 0, 0, own.a}); break;
    }
  };
  return MeasureDrawn(game, ScreenRect(label, 4 + static_cast<int>(std::ceil(std::abs(label.EffectDistance().x)))), paint,
                      outline, shotName);
}

// The first label drawn in the last frame whose object has this name (the widget list's order); null when
// none is shown.
inline engine::UILabel* FindShownLabel(const std::string& objectName) {
  for (engine::UIWidget* widget : engine::UIWidget::All()) {
    auto* label = dynamic_cast<engine::UILabel*>(widget);
    if (label && label->IsVisible() && label->FinalAlpha() > 0.01f && label->GetGameObject()->Name() == objectName) {
      return label;
    }
  }
  return nullptr;
}

// Every label drawn in the last frame with some text and some alpha: the texts a player sees.
inline std::vector<engine::UILabel*> ShownLabels() {
  std::vector<engine::UILabel*> shown;
  for (engine::UIWidget* widget : engine::UIWidget::All()) {
    auto* label = dynamic_cast<engine::UILabel*>(widget);
    if (label && label->IsVisible() && label->FinalAlpha() > 0.01f && !label->Text().empty()) shown.push_back(label);
  }
  return shown;
}

}  // namespace text_contrast
