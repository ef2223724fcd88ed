// The text contrast measure of the window tests, on frames painted by hand: the ratio itself, a text found
// where its letters are even when it matches what lies behind, the worst part of a text counting, and an
// outline giving the letters an edge. No window is needed.

#include "support/text_contrast.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/device/device.h"

namespace {

using engine::Color;
using text_contrast::ContrastRatio;
using text_contrast::PixelRect;
using text_contrast::TextFrames;

TEST(TextContrast, RatioFollowsTheLuminanceFormula) {
  EXPECT_NEAR(ContrastRatio({1, 1, 1, 1}, {0, 0, 0, 1}), 21.0, 1e-6);
  EXPECT_NEAR(ContrastRatio({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}), 1.0, 1e-6);
  // Mid grey (#777777) on white is the classic 4.48:1, just under the threshold.
  const float g = 0x77 / 255.0f;
  EXPECT_NEAR(ContrastRatio({g, g, g, 1}, {1, 1, 1, 1}), 4.48, 0.01);
  EXPECT_DOUBLE_EQ(ContrastRatio({1, 0, 0, 1}, {0, 0, 1, 1}), ContrastRatio({0, 0, 1, 1}, {1, 0, 0, 1}));
}

// Four 40x20 frames of a text whose letters are the columns 10..29 of rows 5..14 (a solid block), painted
// `ink` over a background given per pixel.
struct Painted {
  TextFrames frames;
  PixelRect rect{0, 0, 40, 20};
  template <class Behind>
  Painted(const Color& ink, Behind behind, const Color* outline = nullptr) {
    auto make = [&](const Color* letters) {
      auto t = std::make_shared<engine::Texture>(40, 20);
      for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
          const bool letter = x >= 10 && x < 30 && y >= 5 && y < 15;
          const bool edge = !letter && x >= 8 && x < 32 && y >= 3 && y < 17;
          Color c = behind(x, y);
          if (letters && outline && edge) c = *outline;
          if (letters && letter) c = *letters;
          t->SetPixel(x, y, c);
        }
      }
      return t;
    };
    const Color white(1, 1, 1, 1), black(0, 0, 0, 1);
    frames.drawn = make(&ink);
    frames.hidden = make(nullptr);
    frames.white = make(&white);
    frames.black = make(&black);
  }
};

TEST(TextContrast, MeasuresTheLettersAgainstWhatLiesUnderThem) {
  struct Case {
    const char* name;
    Color ink, behind;
    double least, most;
  };
  const Case cases[] = {
      {"white on white", {1, 1, 1, 1}, {1, 1, 1, 1}, 1.0, 1.0},
      {"white on near white", {1, 1, 1, 1}, {0.9f, 0.9f, 0.92f, 1}, 1.0, 1.3},
      {"white on dark blue", {1, 1, 1, 1}, {0.05f, 0.07f, 0.2f, 1}, 15.0, 21.0},
      {"black on white", {0, 0, 0, 1}, {1, 1, 1, 1}, 21.0, 21.0},
  };
  for (const Case& c : cases) {
    const Painted p(c.ink, [&](int, int) { return c.behind; });
    const auto m = text_contrast::Measure(p.frames, p.rect);
    EXPECT_EQ(m.inkPixels, 200) << c.name;
    EXPECT_GE(m.ratio, c.least - 1e-6) << c.name;
    EXPECT_LE(m.ratio, c.most + 1e-6) << c.name;
  }
}

TEST(TextContrast, AHalfThatVanishesFailsTheText) {
  // White letters whose left half lies on a white tile and right half on dark ground.
  const Painted p({1, 1, 1, 1}, [](int x, int) { return x < 20 ? Color(1, 1, 1, 1) : Color(0.1f, 0.1f, 0.1f, 1); });
  const auto m = text_contrast::Measure(p.frames, p.rect);
  EXPECT_LT(m.ratio, 1.01);
  EXPECT_GT(m.median, 4.5) << "the dark half reads";
  EXPECT_FALSE(m.Readable()) << m.Describe();
}

