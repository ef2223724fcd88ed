#pragma once
// World 1's track laid out with the world look, for the window test and the drawing benchmark: one box
// per tile of the first level segments with the master material of its kind, dangers and pickups standing
// on their tiles, the ball, the backdrop and a few scenery blocks. The master materials must be registered
// (MaterialManager set up) before it is laid.

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "render/look/material_manager.h"
#include "track/level_loader.h"
#include "track/tile_code_table.h"

namespace world_one {

inline constexpr int kRows = 36;

inline engine::MeshRenderer* Box(const std::string& name, engine::Vector3 at, engine::Vector3 size, MaterialName material,
                          engine::PrimitiveType shape = engine::PrimitiveType::Box) {
  auto* o = engine::GameObject::Create(name);
  o->GetTransform()->SetPosition(at);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetPrimitive(shape, size);
  r->SetSharedMaterial(MaterialManager::Materials.Item(material));
  return r;
}

// The tile codes of world 1's first level segments, row by row from the ball forward.
inline std::vector<LevelLoader::Segment::Row> Rows() {
  LevelLoader::Clear();
  LevelLoader::ReadBucketByType(SegmentType::Level, 1);
  LevelLoader::LoadBucketByType(SegmentType::Level, 1);
  std::vector<LevelLoader::Segment::Row> rows;
  LevelLoader::BucketGroup* group = LevelLoader::Group(SegmentType::Level);
  for (int difficulty = 0; group && difficulty < group->BucketCount() && static_cast<int>(rows.size()) < kRows; ++difficulty) {
    for (const auto& segment : (*group)[difficulty]->Segments) {
      for (int r = segment.Rows() - 1; r >= 0 && static_cast<int>(rows.size()) < kRows; --r) {
        LevelLoader::Segment::Row row{};
        for (int c = 0; c < LevelLoader::RowWidth; ++c) row[static_cast<size_t>(c)] = segment.Tile(r, c);
        rows.push_back(row);
      }
    }
  }
  return rows;
}

// The track of those rows: ground by its kind, dangers and pickups standing on it. Answers how many
// tiles of each kind it laid, so the test knows what must be on screen.
struct Laid {
  int safe = 0, fragile = 0, mover = 0, danger = 0, pickup = 0;
};

inline Laid LayTrack(const std::vector<LevelLoader::Segment::Row>& rows) {
  using tile_types::GroundType;
  using tile_types::Type;
  Laid laid;
  for (size_t y = 0; y < rows.size(); ++y) {
    for (int x = 0; x < LevelLoader::RowWidth; ++x) {
      const TileCodeRow* code = tile_codes::Find(rows[y][static_cast<size_t>(x)]);
      if (!code || code->code == TileVal::Empty || code->type == Type::Air) continue;
      const engine::Vector3 at(x + 0.5f, static_cast<float>(y) + 0.5f, 0.0f);
      MaterialName ground = MaterialName::General;
      if (code->ground == GroundType::Fragile0 || code->ground == GroundType::Fragile1 ||
          code->ground == GroundType::Fragile2) {
        ground = MaterialName::Fragile;
        ++laid.fragile;
      } else if (code->type == Type::Mover) {
        ground = MaterialName::Mover;
        ++laid.mover;
      } else if (code->type == Type::MoverAuto) {
        ground = MaterialName::MoverAuto;
        ++laid.mover;
      } else {
        ++laid.safe;
      }
      Box("tile", at, {0.94f, 0.94f, 0.3f}, ground);
      if (code->type == Type::Enemy) {
        Box("danger", at + engine::Vector3(0, 0, -0.55f), {0.7f, 0.7f, 0.8f}, MaterialName::Enemy);
        ++laid.danger;
      } else if (code->pickup != tile_types::PickupType::Null) {
        Box("pickup", at + engine::Vector3(0, 0, -0.6f), {0.4f, 0.4f, 0.4f}, MaterialName::Pickup,
            engine::PrimitiveType::Sphere);
        ++laid.pickup;
      }
    }
  }
  return laid;
}

inline void LayWorld(const std::vector<LevelLoader::Segment::Row>& rows) {
  LayTrack(rows);
  // The ball two rows in, the backdrop far behind the track, scenery blocks below it on both sides.
  Box("ball", {2.5f, 2.5f, -0.6f}, {0.8f, 0.8f, 0.8f}, MaterialName::Ball, engine::PrimitiveType::Sphere);
  auto* backdrop = Box("backdrop", {2.5f, 70.0f, -20.0f}, {140.0f, 90.0f, 1.0f}, MaterialName::Background,
                       engine::PrimitiveType::Quad);
  backdrop->GetTransform()->LookAt(engine::Vector3(2.5f, -10.0f, -8.0f), engine::Vector3(0, 0, -1));
  for (int i = 0; i < 12; ++i) {
    const float side = i % 2 == 0 ? -4.0f : 9.0f;
    Box("scenery", {side + (i % 3), 6.0f + i * 4.0f, 4.0f + (i % 4)}, {2.5f, 2.5f, 6.0f}, MaterialName::Midground);
  }
}

inline void AimCamera() {
  engine::Camera* camera = engine::Camera::Main();
  camera->farClipPlane = 200.0f;
  camera->GetTransform()->SetPosition({2.5f, -3.0f, -4.2f});
  camera->GetTransform()->LookAt(engine::Vector3(2.5f, 9.0f, 0.0f), engine::Vector3(0, 0, -1));
}

}  // namespace world_one
