// The other base danger kinds in a real window (Xvfb) with the animations running: crushers, hammers,
// pyramids, lasers and Tesla coils stand on a fixture segment of plain ground, are shown through the shipped
// pools (world 2's list carries every danger without a world of its own), bind their rigs and register with
// the animation engine, and animate as a stand-in ball rolls toward them. The frame is written to
// <build>/screens/base_dangers_animating.png for a person to look at.
//
// Checked: every fixture tile borrowed its addition and registered its animation; what the first fixture
// draws stands on its own tile and beside it (nothing hangs in the air, lies across the track or sinks
// under it, and every shadow lies flat), the pyramids' layers stack upright and a fired laser's beam runs
// down its column toward the ball; the growing dangers of the second fixture stand straight up once grown.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <span>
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
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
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

using A = tile_types::AnimType;
using N = PrefabName;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kRows = 60;
constexpr int kFirstFixtureRow = 30;

// A row of the fixture written in the level files' tile codes, left column first.
struct CodedRow {
  int row;
  std::array<int, 5> codes;
};

// One segment of plain ground as the map export writes it, with the coded rows in it.
std::string FixtureLevel(int rows, std::span<const CodedRow> coded = {}) {
  std::string text = "[header]\nwidth=5\n[tilesets]\ntileset=t\n[layer]\ntype=Tile Layer 1\ndata=\n";
  for (int playRow = rows - 1; playRow >= 0; --playRow) {
    std::string line = playRow == 0 ? "1,1,182,1,1," : "1,1,1,1,1,";
    for (const CodedRow& c : coded) {
      if (c.row != playRow) continue;
      line.clear();
      for (int code : c.codes) line += std::to_string(code) + ",";
    }
    text += line + "\n";
  }
  return text + "\n";
}

// A danger of the fixture: its template, its kind and where it stands.
struct Danger {
  N addition;
  A kind;
  int row, column;
  bool shadow, base;
  bool switchable = false;  // its addition has flip-book frames (a laser's second frame is its beam)
};

void MakeDanger(Tile& t, const Danger& d) {
  t.type = Tile::Type::Enemy;
  t.AddToTile(PrefabType::Enemy, d.addition);
  t.animType = d.kind;
  t.HasAdditionShadow = d.shadow;
  t.HasAdditionBase = d.base;
  t.HasAudio = true;
  t.hasLimitedAudioPlay = true;
  t.IsAdditionSwitchable = d.switchable;
}

// The mesh renderers of an addition that a player can see: active, enabled and not parked far away.
std::vector<engine::MeshRenderer*> Drawn(const Tile& t) {
  std::vector<engine::MeshRenderer*> out;
  if (!t.m_AdditionTransform) return out;
  for (engine::MeshRenderer* r : t.m_AdditionTransform->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!r->Enabled()) continue;
    const engine::Bounds b = r->WorldBounds();
    if (std::abs(b.center.x) > 500.0f || std::abs(b.center.y) > 5000.0f) continue;
    out.push_back(r);
  }
  return out;
}

// What of a danger a player would find out of place: a piece whose middle lies more than `across` from the
// tile's middle across the track or more than `along` along it, or that hangs higher than `height`; a
// shadow that does not lie flat. Beams (a turret's laser too) are left to their own check, and pieces
// wholly under the track's surface are hidden by the tile.
std::vector<std::string> OutOfPlace(const Tile& t, float across, float along, float height) {
  std::vector<std::string> faults;
  const float x = static_cast<float>(t.TileIndex()) + 0.5f;
  const float y = static_cast<float>(t.RowIndex()) + 0.5f;
  for (engine::MeshRenderer* r : Drawn(t)) {
    const std::string& name = r->GetGameObject()->Name();
    if (name.find("beam") != std::string::npos || name == "laser") continue;
    const engine::Bounds b = r->WorldBounds();
    const engine::Vector3 lo = b.Min(), hi = b.Max();
    if (lo.z > 0.0f) continue;  // wholly under the track's surface: a part still down, hidden by the tile
    if (std::abs(b.center.x - x) > across) faults.push_back(name + " lies off across the track");
    if (std::abs(b.center.y - y) > along) faults.push_back(name + " lies off along the track");
    if (lo.z < -height) faults.push_back(name + " hangs too high");
    if (name.rfind("shadow", 0) == 0 && hi.z - lo.z > 0.05f) faults.push_back(name + " stands up instead of lying flat");
  }
  return faults;
}

// One stretch of the ball's roll: `frames` frames, of which the last few are drawn (for the effects to
// show), then the frame written to <build>/screens/<shot> and the fixture tiles handed to `check`.
struct Stretch {
  int frames;
  std::string shot;
  std::function<void(const std::vector<Tile*>&)> check;
};

