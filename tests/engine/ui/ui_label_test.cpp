// Labels: sizes of CJK and Arabic texts, the font chosen per text, right-to-left order, shaping, wrapping.

#include "engine/ui/ui_label.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/ui/detail/text_engine.h"
#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_sprite.h"
#include "support/log_capture.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

using engine::UILabel;
using engine::detail::TextEngine;

class UILabelTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    if (!TextEngine::Instance().FontsAvailable()) GTEST_SKIP() << "the system fonts are not installed";
    m_panel = MakePanel("P", 1);
  }
  UILabel* MakeLabel(const std::string& text, int fontSize, UILabel::Overflow overflow = UILabel::Overflow::ResizeFreely) {
    auto* label = engine::GameObject::Create("label", m_panel->GetTransform())->AddComponent<UILabel>();
    label->SetOverflow(overflow);
    label->SetFontSize(fontSize);
    label->SetText(text);
    return label;
  }
  engine::UIPanel* m_panel = nullptr;
};

TEST_F(UILabelTest, SizesOfCjkAndArabicTexts) {
  struct Case {
    const char* what;
    std::string text;
    const char* font;      // part of the font file's name
    float minWidth, maxWidth;
    bool rightToLeft;
  };
  // Four CJK characters at 40 pixels are four full-width cells; the Arabic phrase is shorter than its
  // letters set apart.
  const Case cases[] = {
      {"Chinese", "开始游戏", "wqy", 150, 170, false},
      {"Japanese", "ゲーム開始", "wqy", 190, 210, false},
      {"Korean", "게임 시작", "wqy", 150, 200, false},
      {"Arabic", "ابدأ اللعبة", "DejaVuSans", 120, 260, true},
      {"Russian", "Начать игру", "DejaVuSans", 180, 300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UILabel* label = MakeLabel(c.text, 40);
    engine::Vector2 size = label->PrintedSize();
    EXPECT_GE(size.x, c.minWidth);
    EXPECT_LE(size.x, c.maxWidth);
    EXPECT_GE(size.y, 40.0f);
    EXPECT_LE(size.y, 60.0f);
    EXPECT_NE(label->FontFile().find(c.font), std::string::npos) << label->FontFile();
    EXPECT_EQ(label->IsRightToLeft(), c.rightToLeft);
    EXPECT_EQ(label->Width(), static_cast<int>(std::ceil(size.x))) << "it takes the size of its text";
    EXPECT_EQ(label->LineCount(), 1);
  }
}

TEST_F(UILabelTest, ArabicLettersJoin) {
  // Shaped, the letters of a word take their joined forms, narrower than the same letters standing alone.
  auto& text = TextEngine::Instance();
  float joined = text.MeasureLine("سلام", 40, false);
  float apart = 0;
  for (const char* letter : {"س", "ل", "ا", "م"}) apart += text.MeasureLine(letter, 40, false);
  EXPECT_GT(joined, 0.0f);
  EXPECT_LT(joined, apart - 5.0f);
}

TEST_F(UILabelTest, RightToLeftRunsInVisualOrder) {
  struct Case {
    const char* what;
    std::string text;
    bool paragraphRtl;
    std::vector<std::string> runs;  // left to right on screen, each in its logical order
  };
  const Case cases[] = {
      // The space between the two takes the paragraph's direction and joins the Arabic run.
      {"Arabic first", "مرحبا abc", true, {"abc", "مرحبا "}},
      {"Latin first", "abc مرحبا", false, {"abc ", "مرحبا"}},
      {"number in Arabic", "المستوى 12", true, {"12", "المستوى "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::detail::TextStyle style;
    style.fontSize = 30;
    auto layout = TextEngine::Instance().Layout(c.text, style);
    ASSERT_EQ(layout.lines.size(), 1u);
    std::vector<std::string> runs;
    float x = 0;
    for (const auto& run : layout.lines[0].runs) {
      runs.push_back(run.text);
      EXPECT_FLOAT_EQ(run.x, x) << "runs follow each other from the left";
      x += run.width;
    }
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(layout.rightToLeft, c.paragraphRtl);
  }
}

TEST_F(UILabelTest, OverflowModes) {
  const std::string text = "Collect every crown on the way to unlock the next world";
  UILabel* wrapped = MakeLabel(text, 32, UILabel::Overflow::ResizeHeight);
  wrapped->SetWidth(300);
  wrapped->ProcessText();
  EXPECT_GT(wrapped->LineCount(), 2);
  EXPECT_EQ(wrapped->Width(), 300);
  EXPECT_LE(wrapped->PrintedSize().x, 300.0f);
  EXPECT_NEAR(wrapped->Height(), wrapped->PrintedSize().y, 1.0f);

  UILabel* shrunk = MakeLabel(text, 32, UILabel::Overflow::ShrinkContent);
  shrunk->SetSize(300, 60);
  shrunk->ProcessText();
  EXPECT_LT(shrunk->PrintedFontSize(), 32);
  EXPECT_LE(shrunk->PrintedSize().y, 60.5f);

  UILabel* clamped = MakeLabel(text, 32, UILabel::Overflow::ClampContent);
  clamped->SetSize(300, 80);
  clamped->ProcessText();
  EXPECT_EQ(clamped->LineCount(), 2) << "only the lines that fit";

  UILabel* cjk = MakeLabel("每一关都有三顶皇冠等你收集", 40, UILabel::Overflow::ResizeHeight);
  cjk->SetWidth(200);
  cjk->ProcessText();
  EXPECT_EQ(cjk->LineCount(), 3) << "CJK text breaks between any two characters";

  UILabel* lines = MakeLabel("one\ntwo\nthree", 32);
  EXPECT_EQ(lines->LineCount(), 3);
}

// A plate anchored round a label that grows with its lines follows the label when a new text wraps to more
// lines than the last (a hint's plate, its second tip or another language).
TEST_F(UILabelTest, APlateAnchoredToAWrappingLabelFollowsItsNewLines) {
  UILabel* label = MakeLabel("Slide left", 40, UILabel::Overflow::ResizeHeight);
  label->SetWidth(300);
  auto* plate = engine::GameObject::Create("plate", m_panel->GetTransform())->AddComponent<engine::UISprite>();
  plate->SetAtlas(engine::UIAtlas::Builtin());
  plate->SetSpriteName("round");
  plate->SetSize(340, 80);
  plate->BottomAnchor() = {true, {}, "", 0.0f, -20.0f};
  plate->TopAnchor() = {true, {}, "", 1.0f, 20.0f};
  plate->BottomAnchor().target = label->GetTransform();
  plate->TopAnchor().target = label->GetTransform();
  plate->SetAnchorsEveryFrame(true);
  Frame();
  Frame();
  EXPECT_EQ(plate->Height(), label->Height() + 40);
  label->SetText("Slide left and right to steer the ball and stay on the tiles");
  Frame();
  Frame();
  EXPECT_GT(label->LineCount(), 2);
  EXPECT_EQ(plate->Height(), label->Height() + 40) << "the plate follows the label's new lines";
}

TEST_F(UILabelTest, InvalidUtf8IsReplacedAndLogged) {
  testing_support::LogCapture log;
  UILabel* label = MakeLabel(std::string("ok\xC3(\xFF"), 32);
  EXPECT_EQ(label->Text(), "ok\xEF\xBF\xBD(\xEF\xBF\xBD");
  EXPECT_TRUE(log.Contains("not valid UTF-8"));
}

TEST_F(UILabelTest, LabelsShareTheTextAtlasAndDrawOnce) {
  MakeLabel("Play", 40)->SetDepth(1);
  MakeLabel("设置", 40)->SetDepth(2);
  MakeLabel("الإعدادات", 40)->SetDepth(3);
  Frame();
  ASSERT_EQ(m_panel->DrawCallCount(), 1) << "all text comes from one atlas";
  EXPECT_GE(m_panel->DrawCalls()[0]->QuadCount(), 3);
  EXPECT_EQ(m_panel->DrawCalls()[0]->Image(), TextEngine::Instance().Atlas());
}

TEST_F(UILabelTest, LabelsKeepTheirTextWhenTheFullTextAtlasStartsAgain) {
  // Long-running screens (a countdown) keep adding texts: the shared text atlas first grows taller (the
  // placed words keep their pixels, but their texture coordinates change), then fills and starts again
  // empty. The label that sees either happen, and every label batched before it in that frame, must then
  // draw from the new atlas: every quad of the frame's text batch shows lit pixels.
  auto& text = TextEngine::Instance();
  struct Case {
    const char* what;
    // Whether it happened in a frame that changed the generation, given the atlas's height before it.
    std::function<bool(int heightBefore)> happened;
  };
  const Case cases[] = {
      {"made taller", [&text](int heightBefore) { return text.Atlas()->Height() > heightBefore; }},
      {"full, started again",
       [&text](int heightBefore) { return heightBefore == text.Atlas()->Width() && text.Atlas()->Height() == heightBefore; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* before = MakeLabel("Score 42 \u0646\u0642\u0627\u0637 x2", 40);  // runs in both directions
    before->SetDepth(1);
    auto* big = MakeLabel("start", 260);
    big->SetDepth(2);
    Frame();
    uint64_t generation = text.Generation();
    bool happened = false;
    for (int i = 0; i < 2000 && !happened; ++i) {
      // Three runs each: Latin, Arabic, Latin, so a clear can fall between two runs of one label.
      const int heightBefore = text.Atlas()->Height();
      big->SetText(fmt::format("W{0} \u0643\u0644\u0645\u0629 {1}Q", i, i * 7919));
      Frame();
      if (text.Generation() != generation) {
        happened = c.happened(heightBefore);
        generation = text.Generation();
      }
    }
    ASSERT_TRUE(happened) << "the atlas was never " << c.what;
    const engine::UIImage& atlas = *text.Atlas();
    for (UILabel* label : {before, big}) {
      ASSERT_NE(label->DrawBatch(), nullptr);
      const auto& vertices = label->DrawBatch()->Vertices();
      for (size_t q = 0; q + 3 < vertices.size(); q += 4) {
        // The quad's texture rectangle (top-left and bottom-right corners).
        const engine::Vector2 a = vertices[q + 1].uv, b = vertices[q + 3].uv;
        int x0 = static_cast<int>(a.x * atlas.Width()), y0 = static_cast<int>(a.y * atlas.Height());
        int x1 = static_cast<int>(b.x * atlas.Width()), y1 = static_cast<int>(b.y * atlas.Height());
        float lit = 0;
        for (int y = y0; y < y1 && lit == 0; ++y) {
          for (int x = x0; x < x1; ++x) lit = std::max(lit, atlas.GetPixel(x, y).a);
        }
        EXPECT_GT(lit, 0.0f) << label->Text() << ": a quad of " << (x1 - x0) << "x" << (y1 - y0)
                             << " shows a wiped part";
        // Text is drawn a texel a pixel: the texture rectangle has the quad's shape, whatever the atlas's
        // height is now.
        const engine::Vector3 p = vertices[q + 1].position, r = vertices[q + 3].position;
        const float texels = (b.y - a.y) * atlas.Height() / ((b.x - a.x) * atlas.Width());
        const float shape = (r.y - p.y) / (r.x - p.x);
        EXPECT_NEAR(std::abs(texels), std::abs(shape), 0.05f * std::abs(shape) + 0.05f) << label->Text();
      }
    }
    engine::Object::DestroyImmediate(before->GetGameObject());
    engine::Object::DestroyImmediate(big->GetGameObject());
    Frame();
  }
}

}  // namespace
}  // namespace engine_test
