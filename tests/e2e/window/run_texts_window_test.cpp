// The texts of a run that a player must read, in a real window (Xvfb, 720 x 1280), the whole game booted
// and world 1 entered from the menu: the steering prompt and the overlay's "New Role" and "Free Shield"
// while the run waits for its first press, then the progress in per cent while the ball rolls and the "+1"
// that rises from a taken gem on its plate; then, in a world whose crowns are drawn, the counters of the
// crowns, balls and shields taken (on the screen, and counting what the run counted). Each is measured on
// the rendered pixels against what is drawn behind it (support/text_contrast.h) in every colour theme of
// the catalogue, laid over the same view; a few themes' frames are written to
// <build>/screens/run_texts_*.png for a person to look at.
// It runs in a process of its own (the run's state is class-wide).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "anim/tile_animator.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "ball/collection_text_animator.h"
#include "ball/crown_random.h"
#include "ball/finish_manager.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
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
#include "track/crown_lottery.h"

namespace {

using text_contrast::Contrast;

// A world whose crowns are drawn from the run's pool, so the run shows its counters.
constexpr int kDrawnCrownsWorld = 8;

// Waits until the run's camera has stood still for half a second of frames: a text in the world stands
// where its cover was taken only once the camera does.
bool WaitForStillCamera(window_game::WindowGame& game) {
  engine::Vector3 was = engine::Camera::Main()->GetTransform()->Position();
  int stillFrames = 0;
  return game.StepUntil([&] {
    const engine::Vector3 now = engine::Camera::Main()->GetTransform()->Position();
    const bool still = std::abs(now.x - was.x) + std::abs(now.y - was.y) + std::abs(now.z - was.z) < 1e-5f;
    was = now;
    stillFrames = still ? stillFrames + 1 : 0;
    return stillFrames >= 30;
  }, 600);
}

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
    ASSERT_TRUE(m_game.StepUntil([] { return RunView::GameStarted(); }, 60 * 3)) << "the run did not start";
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