void RunFixture(std::span<const Danger> dangers, std::span<const CodedRow> coded, std::span<const Stretch> stretches) {
  const std::filesystem::path screens = window_game::ScreensFolder();
  {
    hand_laid_track::TrackWindow window("BaseDangers", 2, kWidth, kHeight);
    ASSERT_TRUE(window.Ok()) << "no OpenGL 3.3 context under this display";
    engine::sdl::SdlBackend& backend = window.Backend();
    LevelDesigner::CurrentWorldData().Length = kRows;
    LevelLoader::StoreBucketText(SegmentType::Level, FixtureLevel(kRows, coded));
    LevelLoader::LoadBucketByType(SegmentType::Level, 1);
    LevelLoader::StoreBucketText(SegmentType::End, FixtureLevel(5));
    LevelLoader::LoadBucketByType(SegmentType::End, 1);
    LevelLoader::Reset();

    ASSERT_TRUE(window.LayLook(LevelDesigner::GetStartingThemeNumberFor(2)));
    window.AnimateTiles();

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->farClipPlane = 200.0f;
    camera->backgroundColor = engine::Color(0.16f, 0.18f, 0.26f, 1);
    CameraControl::mainCamGroup = cameraObject->GetTransform();
    TrackRunServices::Install(&RunSideForTrack());

    SmartBoard board;
    GameManager::Record().board = &board;
    board.Reset();  // shows the rows up to 25 ahead of the ball

    std::vector<Tile*> tiles;
    for (const Danger& d : dangers) {
      Tile* t = board.Get(0, d.row, d.column);
      ASSERT_NE(t, nullptr);
      ASSERT_FALSE(t->IsGeoDisplayed) << "the fixture rows lie past the starting rows";
      MakeDanger(*t, d);
      tiles.push_back(t);
    }
    for (int row = 26; row < kRows; ++row) {
      for (int column = 0; column < SmartBoard::Width; ++column) {
        if (Tile* t = board.Get(0, row, column); t && !t->IsGeoDisplayed) t->Display();
      }
    }
    // The coded rows' tiles that carry an addition join the fixture as the level construction made them.
    for (const CodedRow& c : coded) {
      for (int column = 0; column < SmartBoard::Width; ++column) {
        Tile* t = board.Get(0, c.row, column);
        ASSERT_NE(t, nullptr);
        if (t->HasAddition) tiles.push_back(t);
      }
    }
    for (Tile* t : tiles) {
      SCOPED_TRACE(t->ToString());
      EXPECT_NE(t->m_AdditionTransform, nullptr) << "the pools lent its addition";
    }
    int registered = 0;
    for (const auto& row : TileAnimator::animatedRows) registered += row.Length();
    EXPECT_GE(registered, static_cast<int>(tiles.size()));

    // The ball rolls from row 18 toward the dangers at the world's pace; the animations follow it.
    float ballY = 18.0f;
    for (const Stretch& stretch : stretches) {
      for (int frame = 0; frame < stretch.frames; ++frame) {
        ballY += 0.04f;
        GameManager::Record().ballRowNum = static_cast<int>(ballY);
        cameraObject->GetTransform()->SetPosition(engine::Vector3(2.5f, ballY - 4.5f, -4.6f));
        cameraObject->GetTransform()->LookAt(engine::Vector3(2.5f, ballY + 12.0f, 0.0f), engine::Vector3(0, 0, -1));
        TileAnimator::BallPos = engine::Vector3(2.5f, ballY, -0.5f);
        GameManager::Record().ballPosition = TileAnimator::BallPos;
        TileAnimator::UpdateAnimation();
        if (frame + 20 >= stretch.frames) backend.Step();
      }
      engine::ScreenCapture::CaptureToFile((screens / stretch.shot).string());
      backend.Step();
      stretch.check(tiles);
    }
  }
}

