// The animation registry: registering and removing one tile, and one frame of the 25 rows ahead of the ball
// with five animated tiles each: posed tiles, world 1's track with its real mix of kinds, and a fixture of
// clip triggers and pieces of single worlds.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "anim/tile_animator.h"
#include "engine/device/device.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "run/game_manager.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "tests/support/process_reset.h"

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
    GameManager::Record().worldNumStored = 1;
    LevelDesigner::InitWorldRhythms();
    LevelDesigner::Reset();
    LevelDesigner::CurrentWorldData().Length = 1000;
    LevelLoader::StoreBucketText(SegmentType::Level, GroundLevel(60));
    LevelLoader::LoadBucketByType(SegmentType::Level, 1);
    LevelLoader::Reset();
    GameManager::Record().board = &board;
    board.Reset();
    board.AddSegment(SegmentType::Level);
    ProcessReset::Forget<TileAnimator>();
  }
  ~Board() {
    ProcessReset::Forget<TileAnimator>();
    GameManager::Record().board = nullptr;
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


// Every part the routines pose, so each one does its full work: the addition, the animated parts, the
// pickup and slider, a clip player with the clips the kinds name, and the two particle systems.
void Rig(Board& b, Tile* t) {
  t->m_GeoTransform = b.Part(t, "ground");
  t->m_AdditionTransform = b.Part(t, "addition");
  t->AnimTransform = b.Part(t, "anim");
  t->AltAnimTransform = b.Part(t, "altAnim");
  t->PickupTransform = b.Part(t, "pickup");
  t->SliderTransform = b.Part(t, "slider");
  for (int i = 0; i < 4; ++i) t->AnimPartTransforms.push_back(b.Part(t, "part"));
  t->extendPartices = {b.Part(t, "extend")};
  engine::GameObject* model = b.Part(t, "part1")->GetGameObject();
  auto* clips = model->AddComponent<engine::Animation>();
  clips->playAutomatically = false;
  for (const char* name : {"anim1", "anim2", "anim01", "snake", "HammerTower", "001", "Take 001", "move", "up"}) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetLength(1.0f);
    clips->AddClip(clip, name);
  }
  t->newAnimTrasFromAnimation = clips;
  for (engine::ParticleSystem** effect : {&t->TileParticle, &t->AnimParticleSystem}) {
    *effect = b.Part(t, "Particle")->GetGameObject()->AddComponent<engine::ParticleSystem>();
    (*effect)->playOnAwake = false;
    (*effect)->rateOverTime = 0.0f;
  }
  engine::Transform* nani = b.Part(t, "nani");
  engine::Transform* part = engine::GameObject::Create("part1")->GetTransform();
  part->SetParent(nani, false);
  engine::Transform* net = engine::GameObject::Create("qiumen002")->GetTransform();
  net->SetParent(part, false);
  nani->SetParent(t->m_AdditionTransform, false);
  net->GetGameObject()->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
      std::make_shared<engine::Material>(nullptr, "Net"));
  engine::Transform* clown = engine::GameObject::Create("level_42_xiaochou02")->GetTransform();
  clown->SetParent(t->AnimTransform, false);
  clown->GetGameObject()->AddComponent<engine::Animation>()->AddClip(std::make_shared<engine::AnimationClip>("anim1"),
                                                                     "anim1");
  t->yAngle = 30.0f;
  t->HasAudio = true;
}

// Registers the 25 rows' kinds and runs frames while the ball rolls through them and starts over, so every
// band of every routine is visited; the registry is filled again at each start (tiles that finish leave it).
void RunFrames(benchmark::State& state, Board& b, const std::vector<A>& kinds) {
  auto fill = [&] {
    TileAnimator::Clear();
    for (int r = 0; r < 25; ++r) {
      for (int c = 0; c < 5; ++c) {
        const A kind = kinds[static_cast<size_t>(r * 5 + c)];
        if (kind != A::Null) TileAnimator::Add(MathUtils::IntTrio(0, r, c), kind);
      }
    }
  };
  fill();
  engine::Time::Reset();
  float y = -6.0f;
  for (auto _ : state) {
    engine::Time::BeginFrame(1.0f / 60.0f);
    y += 0.05f;
    if (y > 30.0f) {
      y = -6.0f;
      fill();
    }
    TileAnimator::BallPos = engine::Vector3(2.5f, y, -0.5f);
    TileAnimator::UpdateAnimation();
  }
}

