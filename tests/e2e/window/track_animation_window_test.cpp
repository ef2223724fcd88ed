// World 1's track animating in a real window (Xvfb): the board is built for world 1, the rows ahead of a
// stand-in ball are shown through the shipped pools (each tile binding its animation rig and registering
// with the animation engine), and every frame the ball's position goes to TileAnimator::BallPos and the
// animations are updated, so the risers and trees rise and the gems turn as the ball comes. Frames are
// written to <build>/screens/track_animation_*.png for a person to look at.
//
// Checked: tiles registered for animation, risers raised straight up in front of the ball, gems turned.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "run/camera_control.h"
#include "run/game_manager.h"
#include "run/track_run_services.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/track_run_services.h"
#include "support/hand_laid_track.h"
#include "support/process_reset.h"
#include "support/window_game.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kAhead = 25;

using A = tile_types::AnimType;

void Capture(engine::sdl::SdlBackend& backend, const std::filesystem::path& file) {
  engine::ScreenCapture::CaptureToFile(file.string());
  backend.Step();
}

// Shows the board's rows from `from` to `to`, adding segments as needed, as the run does ahead of the ball.
void ShowRows(SmartBoard& board, int from, int to) {
  for (int row = from; row <= to; ++row) {
    if (board.RowIsNotWithinWorld(row)) return;
    if (board.IsRowInvalid(row)) board.AddSegment();
    if (board.IsRowInvalid(row)) return;
    for (int column = 0; column < SmartBoard::Width; ++column) {
      if (Tile* tile = board.Get(row, column); tile && !tile->IsGeoDisplayed) tile->Display();
    }
  }
}

struct Seen {
  int registered = 0, risen = 0, turned = 0, risenRisers = 0, risenTrees = 0;
  // Raised parts whose pivot left the addition's upright axis (a part moved along or across the track).
  std::vector<std::string> sideways;
};

// A risen part of a riser or tree hangs straight above the addition's origin: the routines raise every
// part along its own y, which the templates turn upright.
void CheckUpright(const Tile& t, Seen& seen) {
  if (!t.m_AdditionTransform) return;
  const engine::Vector3 origin = t.m_AdditionTransform->Position();
  for (engine::Transform* part : t.AnimPartTransforms) {
    const engine::Vector3 d = part->Position() - origin;
    const float off = std::sqrt(d.x * d.x + d.y * d.y);
    if (off > 0.02f) seen.sideways.push_back(t.ToString() + " " + part->Name());
  }
}

// What the animation engine has done to the board's tiles so far.
Seen Look(SmartBoard& board, int from, int to) {
  Seen seen;
  for (const auto& row : TileAnimator::animatedRows) seen.registered += row.Length();
  for (int r = from; r <= to; ++r) {
    if (board.IsRowInvalid(r)) break;
    for (int c = 0; c < SmartBoard::Width; ++c) {
      Tile* t = board.Get(r, c);
      if (!t) continue;
      if ((t->animType == A::Riser || t->animType == A::Tree) && !t->AnimPartTransforms.empty() &&
          t->AnimPartTransforms.back()->LocalPosition().y > 0.05f) {
        ++seen.risen;
        ++(t->animType == A::Riser ? seen.risenRisers : seen.risenTrees);
        if (t->animType == A::Riser) CheckUpright(*t, seen);
        // The top of a risen part stands above the ground (negative z is up).
        if (t->AnimPartTransforms.back()->Position().z > -0.05f) seen.sideways.push_back(t->ToString() + " not above the ground");
      }
      if (t->animType == A::Pickup && t->PickupTransform &&
          std::abs(t->PickupTransform->LocalEulerAngles().y) > 0.5f) {
        ++seen.turned;
      }
    }
  }
  return seen;
}

TEST(TrackAnimationWindow, WorldOnesRisersTreesAndGemsAnimateAsTheBallComes) {
  const std::filesystem::path screens = window_game::ScreensFolder();
  {
    hand_laid_track::TrackWindow window("TrackAnimation", 1, kWidth, kHeight);
    ASSERT_TRUE(window.Ok()) << "no OpenGL 3.3 context under this display";
    engine::sdl::SdlBackend& backend = window.Backend();
    LevelLoader::ReadLevelBuckets(false, 0);
    LevelLoader::LoadLevelBuckets(false, 0);
    LevelLoader::Reset();
    ASSERT_TRUE(LevelLoader::CanBuildWorld());

    ASSERT_TRUE(window.LayLook(1));
    window.AnimateTiles();

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->farClipPlane = 200.0f;
    camera->backgroundColor = engine::Color(0.16f, 0.18f, 0.26f, 1);
    CameraControl::mainCamGroup = cameraObject->GetTransform();
    TrackRunServices::Install(&RunSideForTrack());
    engine::Transform* ball = BufferManager::GetGeo(PrefabID(PrefabType::General, PrefabName::Ball));
    ASSERT_NE(ball, nullptr);
    ball->SetParent(nullptr, true);

    SmartBoard board;
    GameManager::Record().board = &board;
    board.Reset();
    float ballY = 0.5f;
    int row = 0;
    ShowRows(board, 0, kAhead);
    auto place = [&] {
      ball->SetPosition(engine::Vector3(2.5f, ballY, -0.6f));
      cameraObject->GetTransform()->SetPosition(engine::Vector3(2.5f, ballY - 5.5f, -4.2f));
      cameraObject->GetTransform()->LookAt(engine::Vector3(2.5f, ballY + 6.5f, 0.0f), engine::Vector3(0, 0, -1));
    };
    // One frame: the ball moves, the rows it reaches are shown 25 ahead, the animations follow it.
    auto frame = [&] {
      ballY += LevelDesigner::GetVelocity(row) * kStep;
      while (static_cast<int>(ballY) > row) {
        ++row;
        GameManager::Record().ballRowNum = row;
        ShowRows(board, row + kAhead, row + kAhead);
      }
      place();
      TileAnimator::BallPos = engine::Vector3(2.5f, ballY, -0.5f);
      GameManager::Record().ballPosition = TileAnimator::BallPos;
      TileAnimator::UpdateAnimation();
    };
    // The start, then the first stretch with risen risers, then the first with a grown tree if the board
    // has one; the frames between are stepped without drawing.
    Seen total;
    std::vector<std::string> sideways;
    bool risers = false, trees = false;
    for (int i = 0; i < 60 * 120 && !(risers && trees); ++i) {
      frame();
      if (i < 90) {
        backend.Step();
        if (i == 89) Capture(backend, screens / "track_animation_world1_0.png");
        continue;
      }
      const Seen seen = Look(board, row, row + 12);
      total.registered = std::max(total.registered, seen.registered);
      total.turned += seen.turned;
      sideways.insert(sideways.end(), seen.sideways.begin(), seen.sideways.end());
      if ((!risers && seen.risenRisers >= 2) || (!trees && seen.risenTrees >= 1)) {
        const bool forRisers = !risers && seen.risenRisers >= 2;
        (forRisers ? risers : trees) = true;
        total.risen += seen.risen;
        backend.Step();
        Capture(backend, screens / (std::string("track_animation_world1_") + (forRisers ? "1" : "2") + ".png"));
      }
    }
    EXPECT_GT(total.registered, 0) << "the shown tiles registered their animations";
    EXPECT_GT(total.turned, 0) << "gems turned in front of the ball";
    EXPECT_TRUE(risers) << "risers rose in front of the ball";
    EXPECT_TRUE(sideways.empty()) << sideways.size() << " risen parts off the upright axis, first: " << sideways.front();
  }
}

}  // namespace
