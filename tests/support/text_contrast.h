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
// are. Each pixel its letters cover at least 90 % as fully as the best-covered pixel is an ink pixel (the
// letters' own colour, not the smoothed edges where it blends into the background: in a small text the edges
// are most of its pixels, and a looser cut would measure them, half ink and half background, instead of the
// letters); its contrast is that of the drawn pixel against the hidden one under it. An opaque outline around the letters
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
// callback that switches its look between the four modes, and the pixel rectangle it covers on screen
// (ScreenRect of a renderer and the camera that draws it). Several texts whose rectangles do not overlap
// are measured from the same four frames by MeasureMany, or MeasureLabels for labels; texts measured over
// many backgrounds in turn draw their white and black frames once (CaptureCover, MeasureWithCover).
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
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"
#include "support/window_game.h"

namespace text_contrast {

// The least contrast a text a player must read may have.
inline constexpr double kReadable = 4.5;
// How fully, against the best-covered pixel, the letters must cover a pixel for it to count as ink.
inline constexpr float kInkCover = 0.9f;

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

// A rectangle of pixels, x and y from the bottom-left as captured frames lie. Two kinds are used: screen
// pixels, as the cameras and input count them (the device's screen: ScreenRect and LabelRect answer those),
// and the pixels of a captured frame, which is the window's size (720 x 1280 in the window tests) and may be
// smaller than the device's screen. Measure takes frame pixels; MeasureOnScreen, and everything built on it
// (MeasureWithCover, MeasureMany, MeasureDrawn, MeasureLabels), takes screen pixels and scales them to the
// frame (FramePixels), so a check never converts by itself.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// The screen pixels a widget's rectangle covers, grown by `margin` pixels on each side (letters and their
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

// The screen pixels a renderer's world bounds cover as `camera` sees them (a text mesh in the world), grown by
// `margin`. Empty when the bounds lie behind the camera.
inline PixelRect ScreenRect(const engine::Camera& camera, const engine::Renderer& renderer, int margin = 4) {
  const engine::Bounds bounds = renderer.WorldBounds();
  const engine::Vector3 lo = bounds.Min(), hi = bounds.Max();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vector3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
    const engine::Vector3 s = camera.WorldToScreenPoint(p);
    if (s.z <= 0.0f) return {};
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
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
  int inkPixels = 0;         // pixels its letters cover (see kInkCover)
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
      if (coverage(x, y) < kInkCover * best) continue;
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

// A rectangle of screen pixels in the pixels of a captured frame (the window may be smaller than the
// device's screen).
inline PixelRect FramePixels(const PixelRect& screen, const engine::Texture* frame) {
  const int sw = engine::Device::ScreenWidth(), sh = engine::Device::ScreenHeight();
  if (!frame || sw <= 0 || sh <= 0) return screen;
  const double fx = static_cast<double>(frame->Width()) / sw, fy = static_cast<double>(frame->Height()) / sh;
  const int x0 = static_cast<int>(std::floor(screen.x * fx)), y0 = static_cast<int>(std::floor(screen.y * fy));
  const int x1 = static_cast<int>(std::ceil((screen.x + screen.width) * fx));
  const int y1 = static_cast<int>(std::ceil((screen.y + screen.height) * fy));
  return {x0, y0, x1 - x0, y1 - y0};
}

// Measures a text over a rectangle of screen pixels (ScreenRect, LabelRect): Measure over its frame pixels.
inline Contrast MeasureOnScreen(const TextFrames& frames, const PixelRect& screen, std::optional<engine::Color> outline = {}) {
  return Measure(frames, FramePixels(screen, frames.drawn.get()), outline);
}

// How a paint callback shows the text for each of the four frames.
enum class Paint { Drawn, Hidden, White, Black };

// The white and black frames of texts that stay where they are while what lies behind them changes (a
// prompt over the world in one theme after another): drawn once, they serve every later measure of the
// same texts, which then costs two frames.
struct Cover {
  std::shared_ptr<engine::Texture> white, black;
};

namespace detail {
inline std::shared_ptr<engine::Texture> Capture(window_game::WindowGame& game, const std::string& shotName,
                                                const char* suffix) {
  if (!shotName.empty()) return game.Shot(shotName + "_" + suffix + ".png");
  std::shared_ptr<engine::Texture> pixels;
  engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
  game.Steps(1);
  return pixels;
}
}  // namespace detail

// Draws the white and black frames through `paint` and leaves the texts as drawn.
inline Cover CaptureCover(window_game::WindowGame& game, const std::function<void(Paint)>& paint,
                          const std::string& shotName = {}) {
  Cover cover;
  paint(Paint::White);
  cover.white = detail::Capture(game, shotName, "white");
  paint(Paint::Black);
  cover.black = detail::Capture(game, shotName, "black");
  paint(Paint::Drawn);
  return cover;
}

// Measures texts over their rectangles with a cover drawn earlier: the hidden and the drawn frame now.
inline std::vector<Contrast> MeasureWithCover(window_game::WindowGame& game, const Cover& cover,
                                              const std::vector<PixelRect>& rects,
                                              const std::function<void(Paint)>& paint,
                                              const std::vector<std::optional<engine::Color>>& outlines = {},
                                              const std::string& shotName = {}) {
  TextFrames frames;
  frames.white = cover.white;
  frames.black = cover.black;
  paint(Paint::Hidden);
  frames.hidden = detail::Capture(game, shotName, "hidden");
  paint(Paint::Drawn);
  frames.drawn = detail::Capture(game, shotName, "drawn");
  std::vector<Contrast> results;
  for (size_t i = 0; i < rects.size(); ++i) {
    results.push_back(MeasureOnScreen(frames, rects[i], i < outlines.size() ? outlines[i] : std::nullopt));
  }
  return results;
}

// Several texts at once: `paint` switches all of them to a mode, and each is measured over its own rectangle
// (with its own outline, when `outlines` gives one at its index) in the same four frames.
inline std::vector<Contrast> MeasureMany(window_game::WindowGame& game, const std::vector<PixelRect>& rects,
                                         const std::function<void(Paint)>& paint,
                                         const std::vector<std::optional<engine::Color>>& outlines = {},
                                         const std::string& shotName = {}) {
  const Cover cover = CaptureCover(game, paint, shotName);
  return MeasureWithCover(game, cover, rects, paint, outlines, shotName);
}

// Draws the four frames of a text through `paint` (which must leave the text as it was for Paint::Drawn,
// the last call) and measures it over `rect`. Frames are saved as screens/<shotName>_<mode>.png when a
// name is given, else not saved.
inline Contrast MeasureDrawn(window_game::WindowGame& game, PixelRect rect, const std::function<void(Paint)>& paint,
                             std::optional<engine::Color> outline = {}, const std::string& shotName = {}) {
  return MeasureMany(game, {rect}, paint, {outline}, shotName).front();
}

// The outline a label draws round its letters, with its drawn alpha; none without an outline effect.
inline std::optional<engine::Color> OutlineOf(const engine::UILabel& label) {
  if (label.GetEffect() != engine::UILabel::Effect::Outline) return std::nullopt;
  engine::Color outline = label.EffectColor();
  outline.a *= label.GetColor().a;
  return outline;
}

// The rectangle a label is measured over: its own, grown by its effect's reach.
inline PixelRect LabelRect(const engine::UILabel& label) {
  return ScreenRect(label, 4 + static_cast<int>(std::ceil(std::max(std::abs(label.EffectDistance().x),
                                                                  std::abs(label.EffectDistance().y)))));
}

// A paint callback over labels: each keeps the colour it has now for Paint::Drawn.
inline std::function<void(Paint)> PaintLabels(const std::vector<engine::UILabel*>& labels) {
  std::vector<engine::Color> own;
  for (engine::UILabel* label : labels) own.push_back(label->GetColor());
  return [labels, own](Paint mode) {
    for (size_t i = 0; i < labels.size(); ++i) {
      const engine::Color c = own[i];
      switch (mode) {
        case Paint::Drawn: labels[i]->SetColor(c); break;
        case Paint::Hidden: labels[i]->SetColor({c.r, c.g, c.b, 0.0f}); break;
        case Paint::White: labels[i]->SetColor({1, 1, 1, c.a}); break;
        case Paint::Black: labels[i]->SetColor({0, 0, 0, c.a}); break;
      }
    }
  };
}

// Labels whose rectangles do not overlap, measured from the same four frames, in the order given.
inline std::vector<Contrast> MeasureLabels(window_game::WindowGame& game, const std::vector<engine::UILabel*>& labels,
                                           const std::string& shotName = {}) {
  std::vector<PixelRect> rects;
  std::vector<std::optional<engine::Color>> outlines;
  for (engine::UILabel* label : labels) {
    rects.push_back(LabelRect(*label));
    outlines.push_back(OutlineOf(*label));
  }
  return MeasureMany(game, rects, PaintLabels(labels), outlines, shotName);
}

// Measures a UI label where it is drawn now, by repainting its colour (its alpha kept) for the four frames.
inline Contrast MeasureLabel(window_game::WindowGame& game, engine::UILabel& label, const std::string& shotName = {}) {
  return MeasureLabels(game, {&label}, shotName).front();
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