TEST(BaseDangersWindow, CrushersHammersPyramidsLasersAndTeslaCoilsAnimate) {
  // Two rows of each kind, a row apart, across the columns.
  const Danger dangers[] = {
      {N::Crusher, A::Crusher, kFirstFixtureRow, 0, true, false},
      {N::Crusher, A::Crusher, kFirstFixtureRow + 1, 4, true, false},
      {N::Pounder, A::BinaryHammer, kFirstFixtureRow + 3, 1, false, true},
      {N::Pounder, A::BinaryHammer, kFirstFixtureRow + 4, 3, false, true},
      {N::PyramidSmall, A::Pyramid, kFirstFixtureRow + 6, 2, true, false},
      {N::PyramidSmall, A::Pyramid, kFirstFixtureRow + 7, 0, true, false},
      {N::Laser, A::Laser, kFirstFixtureRow + 9, 4, false, true, true},
      {N::Laser, A::Laser, kFirstFixtureRow + 10, 1, false, true, true},
      {N::TeslaTower, A::Tesla, kFirstFixtureRow + 12, 3, false, true},
      {N::TeslaTower, A::Tesla, kFirstFixtureRow + 13, 0, false, true},
  };
  // The ball rolls to row 24: everything stands where it belongs.
  const auto inPlace = [](const std::vector<Tile*>& tiles) {
    for (const Tile* t : tiles) {
      SCOPED_TRACE(t->ToString());
      // A hammer's mallet lands up to two cells beside it; a crusher's ram rises two units over its tile.
      const bool hammer = t->animType == A::BinaryHammer;
      for (const std::string& fault : OutOfPlace(*t, hammer ? 2.2f : 0.6f, 0.6f, t->animType == A::Crusher ? 5.5f : 3.0f)) {
        ADD_FAILURE() << fault;
      }
      if (t->animType != A::Crusher || !t->AnimTransform) continue;
      // The ram's head (its bulkiest piece) comes down onto the tile: its underside lies no higher than
      // the ram is raised.
      const float raised = t->m_AdditionTransform->Position().z - t->AnimTransform->Position().z;
      float bulk = 0.0f, underside = 0.0f;
      for (engine::MeshRenderer* r : t->AnimTransform->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Vector3 size = r->WorldBounds().Size();
        if (size.x * size.y * size.z <= bulk) continue;
        bulk = size.x * size.y * size.z;
        underside = r->WorldBounds().Max().z;
      }
      EXPECT_GE(underside, -raised - 0.05f) << "the ram, raised " << raised << ", has its head's underside at " << underside;
    }
  };
  // Then on to row 36: the pyramids have leapt and landed, the lasers have fired.
  const auto landedAndFired = [](const std::vector<Tile*>& tiles) {
    for (const Tile* t : tiles) {
      SCOPED_TRACE(t->ToString());
      const float x = static_cast<float>(t->TileIndex()) + 0.5f;
      if (t->animType == A::Pyramid) {
        // Each layer stands over the one below it, on the tile's upright line.
        ASSERT_GE(t->AnimPartTransforms.size(), 3u);
        float below = t->AnimPartTransforms[0]->Position().z;
        for (size_t i = 1; i < t->AnimPartTransforms.size(); ++i) {
          const engine::Vector3 p = t->AnimPartTransforms[i]->Position();
          EXPECT_NEAR(p.x, x, 0.02f);
          EXPECT_NEAR(p.y, t->RowIndex() + 0.5f, 0.02f);
          EXPECT_LT(p.z, below - 0.1f) << "layer " << i << " stands over the one below";
          below = p.z;
        }
      }
      if (t->animType == A::Laser) {
        // The ball came within 5 rows: the laser fired, and its beam runs down its own column toward the
        // ball, not across the track.
        bool beam = false;
        for (engine::MeshRenderer* r : Drawn(*t)) {
          if (r->GetGameObject()->Name().find("beam") == std::string::npos) continue;
          const engine::Bounds b = r->WorldBounds();
          beam = true;
          EXPECT_NEAR(b.center.x, x, 0.1f);
          EXPECT_LT(b.extents.x, 0.1f);
          EXPECT_LT(b.Min().y, t->RowIndex() - 10.0f) << "the beam reaches back toward the ball";
        }
        EXPECT_TRUE(beam) << "a fired laser shows its beam";
      }
    }
  };
  const Stretch stretches[] = {{150, "base_dangers_animating.png", inPlace},
                               {300, "base_dangers_fired.png", landedAndFired}};
  RunFixture(dangers, {}, stretches);
}

// The dangers that grow out of the track stand straight up once grown: every part their routines raise
// keeps to the vertical line through the addition's origin, and the top part stands above the ground.
// Beside them a rising and a falling gate and two snakes, for a person to tell apart.
TEST(BaseDangersWindow, GrowingDangersRiseStraightUpBesideGatesAndSnakes) {
  const Danger dangers[] = {
      {N::Riser, A::Riser, 26, 0, false, false},
      {N::TreePalm, A::PalmTree, 26, 4, true, true},
      {N::TreeTall, A::Tree, 27, 3, true, true},
      {N::TreeSmall2, A::Tree, 27, 1, true, true},
      {N::Tower, A::Tower, 28, 4, false, true},
      {N::Building, A::Building, 29, 0, false, true},
      {N::Shinto, A::ShintoRise, 31, 1, false, true},
      {N::Shinto, A::ShintoFall, 31, 3, false, true},
      {N::EnemyRetroSnaker01, A::EnemyRetroSnaker01, 33, 0, false, false},
      {N::EnemySnakerCoiled01, A::EnemySnakerCoiled01, 33, 4, false, false},
  };
  const auto upright = [](const std::vector<Tile*>& tiles) {
    int grown = 0;
    for (const Tile* t : tiles) {
      const bool grows = t->animType == A::Riser || t->animType == A::Tree || t->animType == A::Tower ||
                         t->animType == A::Building || t->animType == A::PalmTree;
      if (!grows || !t->m_AdditionTransform) continue;
      SCOPED_TRACE(t->ToString());
      ASSERT_FALSE(t->AnimPartTransforms.empty());
      const engine::Vector3 origin = t->m_AdditionTransform->Position();
      float top = 0.0f;
      for (engine::Transform* part : t->AnimPartTransforms) {
        const engine::Vector3 d = part->Position() - origin;
        EXPECT_LT(std::hypot(d.x, d.y), 0.03f) << part->Name() << " left the upright line";
        top = std::min(top, d.z);
      }
      EXPECT_LT(top, -0.3f) << "grown above the ground (negative z is up)";
      ++grown;
    }
    EXPECT_EQ(grown, 6);
  };
  const Stretch stretches[] = {{150, "growing_dangers_animating.png", upright}};
  RunFixture(dangers, {}, stretches);
}

