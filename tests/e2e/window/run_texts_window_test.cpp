// The texts of a run that a player must read, in a real window (Xvfb, 720 x 1280), the whole game booted
// and world 1 entered from the menu: the steering prompt and the overlay's "New Role" and "Free Shield"
// while the run waits for its first press, then the progress in per cent while the ball rolls. Each is
// measured on the rendered pixels against what is drawn behind it (support/text_contrast.h) in every
// colour theme of the catalogue, laid over the same view; a few themes' frames are written to
// <build>/screens/run_texts_*.png for a person to look at.
// It runs in a process of its own (the run's state is class-wide).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "anim/tile_animator.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "ball/finish_manager.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "render/look/color_set.h"
#include "render/look/material_manager.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "support/auto_player_run.h"
#include "support/text_contrast.h"
#include "support/window_game.h"
#include "support/real_track_sides.h"

namespace {

using text_contrast::Contrast;

// The themes whose frames are saved: the first, a light day sky and a night one.
bool Saved(int theme) { return theme == 1 || theme == 29 || theme == 40; }

class RunTextsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    testing_support::InstallAnimationSides();
  }
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  window_game::WindowGame m_game;
};

TEST_F(RunTextsWindow, PromptsAndProgressReadInEveryTheme) {
  if (!m_game.Ok()) GTEST_SKIP() << "no OpenGL window";
  ASSERT_TRUE(m_game.Boot(60 * 15));
  m_game.Steps(30);
  GameTools::EnterLevelInMenuImmediately(1);
  ASSERT_TRUE(m_game.StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 5));
  m_game.Steps(30);
  ASSERT_TRUE(window_game::WindowGame::Views().IsOpened(ViewsName::PromptViewModule)) << "world 1 waits with its prompt";

  // The run waits for its first press: nothing moves, so the prompts are measured over the still view.
  const std::vector<std::string> prompts = {"label_tips", "label_role_title", "label_shield_title"};
  std::vector<engine::UILabel*> labels;
  for (const std::string& name : prompts) {
    engine::UILabel* label = text_contrast::FindShownLabel(name);
    ASSERT_NE(label, nullptr) << name << " is not shown";
    ASSERT_FALSE(label->Text().empty()) << name;
    labels.push_back(label);
  }
  // The prompts stay where they are while the theme changes what lies behind them: their letters' cover is
  // drawn once.
  std::vector<text_contrast::PixelRect> rects;
  std::vector<std::optional<engine::Color>> outlines;
  for (engine::UILabel* label : labels) {
    rects.push_back(text_contrast::LabelRect(*label));
    outlines.push_back(text_contrast::OutlineOf(*label));
  }
  const auto paintPrompts = text_contrast::PaintLabels(labels);
  const text_contrast::Cover promptCover = text_contrast::CaptureCover(m_game, paintPrompts);
  for (int theme = 1; theme <= color_sets::Count; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    MaterialManager::Initialize(theme);
    const auto measured = text_contrast::MeasureWithCover(m_game, promptCover, rects, paintPrompts, outlines,
                                                          Saved(theme) ? "run_texts_prompts_theme" + std::to_string(theme) : "");
    for (size_t i = 0; i < labels.size(); ++i) {
      EXPECT_TRUE(measured[i].Readable()) << measured[i].Describe(prompts[i]);
    }
  }

  // The run under way: the progress text, measured with the world held still (no time passes).
  MaterialManager::Initialize(1);
  {
    autoplay::RunPlayer player;
    ASSERT_TRUE(m_game.StepUntil([] { return GameManager::GameStarted; }, 60 * 3)) << "the run did not start";
    ASSERT_TRUE(m_game.StepUntil([] { return FinishManager::ProgressPercentage >= 4 || GameManager::GameOver; }, 60 * 60));
    ASSERT_FALSE(GameManager::GameOver) << "the automatic player died early";
    engine::Time::SetTimeScale(0.0f);
    m_game.Steps(2);
    engine::TextMesh* progress = GameHud::score.Get();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(progress->GetGameObject()->ActiveInHierarchy()) << "the progress text shows while the ball rolls";
    ASSERT_NE(engine::Camera::Main(), nullptr);
    const text_contrast::PixelRect rect = text_contrast::ScreenRect(*engine::Camera::Main(), *progress);
    ASSERT_FALSE(rect.Empty());
    const engine::Color own = progress->GetColor();
    // Each theme gives the text its colour; the paints keep that colour's alpha.
    engine::Color themed = own;
    auto paint = [&](text_contrast::Paint mode) {
      switch (mode) {
        case text_contrast::Paint::Drawn: progress->SetColor(themed); break;
        case text_contrast::Paint::Hidden: progress->SetColor({themed.r, themed.g, themed.b, 0.0f}); break;
        case text_contrast::Paint::White: progress->SetColor({1, 1, 1, themed.a}); break;
        case text_contrast::Paint::Black: progress->SetColor({0, 0, 0, themed.a}); break;
      }
    };
    const text_contrast::Cover progressCover = text_contrast::CaptureCover(m_game, paint);
    for (int theme = 1; theme <= color_sets::Count; ++theme) {
      SCOPED_TRACE("theme " + std::to_string(theme));
      MaterialManager::Initialize(theme);
      themed = progress->GetColor();
      const Contrast c = text_contrast::MeasureWithCover(
          m_game, progressCover, {rect}, paint, {}, Saved(theme) ? "run_texts_progress_theme" + std::to_string(theme) : "")[0];
      EXPECT_TRUE(c.Readable()) << c.Describe("progress \"" + progress->Text() + "\"");
    }
    progress->SetColor(own);
    engine::Time::SetTimeScale(1.0f);
    player.Lift();
    m_game.Steps(1);
  }
}

}  // namespace
