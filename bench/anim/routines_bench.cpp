// One animation frame over 25 rows of five tiles of the track's base kinds (jumps, risers, crushers,
// hammers, floaters, towers, buildings, trees, palm trees, pyramids, pillars, lasers, Tesla coils,
// spotlights, gems, crowns, turbines, turrets, switchers, line drops and two sliding kinds), each with the
// rig its routine moves. The ball rolls through the rows and starts over, so every band of every routine
// is visited; the rows are registered again (untimed) each time it starts over, since many routines
// release their tile once done.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "anim/tile_animator.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "run/camera_control.h"
#include "run/game_manager.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "tests/support/process_reset.h"

namespace {

using A = tile_types::AnimType;

// Rows are written from the highest down, so the last data line is row 0, and only that row has
// 182 in its middle column. With rows = 2 the data reads "1,1,1,1,1," and then "1,1,182,1,1,".
std::string GroundLevel(int rows) {
  std::string text = "[header]\nwidth=5\n[tilesets]\ntileset=t\n[layer]\ntype=Tile Layer 1\ndata=\n";
  for (int playRow = rows - 1; playRow >= 0; --playRow) text += playRow == 0 ? "1,1,182,1,1,\n" : "1,1,1,1,1,\n";
  return text + "\n";
}

// 25 kinds laid over 125 tiles, so each kind appears five times, and always in the same column
// because 25 is a multiple of the row width. Row 7, column 3 gives (7 * 5 + 3) % 25 = 13, which is
// Tesla.
constexpr A kKinds[] = {A::Jump,       A::Riser,     A::Crusher,    A::BinaryHammer, A::Floater,
                        A::Tower,      A::Building,  A::Tree,       A::PalmTree,     A::Pyramid,
                        A::Pillar,     A::Laser,     A::FloodLaser, A::Tesla,        A::Spotlight,
                        A::Pickup,     A::Star,      A::Turbine,    A::Turret,       A::Switcher,
                        A::RiserSlider, A::LaserSlider, A::BlockDownOneLine01, A::RadioTower, A::BinarySlasher};

struct Track {
  Track() {
    engine::Scene::SetActive(&scene);
    GameManager::Record().worldNumStored = 1;
    LevelDesigner::InitWorldRhythms();
    LevelDesigner::Reset();
    // Written after LevelDesigner::Reset, so the value given here is the one in force when the
    // segment is added.
    LevelDesigner::CurrentWorldData().Length = 1000;
    // 60 rows in one segment cover the 25 rows that are rigged and registered below, so a single
    // AddSegment is enough.
    LevelLoader::StoreBucketText(SegmentType::Level, GroundLevel(60));
    LevelLoader::LoadBucketByType(SegmentType::Level, 1);
    LevelLoader::Reset();
    GameManager::Record().board = &board;
    board.Reset();
    board.AddSegment(SegmentType::Level);
    ProcessReset::Forget<TileAnimator>();
    for (int r = 0; r < 25; ++r) {
      for (int c = 0; c < 5; ++c) Rig(board.Get(0, r, c), kKinds[(r * 5 + c) % std::size(kKinds)]);
    }
  }
  // Runs before the members are destroyed, so the global board pointer and the active scene are
  // cleared while both objects still exist.
  ~Track() {
    ProcessReset::Forget<TileAnimator>();
    GameManager::Record().board = nullptr;
    LevelLoader::Clear();
    engine::Scene::SetActive(nullptr);
  }
  // Makes a new object on every call, even when the name is already used under the same parent.
  engine::Transform* Part(engine::Transform* parent, const char* name) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->GetTransform()->SetParent(parent, false);
    return o->GetTransform();
  }
  // Appends to the tile's list, so it is meant to run once per tile; a second call would lengthen
  // the list instead of replacing it.
  void Parts(Tile* t, int n) {
    for (int i = 0; i < n; ++i) t->AnimPartTransforms.push_back(Part(t->GetTransform(), "part"));
  }
  // Runs once per tile, from the constructor. The kind is kept in animType, where RegisterAll
  // reads it on every pass, so registering again reuses the same rig and does not rebuild it.
  void Rig(Tile* t, A kind) {
    engine::Transform* root = t->GetTransform();
    t->animType = kind;
    t->m_GeoTransform = Part(root, "ground");
    t->RootTransform = Part(root, "root");
    // Two nested holders put the addition two levels below the tile's root, and the animated,
    // shadow and pickup parts hang below the addition.
    engine::Transform* holder = Part(Part(root, "holder"), "holder");
    t->m_AdditionTransform = Part(holder, "addition");
    t->AnimTransform = Part(t->m_AdditionTransform, "anim");
    t->AltAnimTransform = Part(t->m_AdditionTransform, "altAnim");
    t->ShadowTransform = Part(t->m_AdditionTransform, "shadow");
    t->ShadowAltTransform = Part(t->m_AdditionTransform, "shadowAlt");
    t->SliderTransform = Part(root, "slider");
    t->PickupTransform = Part(t->m_AdditionTransform, "pickup");
    // The number of parts depends on the kind: 17 for Tower, 12 for PalmTree, 4 for Tesla and 3
    // for the rest. The turret branch below indexes the first part, so the list has to be filled
    // before it.
    const int parts = kind == A::Tower ? 17 : kind == A::PalmTree ? 12 : kind == A::Tesla ? 4 : 3;
    Parts(t, parts);
    if (kind == A::Turret) {
      // The turret's body and laser hang under its first part. AltAnimTransform is pointed away
      // from the "altAnim" object made above, which stays in the hierarchy.
      Part(t->AnimPartTransforms[0], "turret_body");
      t->AltAnimTransform = Part(t->AnimPartTransforms[0], "laser");
    }
    engine::GameObject* effect = engine::GameObject::Create("effect");
    effect->GetTransform()->SetParent(root, false);
    t->AnimParticleSystem = effect->AddComponent<engine::ParticleSystem>();
    // Both fields share one particle system.
    t->TileParticle = t->AnimParticleSystem;
    auto* clips = Part(root, "part1")->GetGameObject()->AddComponent<engine::Animation>();
    clips->AddClip(std::make_shared<engine::AnimationClip>(), "DownPartOne");
    clips->AddClip(std::make_shared<engine::AnimationClip>(), "DownPartTwo");
    t->newAnimTrasFromAnimation = clips;
  }
  // Clears the registry first, so tiles still registered from the previous pass are not added a
  // second time beside those that have already left. Only Pillar tiles get a value, 1.0; the
  // others pass none.
  void RegisterAll() {
    TileAnimator::Clear();
    for (int r = 0; r < 25; ++r) {
      for (int c = 0; c < 5; ++c) {
        Tile* t = board.Get(0, r, c);
        TileAnimator::Add(MathUtils::IntTrio(0, r, c), t->animType, MathUtils::Tri(false), Direction::Right,
                          t->animType == A::Pillar ? std::optional<float>(1.0f) : std::nullopt);
      }
    }
  }
  // Declared before the board, so it is constructed first and destroyed last.
  engine::Scene scene{"Bench"};
  SmartBoard board;
};