// The scenery dangers and the rest of the base kinds, built by the level construction from their tile
// codes: pillars (one, a pillar laser and a safe one with its gap), a floater on the ground and one in the
// air, a spotlight, a radio tower, a switcher, two turrets, a mini slasher, a gem, a jump and a crown. The
// pillars climb out of the track as the ball comes and sink back once it has passed, and the pillar
// laser lays its heat down its column.
TEST(BaseDangersWindow, PillarsRiseAndSinkAndThePillarLaserHeatsItsColumnBesideTheOtherKinds) {
  constexpr int kPillarRow = 30;
  const CodedRow coded[] = {
      {kPillarRow, {141, 1, 149, 1, 146}},  // pillar of one block, pillar laser (three), safe pillar (two)
      {kPillarRow + 3, {1, 45, 1, 47, 1}},  // floaters: on the ground, in the air
      {kPillarRow + 6, {161, 1, 49, 1, 89}},  // spotlight, radio tower, switcher
      {kPillarRow + 9, {122, 1, 121, 1, 101}},  // turrets facing left and down, a mini slasher
      {kPillarRow + 12, {1, 81, 2, 261, 1}},  // gem, jump, crown
  };
  // How far each kind may reach from its tile across the track, along it and how high.
  struct Reach {
    float across, along, height;
  };
  const auto reach = [](const Tile& t) -> Reach {
    switch (t.animType) {
      case A::Pillar: return {0.6f, 0.6f, 5.0f};
      case A::Spotlight: return {1.3f, 1.4f, 3.0f};  // its light falls on the track ahead of it
      case A::BinarySlasherMini: return {1.3f, 1.3f, 3.0f};
      case A::Switcher:
      case A::Turret: return {1.1f, 0.6f, 3.0f};
      default: return {0.6f, 0.6f, 3.0f};
    }
  };
  const auto pillarTop = [](const Tile& t) { return t.AnimTransform ? t.AnimTransform->Position().z : 1.0f; };
  // The ball rolls to row 24: everything stands on its tile, the pillars six rows ahead are climbing to
  // their heights (one block, three, two).
  const auto rising = [&](const std::vector<Tile*>& tiles) {
    int pillars = 0;
    for (const Tile* t : tiles) {
      SCOPED_TRACE(t->ToString());
      const Reach r = reach(*t);
      for (const std::string& fault : OutOfPlace(*t, r.across, r.along, r.height)) ADD_FAILURE() << fault;
      if (t->animType != A::Pillar || !t->animValue) continue;
      ++pillars;
      EXPECT_LT(pillarTop(*t), -0.5f * *t->animValue) << "the column climbs toward its height";
      EXPECT_GT(pillarTop(*t), -*t->animValue - 0.05f) << "and no higher";
    }
    EXPECT_EQ(pillars, 3);
  };
  // On to row 36: the pillars have sunk back into the track, and the pillar laser's heat lies on its own
  // cell and the seven before it in its column.
  const auto passed = [&](const std::vector<Tile*>& tiles) {
    for (const Tile* t : tiles) {
      if (t->animType != A::Pillar) continue;
      SCOPED_TRACE(t->ToString());
      EXPECT_NEAR(pillarTop(*t), 0.0f, 0.01f) << "the column is back down";
    }
    SmartBoard& board = *RunView::Board();
    for (int row = kPillarRow - 9; row <= kPillarRow; ++row) {
      const Tile* cell = board.Get(0, row, 2);
      ASSERT_NE(cell, nullptr);
      const bool heated = cell->IsDangerous && cell->dangerType == Tile::DangerType::Heat;
      EXPECT_EQ(heated, row > kPillarRow - 8) << "row " << row;
    }
  };
  const Stretch stretches[] = {{150, "scenery_dangers_rising.png", rising},
                               {300, "scenery_dangers_passed.png", passed}};
  RunFixture({}, coded, stretches);
}

}  // namespace
