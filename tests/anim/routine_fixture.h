#pragma once
// The board fixture for the routines that play clips, effects and phases: a frame that runs one routine
// for every registered tile the way the registry's update does (rows in order, tiles in slot order, the
// finished tiles removed and the row's flags cleared after its pass), clip models with named clips, and
// counters for the tile's two sounds.

#include <functional>
#include <initializer_list>
#include <memory>

#include "anim/tile_animator.h"
#include "anim_fixture.h"
#include "engine/render/particle_system.h"
#include "support/fake_tile_acts.h"

namespace anim_test {

class RoutineTest : public AnimTest {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;
  static constexpr int kRow = 10;
  using Routine = std::function<void(int animRowNum, int animTileNum)>;

  void SetUp() override {
    AnimTest::SetUp();
    testing_support::FakeTileActs::Get().playSound = [this](Tile&) { ++sounds; };
    testing_support::FakeTileActs::Get().playAltSound = [this](Tile&) { ++altSounds; };
  }

  Tile* Registered(A kind, int row = kRow, int column = 2) {
    TileAnimator::Add(Trio(0, row, column), kind);
    return Cell(row, column);
  }
  // One frame of kDt with the ball placed so that row `row` is d rows ahead.
  void FrameAt(float d, const Routine& routine, int row = kRow) {
    DistanceTo(row, d);
    engine::Time::BeginFrame(kDt);
    for (int r = 0; r < static_cast<int>(TileAnimator::animatedRows.size()); ++r) {
      auto& animated = RowOf(r);
      if (animated.IsEmpty()) continue;
      for (int t = 0; t < animated.Length(); ++t) routine(r, t);
      for (auto it = TileAnimator::completedTiles.rbegin(); it != TileAnimator::completedTiles.rend(); ++it) {
        TileAnimator::RemoveAnimTile(r, *it, true);
      }
      TileAnimator::completedTiles.clear();
      animated.OnRowEnd();
    }
    TileAnimator::restoreAnimInSitu = false;
  }
  // A clip model on the tile ("part1"), inactive, with two-second clips of the given names.
  engine::Animation* ClipModel(Tile* t, std::initializer_list<const char*> names) {
    engine::GameObject* model = engine::GameObject::Create("part1");
    model->GetTransform()->SetParent(t->GetTransform(), false);
    auto* clips = model->AddComponent<engine::Animation>();
    clips->playAutomatically = false;
    for (const char* name : names) {
      auto clip = std::make_shared<engine::AnimationClip>(name);
      clip->SetLength(2.0f);
      clips->AddClip(clip, name);
    }
    model->SetActive(false);
    t->newAnimTrasFromAnimation = clips;
    return clips;
  }
  engine::ParticleSystem* Particles(Tile* t, const char* name = "Particle") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetParent(t->GetTransform(), false);
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->Stop();
    object->SetActive(false);
    return effect;
  }
  static bool Shown(engine::Animation* clips) { return clips->GetGameObject()->ActiveSelf(); }
  static bool Shown(engine::Component* c) { return c->GetGameObject()->ActiveSelf(); }
  static bool Shown(engine::Transform* t) { return t->GetGameObject()->ActiveSelf(); }
  static engine::Vector3 Where(engine::Animation* clips) { return clips->GetTransform()->LocalPosition(); }

  int sounds = 0;
  int altSounds = 0;
};

}  // namespace anim_test
