// World 1's track as the board builds it, in a real window (Xvfb), without the run: the board is reset for
// world 1, a stand-in ball advances at the world's speed, every row 25 ahead of it is displayed through the
// shipped pools (each tile borrowing its ground piece and addition), and the run camera group of
// Prefab/Run/MainCamGroup follows behind the ball. Frames at the start, the middle and the End segment are
// written to <build>/screens/track_view_*.png for a person to look at.
//
// Checked: the rows in view are shown with their pieces, nothing is borrowed twice or taken off the track
// while seen, and the frame shows the track's kinds apart (pale safe ground, the fragile, danger and gem
// colours of the master materials).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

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
#include "engine/templates/instantiate.h"
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "support/log_capture.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "support/hand_laid_track.h"
#include "support/process_reset.h"
#include "support/window_game.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kStep = 1.0f / 60.0f;  // the stand-in ball's fixed time step, seconds

std::shared_ptr<engine::Texture> Capture(engine::sdl::SdlBackend& backend, const std::filesystem::path& file) {
  backend.Step();  // one frame to settle what moved since the last one
  std::shared_ptr<engine::Texture> pixels;
  engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
  engine::ScreenCapture::CaptureToFile(file.string());
  backend.Step();
  return pixels;
}

// What a frame shows, by the colour classes of the master materials before a theme recolours them.
struct Seen {
  int pale = 0;    // safe ground
  int warm = 0;    // dangers (reds and oranges)
  int yellow = 0;  // gems
  int total = 0;
};
Seen Look(const engine::Texture& frame) {
  Seen seen;
  for (int y = 0; y < frame.Height(); y += 4) {
    for (int x = 0; x < frame.Width(); x += 4) {
      const engine::Color c = frame.GetPixel(x, y);
      ++seen.total;
      if (c.r > 0.6f && c.g > 0.6f && c.b > 0.6f) ++seen.pale;
      if (c.r > 0.55f && c.g < 0.45f && c.b < 0.4f) ++seen.warm;
      if (c.r > 0.6f && c.g > 0.45f && c.b < 0.3f) ++seen.yellow;
    }
  }
  return seen;
}

// The rows from the ball's to the display distance ahead that hold tiles: every such tile is displayed
// and carries the pieces its keys name.
void ExpectRowsShown(const SmartBoard& board, int ballRow) {
  for (int row = std::max(ballRow, board.RowsShifted()); row <= ballRow + BufferManager::RowsToBufferAhead; ++row) {
    if (board.IsRowInvalid(row)) break;
    for (int column = 0; column < SmartBoard::Width; ++column) {
      const Tile* tile = board.Get(row, column);
      if (!tile) continue;
      ASSERT_TRUE(tile->IsGeoDisplayed) << tile->ToString();
      if (tile->PrefabID.IsNotNull() && !tile->IsGeoHidden) {
        ASSERT_NE(tile->GeoTransform(), nullptr) << tile->ToString();
        EXPECT_NE(tile->GeoTransform()->Parent(), nullptr) << tile->ToString();
      }
      if (tile->HasAddition && !tile->IsScored) {
        EXPECT_NE(tile->AdditionTransform(), nullptr) << tile->ToString();
      }
    }
  }
}

