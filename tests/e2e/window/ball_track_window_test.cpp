// The run's ball on world 1's board in a real window (Xvfb): the pooled ball template dressed by the default
// skin waits on its start, rolls and steers over the board as the run steps it (without the run's kills), and
// jumps. Frames of the rolling ball in three themes of different families and one of the ball at the top of a
// jump are written to <build>/screens/ball_track_*.png for a person to look at.
//
// Checked: the ball reads in every sixth theme, across the families: around the ball's place on the screen,
// the same frame drawn with the ball hidden differs in a ball-sized patch, whose colour stands apart from the
// track behind it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_components.h"
#include "app/device/device_quality_checker.h"
#include "ball/ball.h"
#include "ball/ball_base.h"
#include "ball/ball_manager.h"
#include "ball/ball_run_services.h"
#include "ball/crown_random.h"
#include "data/table_source.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "render/look/color_set.h"
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "support/fake_ball_run.h"
#include "support/hand_laid_track.h"
#include "support/process_reset.h"
#include "support/window_game.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kStep = 1.0f / 60.0f;

std::shared_ptr<engine::Texture> Capture(engine::sdl::SdlBackend& backend, const std::filesystem::path* file) {
  backend.Step();  // one frame to settle what moved since the last one
  std::shared_ptr<engine::Texture> pixels;
  engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
  if (file) engine::ScreenCapture::CaptureToFile(file->string());
  backend.Step();
  return pixels;
}