void BM_UpdateAnimationBaseKinds25Rows(benchmark::State& state) {
  Track track;
  engine::Time::Reset();
  engine::Transform* camera = engine::GameObject::Create("camera")->GetTransform();
  camera->SetPosition(engine::Vector3(2.5f, -6.0f, -6.0f));
  // Points at an object made while the track's scene is active, so it is set back to null at the
  // end, before the track is destroyed.
  CameraControl::mainCamGroup = camera;
  track.RegisterAll();
  float y = -20.0f;
  for (auto _ : state) {
    engine::Time::BeginFrame(1.0f / 60.0f);
    y += 0.05f;
    // A pass runs from -20 to 30 in steps of 0.05, about 1000 frames. Refilling the registry
    // happens with the clock paused, so the figure holds frames only.
    if (y > 30.0f) {
      state.PauseTiming();
      y = -20.0f;
      track.RegisterAll();
      state.ResumeTiming();
    }
    TileAnimator::BallPos = engine::Vector3(2.5f, y, -0.5f);
    // The position is kept in two places; both get the same value before the update, so a routine
    // reading either one sees the same ball.
    GameManager::Record().ballPosition = TileAnimator::BallPos;
    TileAnimator::UpdateAnimation();
  }
  CameraControl::mainCamGroup = nullptr;
  state.counters["tiles"] = 125;
}
BENCHMARK(BM_UpdateAnimationBaseKinds25Rows);

}  // namespace
