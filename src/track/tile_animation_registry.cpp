#include "track/tile_animation_registry.h"

#include "track/tile.h"

namespace {

// Stands in while no animation engine is installed (track tests, tools): nothing is registered or bound.
class NoTileAnimations final : public TileAnimationRegistry {
 public:
  using TileAnimationRegistry::Add;
  using TileAnimationRegistry::TryRemove;
  void Add(MathUtils::IntTrio, AnimType, MathUtils::Tri, Direction, std::optional<float>) override {}
  void AddSpecial(AnimType) override {}
  void Alter(MathUtils::IntTrio, AnimType) override {}
  void Alter(MathUtils::IntTrio, AnimType, MathUtils::Tri, Direction, std::optional<float>) override {}
  void TryRemove(MathUtils::IntTrio, bool) override {}
  void BindRig(Tile&) override {}
};

}  // namespace

TileAnimationRegistry& TileAnimationRegistry::Current() {
  static NoTileAnimations none;
  return s_current ? *s_current : none;
}

void Tile::CreateAnimator() { TileAnimationRegistry::Current().BindRig(*this); }
