// Moving, breaking and falling ground: a mover section sliding one step (and the automatic movers it sets
// going), a fragile section breaking and falling away, and a jump tile launching the ball.

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runstate/run_state.h"
#include "track/course_services.h"
#include "track/level_constructor.h"
#include "track/master_materials.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_animation_registry.h"

namespace {

using A = Tile::AnimType;
using Trio = MathUtils::IntTrio;

// How much later along the track an automatic mover starts than the move that set it going: two steps of
// 0.35 rows.
constexpr float kAutoMoverStep = 0.35f;

SmartBoard* Board() { return RunView::Board(); }

// Gives null for a missing board, an index off the board and an empty cell alike, so callers need
// one check only.
Tile* TileAt(const Trio& index) {
  SmartBoard* board = Board();
  return board && board->IsValid(index) ? board->Get(index) : nullptr;
}

bool IsValidIndex(const Trio& index) { return Board() && Board()->IsValid(index); }

}  // namespace

// The addition switch advances only when its state disagrees with the request: turning on while
// the first item shows, or turning off while a later one shows. Otherwise it is left alone.
void Tile::Activate(bool on) {
  IsActivated = on;
  if (IsMobileTrigger && IsAdditionSwitchable && tileAdditionSwitch.IsInitialised() &&
      tileAdditionSwitch.isFirst() == on) {
    tileAdditionSwitch.Next();
  }
}

// The IsActivated and IsMoved tests keep a mover that is already under way from being started
// again, which is what ends the chain of calls in Move.
bool Tile::ShouldMoveAutoMover(Trio tileIndex) const {
  const Tile* t = TileAt(tileIndex);
  return t && t->IsMobileTrigger && t->IsMoverAuto && !t->IsActivated && !t->IsMoved;
}

// Updates the board at once and leaves the visible slide to the registered Mover animation.
// Destination cells are marked as moved into, the section's geometry is hung under this tile's,
// and automatic movers next to the destinations are started afterwards.
void Tile::Move(float animOffset) {
  // Must come before the neighbours are collected, since ShouldMoveAutoMover refuses activated
  // tiles and so keeps this one out of its own list.
  IsActivated = true;
  if (tileAdditionSwitch.IsInitialised()) tileAdditionSwitch.ShowLast();
  const MathUtils::IntPair step = Directions::ToOffset(direction);
  // The pair's x is the column step and its y the row step, while an index holds segment, row and
  // column in x, y and z. That is why dr is added to y and dc to z.
  const int dc = step.x;
  const int dr = step.y;
  ArrayUtils::List<Trio> adjacentAutoMovers;

  // Builds the fake tile of a member that moves into an empty cell.
  const auto moveInto = [&](const Trio& from, const Trio& to) -> Tile* {
    // An existing tile is returned untouched; a fake tile is put on the board only if one could be
    // created.
    Tile* there = Board()->Get(to);
    if (!there) {
      there = LevelConstructor::CreateFakeTile(from, to);
      if (there) Board()->Set(to, there);
    }
    return there;
  };

  if (IsIsolated) {
    const Trio destination(Index.x, Index.y + dr, Index.z + dc);
    if (IsValidIndex(destination)) {
      Tile* occupant = Board()->Get(destination);
      Tile* there = occupant ? occupant : moveInto(Index, destination);
      if (occupant) occupant->SetFakeType(type, dangerType);
      if (there) there->SetAsMoved(MathUtils::IntPair(dc, dr), HasPickup);
      StoreAdjacents(destination, ArrayUtils::List<Trio>(), adjacentAutoMovers);
    }
  } else {
    // Kept in the tile because FinishMove walks the same section when it settles which cells were
    // left empty.
    tileSection = LevelConstructor::GetTileSection(Index);
    childrenTileGeos = ArrayUtils::List<IndexedTransform>();
    HasChildGeosDisplayed = true;
    ArrayUtils::List<IndexedType> covered;
    for (int i = 0; i < tileSection.Length(); ++i) {
      const Trio m = tileSection.Item(i);
      Tile* member = TileAt(m);
      if (!member || member->IsHidden) continue;
      // Hanging the members' geometry under this tile's lets one animation carry the whole
      // section.
      if (member != this && member->m_GeoTransform && m_GeoTransform) {
        member->m_GeoTransform->SetParent(m_GeoTransform, true);
        childrenTileGeos.Add(IndexedTransform(m, member->m_GeoTransform));
      }
      const Trio d(m.x, m.y + dr, m.z + dc);
      if (IsValidIndex(d)) {
        Tile* occupant = Board()->Get(d);
        // For a section in columns 1 and 2 moving one column right, column 2 is recorded with the
        // kind of column 1, and an occupied column 3 with the kind of column 2. The fake kinds are
        // set after the loop from these records.
        if (occupant) covered.Add(IndexedType(d, member->type, member->dangerType, member->HasPickup));
        Tile* there = occupant ? occupant : moveInto(m, d);
        if (there) there->SetAsMoved(MathUtils::IntPair(dc, dr), member->HasPickup);
      }
      // Done even when the destination is off the board, as some of its neighbours may still be
      // valid.
      StoreAdjacents(d, tileSection, adjacentAutoMovers);
    }
    // A destination keeps its own kind; what moved in becomes its fake kind, which the kill test prefers.
    for (int i = 0; i < covered.Length(); ++i) {
      const IndexedType entry = covered.Item(i);
      if (Tile* t = TileAt(entry.Index)) t->SetFakeType(entry.Type, entry.DangerType);
    }
  }

  TileAnimationRegistry::Current().Add(Index, A::Mover, MathUtils::Tri(false), direction, animOffset);
  for (int i = 0; i < adjacentAutoMovers.Length(); ++i) {
    // A move at offset 10 starts its neighbours at 10.7, and those start theirs at 11.4, so a
    // chain runs as a wave.
    if (Tile* t = TileAt(adjacentAutoMovers.Item(i))) t->Move(animOffset + kAutoMoverStep + kAutoMoverStep);
  }
}

