// A fixture segment of later-world enemies drawn in a real window (Xvfb) with the animations running, shown
// the way a run shows them: the segment is built on a board for world 14, its rows are displayed ahead of a
// stand-in ball through the shipped pools (each tile borrowing its template and binding its animation rig
// through the animation engine's own dispatch), the run camera group of Prefab/Run/MainCamGroup follows the
// ball, and every frame the animations are updated from the ball's position. On it stand clip-trigger figures
// (snakes, a skeleton, a hammer, a ghost, a tombstone), a rising and a falling gate, a pair of horizontal
// lasers and a bat swarm. The frames as the figures come into view, mid-clip and close by are written to
// <build>/screens/anim_enemies_*.png for a person to look at.
//
// Checked: every figure bound its rig and registered, clips are caught mid-way, the snakes lie along the
// track, and the two gates rise and fall in their order as the ball comes, never moving back.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/device/device_quality_checker.h"
#include "ball/crown_random.h"
#include "data/table_source.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/animation.h"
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
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "run/camera_control.h"
#include "run/game_manager.h"
#include "run/track_run_services.h"
#include "support/log_capture.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_val.h"
#include "track/track_run_services.h"
#include "support/hand_laid_track.h"
#include "support/process_reset.h"
#include "support/window_game.h"

namespace {

using A = tile_types::AnimType;
using V = TileVal;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kWorld = 14;
constexpr int kRows = 40;

// The enemies of the fixture segment, by row from the start and column.
struct Figure {
  V code;
  int row, column;
};
constexpr Figure kFigures[] = {
    {V::EnemyRedLaserH, 12, 1},      {V::EnemyGreenLaserH, 12, 3}, {V::EnemyShinto, 14, 2},
    {V::EnemyShintoUnsafe, 17, 2},   {V::EnemyBatSwarm, 19, 2},    {V::EnemyTombstone, 20, 3},
    {V::EnemyGhostL, 22, 1},         {V::LV10FallHammerL, 24, 4},  {V::EnemyRetroSnaker01, 25, 0},
    {V::EnemySkeleton1, 25, 3},      {V::EnemySnakerCoiled01, 30, 2},
};

// The segment as the map export writes it: the last row first, the start tile in the first row.
std::string FixtureLevel() {
  std::vector<std::vector<int>> rows(kRows, std::vector<int>(5, static_cast<int>(V::Ground)));
  rows[0][2] = static_cast<int>(V::StartGround);
  for (const Figure& f : kFigures) rows[f.row][f.column] = static_cast<int>(f.code);
  std::string text = "[header]\nwidth=5\n[tilesets]\ntileset=t\n[layer]\ntype=Tile Layer 1\ndata=\n";
  for (int r = kRows - 1; r >= 0; --r) {
    for (int code : rows[r]) text += std::to_string(code) + ",";
    text += "\n";
  }
  return text + "\n";
}

void Capture(engine::sdl::SdlBackend& backend, const std::filesystem::path& file) {
  engine::ScreenCapture::CaptureToFile(file.string());
  backend.Step();
}

// Shows the board's rows from `from` to `to` that exist, as the run does ahead of the ball.
void ShowRows(SmartBoard& board, int from, int to) {
  for (int row = from; row <= to; ++row) {
    if (board.IsRowInvalid(row)) return;
    for (int column = 0; column < SmartBoard::Width; ++column) {
      if (Tile* tile = board.Get(row, column); tile && !tile->IsGeoDisplayed) tile->Display();
    }
  }
}

// Clips of the figures playing and neither at their start nor their end.
int MidClip(SmartBoard& board) {
  int n = 0;
  for (const Figure& f : kFigures) {
    Tile* t = board.Get(f.row, f.column);
    engine::Animation* clips = t ? t->newAnimTrasFromAnimation : nullptr;
    if (!clips) continue;
    for (engine::AnimationState* state : clips->States()) {
      if (state->IsPlaying() && state->NormalizedTime() > 0.0f && state->NormalizedTime() < 1.0f) ++n;
    }
  }
  return n;
}

TEST(AnimEnemiesWindow, LaterWorldEnemiesAreBoundAndAnimatedAsInARun) {
  const std::filesystem::path screens = window_game::ScreensFolder();
  {
    hand_laid_track::TrackWindow window("AnimEnemies", kWorld, kWidth, kHeight);
    ASSERT_TRUE(window.Ok()) << "no OpenGL 3.3 context under this display";
    engine::sdl::SdlBackend& backend = window.Backend();
    LevelDesigner::CurrentWorldData().Length = 1000;
    LevelLoader::StoreBucketText(SegmentType::Level, FixtureLevel());
    LevelLoader::LoadBucketByType(SegmentType::Level, kWorld);
    LevelLoader::Reset();

    ASSERT_TRUE(window.LayLook(kWorld));
    window.AnimateTiles();

    // The run camera group, kept behind the ball and looking down the track ahead of it; the lasers aim at
    // it through the run's entries.
    engine::GameObject* group = engine::InstantiatePath("Prefab/Run/MainCamGroup");
    ASSERT_NE(group, nullptr);
    engine::Transform* cameraTransform = group->GetTransform()->Find("MainCamShaker/Run Camera");
    ASSERT_NE(cameraTransform, nullptr);
    engine::Camera* camera = cameraTransform->GetGameObject()->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    camera->farClipPlane = 200.0f;
    camera->backgroundColor = engine::Color(0.16f, 0.18f, 0.26f, 1);
    CameraControl::mainCamGroup = group->GetTransform();
    TrackRunServices::Install(&RunSideForTrack());
    engine::Transform* ball = BufferManager::GetGeo(PrefabID(PrefabType::General, PrefabName::Ball));
    ASSERT_NE(ball, nullptr);
    ball->SetParent(nullptr, true);

    testing_support::LogCapture log;
    SmartBoard board;
    GameManager::Record().board = &board;
    board.Reset();
    board.AddSegment(SegmentType::Level);
    float ballY = 0.5f;
    int row = 0;
    ShowRows(board, 0, BufferManager::RowsToBufferAhead);
    auto place = [&] {
      ball->SetPosition(engine::Vector3(2.5f, ballY, -0.6f));
      group->GetTransform()->SetPosition(engine::Vector3(2.5f, ballY - 5.5f, 0.0f));
      cameraTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -4.2f));
      cameraTransform->LookAt(engine::Vector3(2.5f, ballY + 6.5f, 0.0f), engine::Vector3(0, 0, -1));
    };
    // One frame: the ball moves at the world's speed, the rows it reaches are shown 25 ahead, the
    // animations follow it, the window draws.
    auto frame = [&] {
      ballY += LevelDesigner::GetVelocity(row) * kStep;
      while (static_cast<int>(ballY) > row) {
        ++row;
        GameManager::Record().ballRowNum = row;
        ShowRows(board, row + BufferManager::RowsToBufferAhead, row + BufferManager::RowsToBufferAhead);
      }
      place();
      TileAnimator::BallPos = engine::Vector3(2.5f, ballY, -0.5f);
      GameManager::Record().ballPosition = TileAnimator::BallPos;
      TileAnimator::UpdateAnimation();
      backend.Step();
    };