TEST(TextContrast, AnOutlineGivesTheLettersAnEdge) {
  const Color outline(0.1f, 0.1f, 0.3f, 1);
  const Painted p({1, 1, 1, 1}, [](int, int) { return Color(0.95f, 0.95f, 0.95f, 1); }, &outline);
  EXPECT_FALSE(text_contrast::Measure(p.frames, p.rect).Readable());
  EXPECT_TRUE(text_contrast::Measure(p.frames, p.rect, outline).Readable());
}

// A small text: two rows of letters fully covered, and above and below them a smoothed edge that the
// letters cover four fifths (their colour blended with what lies behind). The letters read (5:1); the
// edges, as many pixels as the letters, do not, and are not the text's colour.
TEST(TextContrast, TheSmoothedEdgeOfASmallTextIsNotItsInk) {
  const float g = 0.44f;  // a grey of about 5:1 on white
  const Color white(1, 1, 1, 1);
  auto make = [&](const Color& ink) {
    auto t = std::make_shared<engine::Texture>(40, 20);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 40; ++x) {
        Color c = white;
        const bool inside = x >= 10 && x < 30;
        if (inside && (y == 9 || y == 10)) c = ink;
        if (inside && (y == 8 || y == 11)) c = ink * 0.8f + white * 0.2f;
        c.a = 1;
        t->SetPixel(x, y, c);
      }
    }
    return t;
  };
  TextFrames frames;
  frames.drawn = make({g, g, g, 1});
  frames.hidden = make(white);
  frames.white = make(white);
  frames.black = make({0, 0, 0, 1});
  const auto m = text_contrast::Measure(frames, {0, 0, 40, 20});
  EXPECT_EQ(m.inkPixels, 40) << "only the letters' own pixels are ink";
  EXPECT_GT(ContrastRatio({g, g, g, 1}, white), 4.5);
  EXPECT_TRUE(m.Readable()) << m.Describe();
}

// Rectangles of the device's screen (where the cameras and input place things) are measured in the
// captured frame's pixels, which is the window's size.
TEST(TextContrast, ScreenRectanglesAreMeasuredInTheWindowsPixels) {
  engine::DeviceFacts facts = engine::Device::Facts();
  facts.screenWidth = 1080;
  facts.screenHeight = 1920;
  engine::Device::Set(facts);
  const engine::Texture window(720, 1280);
  const PixelRect r = text_contrast::FramePixels({300, 600, 150, 90}, &window);
  EXPECT_EQ(r.x, 200);
  EXPECT_EQ(r.y, 400);
  EXPECT_EQ(r.width, 100);
  EXPECT_EQ(r.height, 60);
  // A solid text drawn at the window's pixels (200..299, 400..459) is found from its screen rectangle.
  TextFrames frames;
  auto make = [](const Color& ink) {
    auto t = std::make_shared<engine::Texture>(720, 1280);
    for (int y = 400; y < 460; ++y) {
      for (int x = 200; x < 300; ++x) t->SetPixel(x, y, ink);
    }
    return t;
  };
  frames.drawn = make({1, 1, 1, 1});
  frames.hidden = make({0, 0, 0, 1});
  frames.white = make({1, 1, 1, 1});
  frames.black = make({0, 0, 0, 1});
  const auto m = text_contrast::MeasureOnScreen(frames, {300, 600, 150, 90});
  EXPECT_EQ(m.inkPixels, 6000);
  EXPECT_TRUE(m.Readable());
  engine::Device::Reset();
}

TEST(TextContrast, NoLettersInTheRectangleIsNoText) {
  const Painted p({1, 1, 1, 1}, [](int, int) { return Color(0, 0, 0, 1); });
  const auto elsewhere = text_contrast::Measure(p.frames, {32, 0, 8, 20});
  EXPECT_EQ(elsewhere.inkPixels, 0);
  EXPECT_FALSE(elsewhere.Readable());
  const auto offFrame = text_contrast::Measure(p.frames, {100, 100, 10, 10});
  EXPECT_TRUE(offFrame.rect.Empty());
  EXPECT_FALSE(offFrame.Readable());
}

}  // namespace