// Marks this tile as moved, then looks at the four cells around one destination and adds the
// automatic movers found there. A neighbour that belongs to a section brings in all of its members
// that may still move.
void Tile::StoreAdjacents(Trio tileAhead, const ArrayUtils::List<Trio>& section,
                          ArrayUtils::List<Trio>& adjacentAutoMovers) {
  IsMoved = true;
  const Trio neighbours[] = {
      Trio(tileAhead.x, tileAhead.y - 1, tileAhead.z),
      Trio(tileAhead.x, tileAhead.y, tileAhead.z - 1),
      Trio(tileAhead.x, tileAhead.y, tileAhead.z + 1),
      Trio(tileAhead.x, tileAhead.y + 1, tileAhead.z),
  };
  const auto collect = [&](const Trio& index) {
    // Destinations of one section share neighbours, so the Contains test keeps each mover in the
    // list once.
    if (ShouldMoveAutoMover(index) && !adjacentAutoMovers.Contains(index)) adjacentAutoMovers.Add(index);
  };
  for (const Trio& n : neighbours) {
    const Tile* neighbour = TileAt(n);
    if (!neighbour) continue;
    // Cells of the moving section itself are not neighbours to set going.
    if (!IsIsolated && section.Contains(n)) continue;
    if (neighbour->IsIsolated) {
      collect(n);
      continue;
    }
    LevelConstructor::Section members = LevelConstructor::GetTileSection(n);
    for (int i = 0; i < members.Length(); ++i) collect(members.Item(i));
  }
}

void Tile::SetAsMoved(MathUtils::IntPair offset, bool hasFakePickup) {
  HasFakePickup = hasFakePickup;
  IsMoved = true;
  // Offsets add up over several moves: (1, 0) followed by (0, 1) leaves (1, 1). TryPickup
  // subtracts this sum to find the tile a pickup came from.
  movedOffset = MathUtils::IntPair(movedOffset.x + offset.x, movedOffset.y + offset.y);
  // An arriving pickup takes the place of the tile's own, so that TryPickup goes to the source
  // tile.
  if (HasPickup && HasFakePickup) HasPickup = false;
  IsMoveReplaced = true;
}

void Tile::FinishMove() {
  if (IsIsolated) {
    IsAirbourne = true;
    return;
  }
  for (int i = 0; i < tileSection.Length(); ++i) {
    Tile* member = TileAt(tileSection.Item(i));
    // Only cells that nothing moved into become airborne. When columns 1 to 3 slide one to the
    // right, 2 and 3 are replaced and column 1 alone is left open.
    if (member && !member->IsMoveReplaced) member->IsAirbourne = true;
  }
  // With the list empty, a second call does nothing for a section.
  tileSection.Clear();
}

// The tile counts as activated even when the material cannot be changed, because the flag is set
// before the early return.
void Tile::ActivateFragile() {
  IsActivated = true;
  if (RunView::DisableMaterialSwitching() || !m_GeoTransform) return;
  if (auto* renderer = m_GeoTransform->GetGameObject()->GetComponent<engine::Renderer>()) {
    renderer->SetSharedMaterial(MasterMaterials::Item(::MaterialName::FragileActive));
  }
}

void Tile::Fragment(float animOffset, bool instantFall) {
  if (!instantFall && RootTransform) {
    const float rootY = RootTransform->Position().y;
    // Keeps the fall from starting before the tile's own place on the track: with the root at 12
    // and an offset of 10, it starts at about 12.01. An instant fall keeps the offset it was
    // given.
    if (rootY > animOffset) animOffset = (rootY + 1.01f) - 1.0f;
  }
  ActivateFragile();
  if (!IsIsolated) {
    LevelConstructor::Section section = LevelConstructor::GetTileSection(Index);
    childrenTileGeos = ArrayUtils::List<IndexedTransform>();
    HasChildGeosDisplayed = true;
    for (int i = 0; i < section.Length(); ++i) {
      const Trio m = section.Item(i);
      Tile* member = TileAt(m);
      // This tile is left out because its geometry is the parent the others are hung under.
      if (!member || member == this) continue;
      if (member->m_GeoTransform && m_GeoTransform) member->m_GeoTransform->SetParent(m_GeoTransform, true);
      member->ActivateFragile();
      // Recorded even without geometry, since FallSection uses this list to mark the members as
      // fallen.
      childrenTileGeos.Add(IndexedTransform(m, member->m_GeoTransform));
    }
  }
  TileAnimationRegistry::Current().Add(Index, A::Faller, MathUtils::Tri(instantFall), direction, animOffset);
}

// Relies on the member list that Fragment stored, so a section has to be fragmented first or only
// this tile is marked.
void Tile::FallSection() {
  SetAsFallen();
  if (IsIsolated) return;
  for (int i = 0; i < childrenTileGeos.Length(); ++i) {
    if (Tile* member = TileAt(childrenTileGeos.Item(i).Index)) member->SetAsFallen();
  }
}

void Tile::Jump() {
  // Super and successive jumps answer with particles and sound only, without switching the ground
  // or registering a Jump animation.
  if (IsSuperJump || IsSuccessiveJump) {
    if (IsAdditionSwitchable && tileAdditionSwitch.IsInitialised()) tileAdditionSwitch.Next();
    course_services::Detonate(PrefabName::Particles_PickupBig);
    PlaySound();
    return;
  }
  SwitchGround();
  TileAnimationRegistry::Current().Add(Index, A::Jump);
}