void BM_UpdateAnimationWorldOne(benchmark::State& state) {
  engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  Board b;
  // The board laid again from world 1's own level file: its tiles carry the kinds the level gives them.
  LevelLoader::Clear();
  LevelLoader::ReadBucketByType(SegmentType::Level, 1);
  LevelLoader::LoadBucketByType(SegmentType::Level, 1);
  LevelLoader::Reset();
  b.board.Reset();
  // The 25 rows from a start row: 0 (the opening, a gem every five rows) or 175 (risers and trees).
  const int first = static_cast<int>(state.range(0));
  while (b.board.Length < first + 25) b.board.AddSegment(SegmentType::Level);
  ProcessReset::Forget<TileAnimator>();
  std::vector<Tile*> registered;
  for (int r = first; r < first + 25; ++r) {
    for (int c = 0; c < 5; ++c) {
      Tile* t = b.board.Get(r, c);
      // Registered as the display registers a tile: every kind but Null, with its flag, facing and offset.
      if (!t || t->animType == A::Null || t->IsAnimSkipped) continue;
      Rig(b, t);
      registered.push_back(t);
    }
  }
  auto fill = [&] {
    TileAnimator::Clear();
    for (const Tile* t : registered) TileAnimator::Add(t->Index, t->animType, t->alternateAnim, t->direction, t->animValue);
  };
  fill();
  engine::Time::Reset();
  const float from = static_cast<float>(first) - 6.0f;
  float y = from;
  for (auto _ : state) {
    engine::Time::BeginFrame(1.0f / 60.0f);
    y += 0.05f;
    if (y > from + 36.0f) {
      y = from;
      fill();
    }
    TileAnimator::BallPos = engine::Vector3(2.5f, y, -0.5f);
    TileAnimator::UpdateAnimation();
  }
  state.counters["animated"] = static_cast<double>(registered.size());
}
BENCHMARK(BM_UpdateAnimationWorldOne)->Arg(0)->Arg(175);

void BM_UpdateAnimationClipAndLevelTiles(benchmark::State& state) {
  Board b;
  const A mix[] = {A::EnemyLv25Tape,     A::EnemyLv34Door1,       A::EnemySkeleton1,     A::EnemyRetroSnaker01,
                   A::EnemyFallHammerL,  A::EnemyLv42MonocycleRight, A::BeanLv42ClownDown, A::EnemyLv42Door,
                   A::BeanLv44_Net,      A::EnemyLv32Cannon,      A::EnemyLv30SpiderDie, A::ShintoRise,
                   A::OneBlockInToOff,   A::EnemyRedLaserH,       A::EnemyBatSwarm,      A::EnemyDestroyMove,
                   A::EnemyPendulumL,    A::EnemyExtendTile,      A::Bean_603_Level50_PipeIn, A::EnemyLv9TakeBack,
                   A::EnemyUFO,          A::EnemyGhostL,          A::EnemyPokerTreeSlider, A::RoadUp};
  std::vector<A> kinds;
  for (int r = 0; r < 25; ++r) {
    for (int c = 0; c < 5; ++c) {
      kinds.push_back(mix[static_cast<size_t>(r * 5 + c) % std::size(mix)]);
      Rig(b, b.board.Get(0, r, c));
    }
  }
  RunFrames(state, b, kinds);
  state.counters["animated"] = 125;
}
BENCHMARK(BM_UpdateAnimationClipAndLevelTiles);

}  // namespace