    // The "+1" that rises from a taken gem, a tenth of a second into its rise, measured over its plate in
    // every theme.
    engine::Time::SetTimeScale(1.0f);
    GameManager::ShowScoreFor(1);
    CollectionTextAnimator* rising = nullptr;
    for (auto* animator : engine::Scene::Active()->FindObjectsOfType<CollectionTextAnimator>()) {
      if (animator->state == CollectionTextAnimator::State::Activated) rising = animator;
    }
    ASSERT_NE(rising, nullptr) << "no rising text after a gem";
    ASSERT_TRUE(m_game.StepUntil([rising] { return rising->riseTimer.PercentElapsed() >= 0.1f; }, 60));
    engine::Time::SetTimeScale(0.0f);
    // Held where it is: the animator sets the text's colour every frame, which would undo the paints.
    rising->SetEnabled(false);
    // The camera still catches up with the ball for a few frames after the time stops (the heads-up
    // display's own texts ride with it; a text in the world does not).
    ASSERT_TRUE(WaitForStillCamera(m_game)) << "the camera does not come to rest";
    const engine::Vector3 cameraWas = engine::Camera::Main()->GetTransform()->Position();
    m_game.Steps(1);
    engine::TextMesh* plus = rising->collectionText;
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->Text(), "+1");
    const text_contrast::PixelRect plusRect = text_contrast::ScreenRect(*engine::Camera::Main(), *plus);
    ASSERT_FALSE(plusRect.Empty());
    // Measured as it appears, before it fades: the text and its plate at their full colours.
    engine::Color plusColour = plus->GetColor();
    plusColour.a = 1.0f;
    for (const auto& [plate, colour] : rising->plates) plate->SetAnimatedColor(colour);
    ASSERT_FALSE(rising->plates.empty()) << "the +1 rises on its plate";
    auto paintPlus = [&](text_contrast::Paint mode) {
      switch (mode) {
        case text_contrast::Paint::Drawn: plus->SetColor(plusColour); break;
        case text_contrast::Paint::Hidden: plus->SetColor({plusColour.r, plusColour.g, plusColour.b, 0.0f}); break;
        case text_contrast::Paint::White: plus->SetColor({1, 1, 1, plusColour.a}); break;
        case text_contrast::Paint::Black: plus->SetColor({0, 0, 0, plusColour.a}); break;
      }
    };
    // All four frames again in each theme: the world behind a text in the world is not as still as the
    // heads-up display's, so its cover is not carried over from one theme to the next.
    Contrast worst;
    worst.ratio = 1e9;
    int worstTheme = 0;
    for (int theme = 1; theme <= color_sets::Count; ++theme) {
      SCOPED_TRACE("theme " + std::to_string(theme));
      MaterialManager::Initialize(theme);
      const Contrast c = text_contrast::MeasureDrawn(m_game, plusRect, paintPlus, {},
                                                     Saved(theme) ? "run_texts_gem_plus_one_theme" + std::to_string(theme) : "");
      EXPECT_TRUE(c.Readable()) << c.Describe("the gem's \"+1\"");
      if (c.ratio < worst.ratio) worst = c, worstTheme = theme;
      // Its letters must stand where they stood when the rectangle was taken: the view did not move.
      const engine::Vector3 now = engine::Camera::Main()->GetTransform()->Position();
      ASSERT_LT(std::abs(now.x - cameraWas.x) + std::abs(now.y - cameraWas.y) + std::abs(now.z - cameraWas.z), 1e-5f)
          << "the camera moved while the \"+1\" was measured";
    }
    // The least contrast over the themes, for the log.
    std::printf("[run texts] %s in theme %d\n", worst.Describe("the gem's \"+1\" at its lowest").c_str(), worstTheme);
    plus->SetColor(plusColour);
    rising->SetEnabled(true);
    MaterialManager::Initialize(1);
    engine::Time::SetTimeScale(1.0f);
    player.Lift();
    m_game.Steps(1);
  }

  // The counters of crowns, extra balls and shields taken in this run show only in a world whose crowns are
  // drawn (crowns type 2 in the level table, world 8) while the switch of drawn crowns is on. The run goes
  // on in world 8 until one of them counts.
  ASSERT_EQ(CrownLevels::Current().LevelCrownsType(kDrawnCrownsWorld), std::optional<int>(2));
  CrownRandom::CrownRandomEnable = true;
  GameTools::EnterLevelInGameImmediately(kDrawnCrownsWorld);
  ASSERT_TRUE(m_game.StepUntil([] {
    return GameManager::WorldNum() == kDrawnCrownsWorld && GameManager::isInitialized && GameInput::m_isListen;
  }, 60 * 20)) << "world " << kDrawnCrownsWorld << " waits for its first press";
  ASSERT_TRUE(CrownRandom::getCrownRandomEanble());
  {
    autoplay::RunPlayer player;
    GameManager::Not_Death = true;
    ASSERT_TRUE(m_game.StepUntil([] { return RunView::GameStarted(); }, 60 * 3)) << "the run did not start";
    engine::Time::SetTimeScale(2.0f);
    const bool counted = m_game.StepUntil([] {
      return GameManager::CrownsThisGame + GameManager::BallThisGame + GameManager::ShieldThisGame > 0 || GameManager::GameOver;
    }, 60 * 120);
    engine::Time::SetTimeScale(0.0f);
    GameManager::Not_Death = false;
    ASSERT_TRUE(counted && !GameManager::GameOver) << "nothing counted in world " << kDrawnCrownsWorld << " by "
                                                   << FinishManager::ProgressPercentage << "%";
    // The icon that flies to its counter lands before the counters are looked at.
    m_game.Steps(90);
    engine::Transform* counters = GameHud::ingameAchieve.Get();
    ASSERT_NE(counters, nullptr);
    ASSERT_TRUE(counters->GetGameObject()->ActiveInHierarchy()) << "the counters show once something counted";
    struct Counter {
      const char* name;
      engine::TextMesh* text;
      int count;
    };
    const Counter shown[] = {{"crowns", GameHud::crownNum.Get(), GameManager::CrownsThisGame},
                             {"balls", GameHud::ballNum.Get(), GameManager::BallThisGame},
                             {"shields", GameHud::shieldNum.Get(), GameManager::ShieldThisGame}};
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const text_contrast::PixelRect screen{0, 0, engine::Device::ScreenWidth(), engine::Device::ScreenHeight()};
    auto inside = [&screen](const text_contrast::PixelRect& r) {
      return !r.Empty() && r.x >= screen.x && r.y >= screen.y && r.x + r.width <= screen.x + screen.width &&
             r.y + r.height <= screen.y + screen.height;
    };
    std::vector<text_contrast::PixelRect> counterRects;
    for (const Counter& counter : shown) {
      ASSERT_NE(counter.text, nullptr) << counter.name;
      EXPECT_EQ(counter.text->Text(), std::to_string(counter.count)) << "the " << counter.name << " counter against the run's count";
      const text_contrast::PixelRect rect = text_contrast::ScreenRect(*camera, *counter.text);
      EXPECT_TRUE(inside(rect)) << "the " << counter.name << " counter leaves the screen: " << rect.x << "," << rect.y << " "
                                << rect.width << "x" << rect.height;
      // Its icon beside it too.
      for (engine::Renderer* icon : counter.text->GetTransform()->Parent()->GetGameObject()->GetComponentsInChildren<engine::Renderer>()) {
        if (icon == counter.text) continue;
        const text_contrast::PixelRect at = text_contrast::ScreenRect(*camera, *icon, 0);
        EXPECT_TRUE(inside(at)) << "the " << counter.name << " icon leaves the screen: " << at.x << "," << at.y << " " << at.width
                                << "x" << at.height;
      }
      counterRects.push_back(rect);
    }
    std::vector<engine::Color> own;
    for (const Counter& counter : shown) own.push_back(counter.text->GetColor());
    auto paint = [&](text_contrast::Paint mode) {
      for (size_t i = 0; i < own.size(); ++i) {
        const engine::Color c = own[i];
        engine::TextMesh* text = shown[i].text;
        switch (mode) {
          case text_contrast::Paint::Drawn: text->SetColor(c); break;
          case text_contrast::Paint::Hidden: text->SetColor({c.r, c.g, c.b, 0.0f}); break;
          case text_contrast::Paint::White: text->SetColor({1, 1, 1, c.a}); break;
          case text_contrast::Paint::Black: text->SetColor({0, 0, 0, c.a}); break;
        }
      }
    };
    // The counters ride with the camera, so their letters' cover is drawn once; the world behind them
    // stands still once the camera does.
    ASSERT_TRUE(WaitForStillCamera(m_game)) << "the camera does not come to rest";
    const text_contrast::Cover cover = text_contrast::CaptureCover(m_game, paint);
    double lowest = 1e9;
    for (int theme = 1; theme <= color_sets::Count; ++theme) {
      SCOPED_TRACE("theme " + std::to_string(theme));
      MaterialManager::Initialize(theme);
      const std::vector<Contrast> measured = text_contrast::MeasureWithCover(
          m_game, cover, counterRects, paint, {}, Saved(theme) ? "run_texts_counters_theme" + std::to_string(theme) : "");
      for (size_t i = 0; i < measured.size(); ++i) {
        EXPECT_TRUE(measured[i].Readable()) << measured[i].Describe(std::string("the ") + shown[i].name + " counter \"" +
                                                                     shown[i].text->Text() + "\"");
        lowest = std::min(lowest, measured[i].ratio);
      }
    }
    std::printf("[run texts] the counters' lowest contrast over every theme: %.2f:1\n", lowest);
    MaterialManager::Initialize(1);
    engine::Time::SetTimeScale(1.0f);
    player.Lift();
    m_game.Steps(1);
  }
}

}  // namespace