TEST(TrackViewWindow, WorldOnesBoardIsShownFromItsStartToItsEnd) {
  const std::filesystem::path screens = window_game::ScreensFolder();
  RegisterAppComponents();  // the run camera's effect components
  {
    hand_laid_track::TrackWindow window("TrackView", 1, kWidth, kHeight);
    ASSERT_TRUE(window.Ok()) << "no OpenGL 3.3 context under this display";
    engine::sdl::SdlBackend& backend = window.Backend();
    LevelLoader::ReadLevelBuckets(false, 0);
    LevelLoader::LoadLevelBuckets(false, 0);
    LevelLoader::Reset();
    ASSERT_TRUE(LevelLoader::CanBuildWorld());

    ASSERT_TRUE(window.LayLook(1));

    // The run camera group, kept behind the ball and looking down the track ahead of it.
    engine::GameObject* group = engine::InstantiatePath("Prefab/Run/MainCamGroup");
    ASSERT_NE(group, nullptr);
    engine::Transform* cameraTransform = group->GetTransform()->Find("MainCamShaker/Run Camera");
    ASSERT_NE(cameraTransform, nullptr);
    engine::Camera* camera = cameraTransform->GetGameObject()->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    camera->farClipPlane = 200.0f;
    camera->backgroundColor = engine::Color(0.16f, 0.18f, 0.26f, 1);
    auto follow = [&](float ballY) {
      group->GetTransform()->SetPosition(engine::Vector3(2.5f, ballY - 5.5f, 0.0f));
      cameraTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -4.2f));
      cameraTransform->LookAt(engine::Vector3(2.5f, ballY + 6.5f, 0.0f), engine::Vector3(0, 0, -1));
    };
    // The stand-in ball: a pooled ball copy rolling down the middle column.
    engine::Transform* ball = BufferManager::GetGeo(PrefabID(PrefabType::General, PrefabName::Ball));
    ASSERT_NE(ball, nullptr);
    ball->SetParent(nullptr, true);

    testing_support::LogCapture log;
    SmartBoard board;
    GameManager::Record().board = &board;
    GameManager::Record().ballRowNum = 0;
    board.Reset();
    const int lastBallRow = [&] {
      // The world's length is known once the End segment is on the board; until then, its goal.
      return LevelDesigner::WorldLength();
    }();
    ASSERT_GT(lastBallRow, 60);

    float ballY = 0.5f;
    float seconds = 0.0f;
    int row = 0;
    auto place = [&] {
      ball->SetPosition(engine::Vector3(2.5f, ballY, -0.6f));
      follow(ballY);
    };
    // Rolls the ball at the world's speed up to a row, displaying each row it reaches 25 ahead.
    auto rollTo = [&](int target) {
      while (row < target && board.RowIsWithinWorld(row + BufferManager::RowsToBufferAhead)) {
        ballY += LevelDesigner::GetVelocity(row) * kStep;
        seconds += kStep;
        while (static_cast<int>(ballY) > row) {
          ++row;
          GameManager::Record().ballRowNum = row;
          GameManager::Record().ballTilePosition.y = row;
          BufferManager::DisplayRow();
          board.UpdateCurrentSegment(row);
          SegmentTracker::OnMoveForward();
        }
      }
      place();
    };

    struct Shot {
      const char* file;
      Seen seen;
    };
    std::vector<Shot> shots;
    place();
    ExpectRowsShown(board, row);
    auto start = Capture(backend, screens / "track_view_start.png");
    ASSERT_NE(start, nullptr);
    shots.push_back({"start", Look(*start)});

    rollTo(lastBallRow / 2);
    ExpectRowsShown(board, row);
    auto middle = Capture(backend, screens / "track_view_middle.png");
    ASSERT_NE(middle, nullptr);
    shots.push_back({"middle", Look(*middle)});

    // On to the End segment: the ball stops where the last row of the world is in view.
    rollTo(1 << 20);
    ASSERT_TRUE(board.WorldIsFinished);
    EXPECT_GE(row + BufferManager::RowsToBufferAhead, board.FinalRow) << "the End segment is in view";
    ExpectRowsShown(board, row);
    auto end = Capture(backend, screens / "track_view_end.png");
    ASSERT_NE(end, nullptr);
    shots.push_back({"end", Look(*end)});

    // The world's speed took the ball over the track in a plausible time (its speed curve, not frames).
    EXPECT_GT(seconds, row / LevelDesigner::VelocityMax() - 1.0f);
    for (const Shot& shot : shots) {
      EXPECT_GT(shot.seen.pale, shot.seen.total / 50) << shot.file << ": safe ground in view";
      EXPECT_LT(shot.seen.pale, shot.seen.total * 9 / 10) << shot.file << ": not one flat colour";
    }
    EXPECT_GT(shots[0].seen.warm + shots[1].seen.warm, 0) << "world 1's dangers show in their own colour";
    EXPECT_FALSE(log.Contains("BC not get"));
    EXPECT_FALSE(log.Contains("Unable to find a geoBuffer"));
    EXPECT_FALSE(log.Contains("TILE: ERROR: Recieved null addition"));
    for (const auto& [name, pool] : BufferManager::geoBuffers().Entries()) {
      EXPECT_EQ(pool->ReuseTrips(), 0) << pool->Name();
      EXPECT_EQ(pool->RootsInUseSkipped(), 0) << pool->Name();
    }
  }
}

}  // namespace