float Difference(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Where a frame with the ball and the same frame without it differ.
struct BallPatch {
  int pixels = 0;  // differing pixels
  int width = 0, height = 0;
  engine::Color ball{0, 0, 0, 1};   // their mean colour with the ball
  engine::Color track{0, 0, 0, 1};  // and without it
};
// Within a box of kBox pixels around the ball's place on the screen (the frames' rows run bottom-up, as
// screen points do).
constexpr int kBox = 260;
BallPatch Compare(const engine::Texture& with, const engine::Texture& without, int centreX, int centreY) {
  BallPatch patch;
  int minX = kWidth, maxX = -1, minY = kHeight, maxY = -1;
  double sums[6] = {};
  for (int y = std::max(0, centreY - kBox / 2); y < std::min(with.Height(), centreY + kBox / 2); ++y) {
    for (int x = std::max(0, centreX - kBox / 2); x < std::min(with.Width(), centreX + kBox / 2); ++x) {
      const engine::Color a = with.GetPixel(x, y);
      const engine::Color b = without.GetPixel(x, y);
      if (Difference(a, b) < 0.15f) continue;
      ++patch.pixels;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
      sums[0] += a.r, sums[1] += a.g, sums[2] += a.b, sums[3] += b.r, sums[4] += b.g, sums[5] += b.b;
    }
  }
  if (patch.pixels == 0) return patch;
  patch.width = maxX - minX + 1;
  patch.height = maxY - minY + 1;
  const auto mean = [&](int i) { return static_cast<float>(sums[i] / patch.pixels); };
  patch.ball = engine::Color(mean(0), mean(1), mean(2), 1);
  patch.track = engine::Color(mean(3), mean(4), mean(5), 1);
  return patch;
}

TEST(BallTrackWindow, TheDefaultBallRollsAndJumpsOnWorldOneAndReadsAcrossTheThemes) {
  const std::filesystem::path screens = window_game::ScreensFolder();
  {
    hand_laid_track::TrackWindow window("BallTrack", 1, kWidth, kHeight);
    ASSERT_TRUE(window.Ok()) << "no OpenGL 3.3 context under this display";
    engine::sdl::SdlBackend& backend = window.Backend();
    LevelLoader::ReadLevelBuckets(false, 0);
    LevelLoader::LoadLevelBuckets(false, 0);
    LevelLoader::Reset();
    ASSERT_TRUE(LevelLoader::CanBuildWorld());
    ASSERT_TRUE(window.LayLook(1));

    engine::GameObject* group = engine::InstantiatePath("Prefab/Run/MainCamGroup");
    ASSERT_NE(group, nullptr);
    engine::Transform* cameraTransform = group->GetTransform()->Find("MainCamShaker/Run Camera");
    ASSERT_NE(cameraTransform, nullptr);
    engine::Camera* camera = cameraTransform->GetGameObject()->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    camera->farClipPlane = 200.0f;
    const auto follow = [&] {
      const float y = Ball::Position.y;
      group->GetTransform()->SetPosition(engine::Vector3(2.5f, y - 5.5f, 0.0f));
      cameraTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -4.2f));
      cameraTransform->LookAt(engine::Vector3(2.5f, y + 6.5f, 0.0f), engine::Vector3(0, 0, -1));
    };

    SmartBoard board;
    GameManager::Record().board = &board;
    GameManager::Record().ballRowNum = 0;
    board.Reset();
    testing_support::FakeBallRun::Reset();
    testing_support::FakeBallRun::Get().inGameSmoothDeltaTime = [] { return kStep; };

    // The run's ball: the pooled template, dressed by the stored skin (the default ball) at Initialize.
    engine::Transform* pooled = BufferManager::GetGeo(PrefabID(PrefabType::General, PrefabName::Ball));
    ASSERT_NE(pooled, nullptr);
    pooled->SetParent(nullptr, true);
    Ball* ball = pooled->GetGameObject()->GetComponent<Ball>();
    ASSERT_NE(ball, nullptr);
    GameManager::Record().ball = ball;
    ball->Initialize(2.5f, 0.5f, 0.0f);
    ASSERT_NE(ball->GetBallBase(), nullptr);
    EXPECT_EQ(ball->GetBallBase()->m_data.m_type, BallManager::BallType::DefaultBall);
    ball->StartRolling();
    Ball::SetVelocity(LevelDesigner::VelocityMin());

    int lastRow = -1;
    // One frame of the ball as the run steps it, steering for the next rows' first solid column.
    const auto frame = [&] {
      if (Ball::RowNum() != lastRow) {
        lastRow = Ball::RowNum();
        GameManager::Record().ballRowNum = lastRow;
        BufferManager::DisplayRow();
        board.UpdateCurrentSegment(lastRow);
        SegmentTracker::OnMoveForward();
        for (int column : {2, 1, 3, 0, 4}) {
          if (BallRunServices::DefaultTileIsSolid(lastRow + 2, column)) {
            ball->SetTargetHorizontalWorldXPos(static_cast<float>(column) + 0.5f);
            break;
          }
        }
      }
      ball->UpdateBall();
      Tile* tile = board.IsValid(Ball::RowNum(), Ball::TileNum()) ? board.Get(Ball::RowNum(), Ball::TileNum()) : nullptr;
      ball->CanFall(tile);
    };
    // The frame as it is, saved, and the ball's patch against the same frame without the ball.
    const auto shoot = [&](const std::string& name, bool save) {
      follow();
      const std::filesystem::path file = screens / ("ball_track_" + name + ".png");
      auto with = Capture(backend, save ? &file : nullptr);
      pooled->GetGameObject()->SetActive(false);
      auto without = Capture(backend, nullptr);
      pooled->GetGameObject()->SetActive(true);
      EXPECT_TRUE(with && without) << name;
      const engine::Vector3 onScreen = camera->WorldToViewportPoint(pooled->Position());
      return with && without ? Compare(*with, *without, static_cast<int>(onScreen.x * static_cast<float>(with->Width())),
                                       static_cast<int>(onScreen.y * static_cast<float>(with->Height())))
                             : BallPatch{};
    };

    while (Ball::RowNum() < 12) frame();
    EXPECT_EQ(ball->state, Ball::State::Rolling);
    // Every sixth theme, which spans the families; the frames of three of them are saved.
    for (int theme = 1; theme <= color_sets::Count; theme += 6) {
      SCOPED_TRACE(theme);
      MaterialManager::Initialize(theme);
      const bool saved = theme == 1 || theme == 19 || theme == 31;
      const BallPatch patch = shoot("theme" + std::to_string(theme), saved);
      EXPECT_GT(patch.pixels, 800) << "the ball shows";
      EXPECT_LT(patch.width, kBox - 20) << "the change is the ball's alone";
      EXPECT_LT(patch.height, kBox - 20);
      EXPECT_GT(Difference(patch.ball, patch.track), 0.3f) << "the ball stands apart from the track behind it";
    }

    // A jump: the ball at its peak stands above the track.
    MaterialManager::Initialize(1);
    ball->Jump(nullptr, true, false);
    ASSERT_TRUE(ball->IsJumping());
    float peak = 0.0f;
    for (int i = 0; i < 600 && ball->IsJumping(); ++i) {
      frame();
      if (Ball::Position.z < peak - 1e-4f) {
        peak = Ball::Position.z;
      } else if (Ball::Position.z > peak + 0.05f) {
        break;  // just past the top
      }
    }
    EXPECT_LT(peak, -1.0f) << "the jump rises";
    const BallPatch jump = shoot("jump", true);
    EXPECT_GT(jump.pixels, 500) << "the jumping ball shows";
    EXPECT_GT(Difference(jump.ball, jump.track), 0.3f);

    GameManager::Record().ball = nullptr;
    GameManager::Record().board = nullptr;
    GameManager::Record().ballRowNum = 0;
    testing_support::FakeBallRun::Reset();
    ProcessReset::Forget<Ball>();
  }
}

}  // namespace
