// The animation registry: registering and removing one tile, and one frame of 25 rows of five posed tiles.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "anim/tile_animator.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "run/game_manager.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile.h"

namespace {

using A = tile_types::AnimType;

// One segment of plain ground, `rows` rows long, as the map export writes it.
std::string GroundLevel(int rows) {
  std::string text = "[header]\nwidth=5\n[tilesets]\ntileset=t\n[layer]\ntype=Tile Layer 1\ndata=\n";
  for (int playRow = rows - 1; playRow >= 0; --playRow) text += playRow == 0 ? "1,1,182,1,1,\n" : "1,1,1,1,1,\n";
  return text + "\n";
}

struct Board {
  Board() {
    engine::Scene::SetActive(&scene);
    GameManager::m_WorldNum = 1;
    LevelDesigner::InitWorldRhythms();
    LevelDesigner::Reset();
    LevelDesigner::CurrentWorldData().Length = 1000;
    LevelLoader::StoreBucketText(SegmentType::Level, GroundLevel(60));
    LevelLoader::LoadBucketByType(SegmentType::Level, 1);
    LevelLoader::Reset();
    GameManager::TileBoard = &board;
    board.Reset();
    board.AddSegment(SegmentType::Level);
    TileAnimator::ResetStatics();
  }
  ~Board() {
    TileAnimator::ResetStatics();
    GameManager::TileBoard = nullptr;
    LevelLoader::Clear();
    engine::Scene::SetActive(nullptr);
  }
  engine::Transform* Part(Tile* t, const char* name) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->GetTransform()->SetParent(t->GetTransform(), false);
    return o->GetTransform();
  }
  engine::Scene scene{"Bench"};
  SmartBoard board;
};

void BM_AddThenTryRemove(benchmark::State& state) {
  Board b;
  // A registry as the ball sees it: 24 rows of five tiles, and the row the tile joins with four.
  for (int r = 0; r < 25; ++r) {
    for (int c = 0; c < 5; ++c) {
      if (r != 12 || c != 2) TileAnimator::Add(MathUtils::IntTrio(0, r, c), A::Riser);
    }
  }
  for (auto _ : state) {
    TileAnimator::Add(MathUtils::IntTrio(0, 12, 2), A::Riser);
    TileAnimator::TryRemove(MathUtils::IntTrio(0, 12, 2), false);
  }
}
BENCHMARK(BM_AddThenTryRemove);

void BM_UpdateAnimation25Rows(benchmark::State& state) {
  Board b;
  const A kinds[] = {A::Rotation, A::GroundTileAfter, A::EnemyLv37Forward3Tile, A::EnemyLv44_LeftTop,
                     A::PickupAirBig, A::EnemyLv46ClubMoveLeft, A::EnemyLv46TileMoveBack, A::GroundTileBefore};
  int n = 0;
  for (int r = 0; r < 25; ++r) {
    for (int c = 0; c < 5; ++c) {
      Tile* t = b.board.Get(0, r, c);
      t->m_GeoTransform = b.Part(t, "ground");
      t->m_AdditionTransform = b.Part(t, "addition");
      t->AltAnimTransform = b.Part(t, "altAnim");
      t->PickupTransform = b.Part(t, "pickup");
      auto* clips = b.Part(t, "part1")->GetGameObject()->AddComponent<engine::Animation>();
      clips->AddClip(std::make_shared<engine::AnimationClip>(), "anim1");
      t->newAnimTrasFromAnimation = clips;
      t->yAngle = 45.0f;
      TileAnimator::Add(MathUtils::IntTrio(0, r, c), kinds[n++ % 8]);
    }
  }
  engine::Time::Reset();
  float y = -5.0f;
  for (auto _ : state) {
    engine::Time::BeginFrame(1.0f / 60.0f);
    // The ball rolls through the rows and starts over, so every band of every routine is visited.
    y += 0.05f;
    if (y > 25.0f) y = -5.0f;
    TileAnimator::BallPos = engine::Vector3(2.5f, y, -0.5f);
    TileAnimator::UpdateAnimation();
  }
  state.counters["tiles"] = 125;
}
BENCHMARK(BM_UpdateAnimation25Rows);

}  // namespace

BENCHMARK_MAIN();