    // The figures come into view (all their rows shown), then the frame with the most clips caught mid-way
    // before the ball reaches the first of them.
    while (row + BufferManager::RowsToBufferAhead < kFigures[std::size(kFigures) - 1].row) frame();
    Capture(backend, screens / "anim_enemies_approach.png");
    // Every figure took its template and registered with the animation engine.
    for (const Figure& f : kFigures) {
      Tile* t = board.Get(f.row, f.column);
      ASSERT_NE(t, nullptr) << f.row << "," << f.column;
      EXPECT_TRUE(t->IsGeoDisplayed) << t->ToString();
      EXPECT_NE(t->AdditionTransform(), nullptr) << t->ToString() << " has its figure";
      EXPECT_NE(t->animType, A::Null) << t->ToString();
    }
    int registered = 0;
    for (const auto& r : TileAnimator::animatedRows) registered += r.Length();
    EXPECT_GE(registered, static_cast<int>(std::size(kFigures))) << "the figures registered their animations";

    // The ball rolls on through the figures. The frame with the most clips caught mid-way is kept, and the
    // two gates are followed: the rising one comes up out of the ground, its posts first and then its beam,
    // and the falling one goes down, its beam first and then its posts, never moving back.
    Tile* rising = board.Get(14, 2);
    Tile* falling = board.Get(17, 2);
    for (Tile* gate : {rising, falling}) {
      ASSERT_NE(gate->AnimTransform, nullptr) << gate->ToString();
      ASSERT_NE(gate->AltAnimTransform, nullptr) << gate->ToString();
    }
    EXPECT_EQ(rising->animType, A::ShintoRise);
    EXPECT_EQ(falling->animType, A::ShintoFall);
    struct GatePose {
      float posts, beam;  // the posts' depth below the ground (local z) and the beam's height (local y)
    };
    auto pose = [](Tile* gate) {
      return GatePose{gate->AnimTransform->LocalPosition().z, gate->AltAnimTransform->LocalPosition().y};
    };
    GatePose risingWas = pose(rising);
    GatePose fallingWas = pose(falling);
    int bestMidClip = -1;
    float bestY = 0.0f;
    constexpr float kLastBallY = 23.0f;
    constexpr float kNearBallY = 19.0f;  // the last figures six rows ahead
    bool nearShot = false;
    for (int i = 0; i < 60 * 20 && ballY < kLastBallY; ++i) {
      frame();
      const GatePose r = pose(rising);
      const GatePose f = pose(falling);
      EXPECT_LE(r.posts, risingWas.posts + 1e-4f) << "the rising gate's posts come up, at ball y " << ballY;
      EXPECT_GE(r.beam, risingWas.beam - 1e-4f) << "the rising gate's beam comes up, at ball y " << ballY;
      EXPECT_GE(f.posts, fallingWas.posts - 1e-4f) << "the falling gate's posts go down, at ball y " << ballY;
      EXPECT_LE(f.beam, fallingWas.beam + 1e-4f) << "the falling gate's beam goes down, at ball y " << ballY;
      risingWas = r;
      fallingWas = f;
      if (!nearShot && ballY >= kNearBallY) {
        nearShot = true;
        Capture(backend, screens / "anim_enemies_near.png");
      }
      const int mid = MidClip(board);
      if (mid > bestMidClip) {
        bestMidClip = mid;
        bestY = ballY;
        Capture(backend, screens / "anim_enemies_midclip.png");
      }
    }
    EXPECT_GE(bestMidClip, 3) << "clips caught mid-way, best at ball y " << bestY;
    EXPECT_NEAR(risingWas.posts, 0.0f, 1e-4f) << "the rising gate stands once the ball is near";
    EXPECT_NEAR(risingWas.beam, 0.0f, 1e-4f);
    EXPECT_NEAR(fallingWas.posts, 0.6f, 1e-4f) << "the falling gate lies sunk once the ball is near";
    EXPECT_NEAR(fallingWas.beam, -1.0f, 1e-4f);

    // The snakes lie along the track: their height (local y) points up, off the track (negative z), and
    // their body (local z) runs along it.
    for (const Figure& f : kFigures) {
      if (f.code != V::EnemyRetroSnaker01 && f.code != V::EnemySnakerCoiled01) continue;
      Tile* t = board.Get(f.row, f.column);
      engine::Transform* root = t->AdditionTransform();
      ASSERT_NE(root, nullptr) << t->ToString();
      const engine::Vector3 up = root->TransformPoint(engine::Vector3(0, 1, 0)) - root->Position();
      const engine::Vector3 body = root->TransformPoint(engine::Vector3(0, 0, 1)) - root->Position();
      EXPECT_LT(up.z, -0.99f) << t->ToString() << ": stands upright";
      EXPECT_GT(std::fabs(body.y), 0.99f) << t->ToString() << ": lies along the track";
    }
    EXPECT_FALSE(log.Contains("BC not get"));
    EXPECT_FALSE(log.Contains("Unable to find a geoBuffer"));
  }
}

}  // namespace
