/*
 * Turns a hand-written list of kinds and cell offsets into a table indexed by kind, and uses it to
 * write danger values onto the cells around a tile. Small helpers build single marks, named arrays
 * group them into shapes that several kinds can share, and one list ties each kind to a shape.
 * During compilation that list is spread over an array with a slot for each kind, so a lookup is a
 * range check and an index. Apply looks up the tile's kind, walks the marks in array order and
 * passes each resulting cell to the tile's own setters.
 */
#include "anim/danger_marks.h"

#include <array>

#include "track/tile.h"

namespace danger_marks {
namespace {

using A = tile_types::AnimType;
using D = tile_types::DangerType;
using S = tile_types::SecondDangerType;

// Offsets are added to the marking tile's own position: M(+1, -1) on a tile at row 10, column 3
// means row 11, column 2. The fields left out keep their defaults, so the mark has no second-floor
// value and no direction test.
constexpr Mark M(int r, int c, D d = D::Danger) { return {.row = r, .column = c, .ground = d}; }
// A mark whose second-floor value replaces the ground one when the marking tile is on the second floor.
constexpr Mark F(int r, int c, D ground, S second) {
  // The flag is set along with the value because Apply tests hasSecond, not whether second differs
  // from Null.
  return {.row = r, .column = c, .ground = ground, .hasSecond = true, .second = second};
}
// The ground value stays at the default Danger; the direction is compared only when the mark is
// applied.
constexpr Mark Sided(int r, int c, Side side) { return {.row = r, .column = c, .side = side}; }

// These short names stand for values shared by many kinds, not just the enemy in the enumerator's
// name: LL, for one, is used on both sides of doors as well as in front of and behind a tile.
constexpr D LL = D::EnemyLv32LightLeft;
constexpr D Dici = D::EnemyLv26Dici;
constexpr D Tall = D::TallTree;
constexpr D Air = D::FloaterAir;

// Holds the same two cells as kBothSides in the opposite order, right before left; Apply writes
// them in the order given.
constexpr Mark kSides[] = {M(0, +1), M(0, -1)};
constexpr Mark kLeftOne[] = {M(0, -1)};
constexpr Mark kRightOne[] = {M(0, +1)};
// Negative rows lie behind the marking tile in row number: from row 10 this marks rows 9, 8, 7 and
// 6 of the same column.
constexpr Mark kSnakerFront[] = {M(-1, 0), M(-2, 0), M(-3, 0), M(-4, 0)};
// The ring of sixteen cells at distance 2 around (+1, 0).
constexpr Mark kSnakerCoiled[] = {
    M(+3, -2), M(-1, -2), M(+3, -1), M(-1, -1), M(+3, 0), M(-1, 0), M(+3, +1), M(-1, +1),
    M(+3, +2), M(-1, +2), M(0, +2),  M(0, -2),  M(+1, +2), M(+1, -2), M(+2, +2), M(+2, -2),
};
// A diamond around (+4, 0) whose centre stays unmarked. kGhost2 keeps that centre and the two side
// cells but moves the near and far points out to +2 and +6.
constexpr Mark kGhost1[] = {M(+3, 0), M(+4, -1), M(+4, +1), M(+5, 0)};
constexpr Mark kGhost2[] = {M(+2, 0), M(+4, -1), M(+4, +1), M(+6, 0)};
constexpr Mark kDoorOpen[] = {M(0, -2, LL), M(0, +2, LL), M(+1, -1, LL), M(+1, +1, LL)};
constexpr Mark kBothSides[] = {M(0, -1), M(0, +1)};
constexpr Mark kSpirit[] = {M(0, -2), M(0, +2), M(0, -1), M(0, +1)};
constexpr Mark kGingerbread[] = {M(0, -2), M(0, -1), M(0, +1)};
constexpr Mark kCross[] = {M(0, -1), M(0, +1), M(+1, 0), M(-1, 0)};
// The eight neighbours, diagonals first; the tile's own cell is not among them.
constexpr Mark kAround[] = {M(+1, +1), M(-1, -1), M(+1, -1), M(-1, +1), M(0, +1), M(0, -1), M(+1, 0), M(-1, 0)};
constexpr Mark kSoundLeft[] = {M(0, -1), M(0, -2), M(0, +1)};
constexpr Mark kSoundRight[] = {M(0, +1), M(0, +2), M(0, -1)};
constexpr Mark kAirEye[] = {M(+2, +2), M(+2, -2), M(-2, +2), M(-2, -2)};
constexpr Mark kSound3[] = {M(0, 0), M(0, +1), M(0, -1)};
// A tile facing Right marks (0, -1) and (-1, 0), one facing Left marks (0, +1) and (-1, 0), and
// one with another direction marks only (-1, 0).
constexpr Mark kGyroscope[] = {Sided(0, -1, Side::WhenRight), Sided(0, +1, Side::WhenLeft), M(-1, 0)};
constexpr Mark kSpring[] = {M(+1, 0), M(+2, 0), M(+3, 0), M(+4, 0), M(+5, 0)};
constexpr Mark kGod1[] = {M(-1, +1), M(-1, -1)};
constexpr Mark kOwn[] = {M(0, 0)};
constexpr Mark kTallLeft[] = {M(0, -1, Tall)};
constexpr Mark kTallRight[] = {M(0, +1, Tall)};
constexpr Mark kOwnAir[] = {M(0, 0, Air)};
// Just the one cell four rows on; the three cells between it and the tile get nothing from this
// shape.
constexpr Mark kTyre[] = {M(+4, 0)};
constexpr Mark kTallSides[] = {M(0, +1, Tall), M(0, -1, Tall)};
constexpr Mark kBehind[] = {M(-1, 0)};
constexpr Mark kTallWide[] = {M(0, +2, Tall), M(0, -2, Tall)};
constexpr Mark kTallFour[] = {M(0, +1, Tall), M(0, -1, Tall), M(0, +2, Tall), M(0, -2, Tall)};
constexpr Mark kTwoAhead[] = {M(+2, 0)};
constexpr Mark kTwoBehind[] = {M(-2, 0)};
constexpr Mark kVerticalLever[] = {M(-1, 0, Dici), M(+1, 0, Dici)};
constexpr Mark kAirSides[] = {M(0, +1, Air), M(0, -1, Air)};
constexpr Mark kDiciSides[] = {M(0, +1, Dici), M(0, -1, Dici)};
constexpr Mark kCannon[] = {M(-1, 0, Dici), M(-2, 0, Dici), M(-3, 0, Dici)};
constexpr Mark kLightLeftOne[] = {M(0, -1, LL)};
constexpr Mark kLightRightOne[] = {M(0, +1, LL)};
constexpr Mark kLightSides[] = {M(0, +1, LL), M(0, -1, LL)};
constexpr Mark kGiftBox2[] = {M(0, +1), M(0, -1, LL)};
constexpr Mark kDiciRightTwo[] = {M(0, +2, Dici)};
constexpr Mark kDiciLeftTwo[] = {M(0, -2, Dici)};
// Columns -2 and +2 get plain Danger over three rows, while the cells directly ahead and behind
// get LL. The cells at (0, -1) and (0, +1) are left alone.
constexpr Mark kTriangle[] = {M(0, +2),  M(0, -2),  M(+1, +2),     M(+1, -2),
                              M(-1, +2), M(-1, -2), M(-1, 0, LL), M(+1, 0, LL)};
constexpr Mark kThreeGlass[] = {M(0, -1), M(0, +1), M(+2, 0)};
constexpr Mark kFieryRings[] = {M(+1, -1, LL), M(+1, +1, LL)};
constexpr Mark kDoor42[] = {M(0, -1, LL), M(0, -2, LL), M(0, +1, LL), M(0, +2, LL)};
constexpr Mark kAheadLeft[] = {M(+1, -1)};
constexpr Mark kAheadRight[] = {M(+1, +1)};
constexpr Mark kDoor48[] = {M(+1, -1, LL), M(+1, +1, LL), M(+1, 0, Air), M(-1, +1, LL), M(-1, -1, LL)};
// The right-hand kind marks the cell to its left and the left-hand kind the cell to its right,
// both with the same ground value.
constexpr Mark kShanziRight[] = {F(0, -1, D::Enemy_598_Level50_ShanziRight, S::RollOnDeath)};
constexpr Mark kShanziLeft[] = {F(0, +1, D::Enemy_598_Level50_ShanziRight, S::RollOnDeath)};
constexpr Mark k3Years[] = {M(0, -1, LL), M(+1, -1, LL), M(+1, 0, LL), M(+1, +1), M(0, +1)};
// On the ground four cells get LL and (+1, +1) gets Danger; on the second floor all five get
// RollOnDeath. The tile's own cell is included, and (0, +1) is not.
constexpr Mark kStar[] = {F(0, -1, LL, S::RollOnDeath), F(+1, -1, LL, S::RollOnDeath), F(+1, 0, LL, S::RollOnDeath),
                          F(+1, +1, D::Danger, S::RollOnDeath), F(0, 0, LL, S::RollOnDeath)};
constexpr Mark kGuiwawaRight[] = {F(+1, -1, D::Danger, S::NotJumpToDeath)};
constexpr Mark kGuiwawaLeft[] = {F(+1, +1, D::Danger, S::NotJumpToDeath)};
constexpr Mark kNotJumpLeft[] = {F(0, -1, D::Danger, S::NotJumpToDeath)};
constexpr Mark kNotJumpRight[] = {F(0, +1, D::Danger, S::NotJumpToDeath)};
constexpr Mark kRollSides[] = {F(0, +1, D::Danger, S::RollOnDeath), F(0, -1, D::Danger, S::RollOnDeath)};

// The middle value is onlyWithRecord, true just for the snaker kinds at the top. Each row holds a
// span into one of the arrays above, so those arrays must keep static storage. A kind should be
// listed once: with two rows the later one would win in the lookup table, while Rows would still
// give both.
constexpr KindMarks kRows[] = {
    {A::EnemyRetroSnaker01, true, kSides},
    {A::EnemyRetroSnaker02, true, kSides},
    {A::EnemySnakerWallRight, true, kLeftOne},
    {A::EnemySnakerWallLeft, true, kRightOne},
    {A::EnemySnakerFrontMove, true, kSnakerFront},
    {A::EnemySnakerCoiled01, true, kSnakerCoiled},
    {A::EnemyGhostFormation1, false, kGhost1},
    {A::EnemyGhostFormation2, false, kGhost2},
    {A::EnemyDoorOpen, false, kDoorOpen},
    {A::EnemyDoorClose, false, kDoorOpen},
    {A::EnemyChrisCard_Snowman, false, kBothSides},
    {A::EnemyChrisCard_Spirit, false, kSpirit},
    {A::EnemyChrisCard_GingerbreadMan, false, kGingerbread},
    {A::EnemyChrisCard_Reindeer, false, kBothSides},
    {A::EnemyChrisCard_Environmental, false, kRightOne},
    {A::EnemyChrisCard_SantaClaus, false, kBothSides},
    {A::RotateChristmasTree, false, kCross},
    {A::EnemyLv25SoundLeft, false, kSoundLeft},
    {A::EnemyLv25SoundRight, false, kSoundRight},
    {A::EnemyLv25AirEye, false, kAirEye},
    {A::EnemyLv25Sound3, false, kSound3},
    {A::EnemyLv25Gyroscope, false, kGyroscope},
    {A::EnemyLv25Spring, false, kSpring},
    {A::EnemyLv26Door, false, kSides},
    {A::EnemyLv26God1, false, kGod1},
    {A::EnemyLv26FirePlace, false, kOwn},
    {A::EnemyLv26Castle, false, kSides},
    {A::EnemyLv26Pillars2, false, kSides},
    {A::EnemyLv28Wall, false, kSides},
    {A::EnemyLv28Wall2, false, kSides},
    {A::BeanLv28BasketballStandsLeft, false, kTallLeft},
    {A::BeanLv28BasketballStandsRight, false, kTallRight},
    {A::EnemyLv28HatPlayer, false, kOwnAir},
    {A::EnemyLv28Tyre, false, kTyre},
    {A::EnemyLv28Doors, false, kSides},
    {A::EnemyLv28Doors2, false, kSides},
    {A::EnemyLv28NetDie, false, kTallSides},
    {A::EnemyLv30Frankenstein, false, kBehind},
    {A::EnemyLv30Tombstone, false, kBehind},
    {A::EnemyLv30Vampire, false, kSides},
    {A::EnemyLv30Pumpkin2, false, kBehind},
    {A::EnemyLv30Door, false, kTallWide},
    {A::EnemyLv30MoveAfterTile, false, kTwoAhead},
    {A::EnemyLv30MoveBeforeTile, false, kTwoBehind},
    {A::EnemyLv32VerticalLever, false, kVerticalLever},
    {A::EnemyLv32Door, false, kSides},
    {A::EnemyLv32AirWheel, false, kAirSides},
    {A::EnemyLv32HorizontalLever, false, kDiciSides},
    {A::EnemyLv32Cannon, false, kCannon},
    {A::EnemyLv34Lutou, false, kSides},
    {A::EnemyLv34FirePlace, false, kLightLeftOne},
    {A::EnemyLv34Door1, false, kLightSides},
    {A::EnemyLv34Door2, false, kSides},
    {A::EnemyLv34FatherChristmas, false, kAround},
    {A::EnemyLv34GiftBox2, false, kGiftBox2},
    {A::EnemyLv34LollipopRight, false, kDiciRightTwo},
    {A::EnemyLv34LollipopLeft, false, kDiciLeftTwo},
    {A::EnemyLv37RobotLeft, false, kLeftOne},
    {A::EnemyLv37RobotRight, false, kRightOne},
    {A::EnemyLv37Door, false, kTallFour},
    {A::EnemyLv37KeyboardRight, false, kRightOne},
    {A::EnemyLv37Gear, false, kSides},
    {A::EnemyLv37KeyboardLeft, false, kLeftOne},
    {A::EnemyLv40PyramidBack, false, kTwoAhead},
    {A::EnemyLv40PyramidRight, false, kRightOne},
    {A::EnemyLv40PyramidLeft, false, kLeftOne},
    {A::EnemyLv40Bug, false, kSides},
    {A::EnemyLv40Door, false, kLightSides},
    {A::EnemyLv40Eye, false, kLightRightOne},
    {A::EnemyLv40Triangle, false, kTriangle},
    {A::EnemyLv40_CrossLeft, false, kLeftOne},
    {A::EnemyLv40_CrossRight, false, kRightOne},
    {A::EnemyLv42ThreeGlass, false, kThreeGlass},
    {A::EnemyLv42FieryRings, false, kFieryRings},
    {A::EnemyLv42PendulumLeft, false, kLeftOne},
    {A::EnemyLv42PendulumRight, false, kRightOne},
    {A::EnemyLv42MonocycleRight, false, kDiciRightTwo},
    {A::EnemyLv42MonocycleLeft, false, kDiciLeftTwo},
    {A::EnemyLv42TrojanLeft, false, kLeftOne},
    {A::EnemyLv42TrojanRight, false, kRightOne},
    {A::EnemyLv42Door, false, kDoor42},
    {A::EnemyLv44AD, false, kSides},
    {A::EnemyLv44TriangularLeft, false, kAheadLeft},
    {A::EnemyLv44TriangularRight, false, kAheadRight},
    {A::EnemyLv46door, false, kLightSides},
    {A::EnemyLv46door2, false, kLightSides},
    {A::EnemyLv46JiguanAnimation, false, kSides},
    {A::Enemy_550_Level48DoorLife, false, kLightSides},
    {A::Enemy_551_Level48DoorDie, false, kSides},
    {A::Enemy_555_Level48door, false, kDoor48},
    {A::Enemy_556_Level48clockLeft, false, kLightRightOne},
    {A::Enemy_557_Level48clockRight, false, kLightLeftOne},
    {A::Enemy_560_Level48ClubLeft, false, kLeftOne},
    {A::Enemy_560_Level48ClubRight, false, kRightOne},
    {A::Enemy_563_Level48Left, false, kLightRightOne},
    {A::Enemy_564_Level48Right, false, kLightLeftOne},
    {A::Enemy_565_Level48CenterLeft, false, kSides},
    {A::Enemy_567_Level48dunzi, false, kRightOne},
    {A::Enemy_570_Level48dunzi, false, kLightRightOne},
    {A::Enemy_576_Level48zhuziLeft, false, kRightOne},
    {A::Enemy_577_Level48zhuziRight, false, kLeftOne},
    {A::Enemy_580_Level48baizhong, false, kSides},
    {A::Enemy_582_Level48CenterRight, false, kSides},
    {A::Enemy_598_Level50_ShanziRight, false, kShanziRight},
    {A::Enemy_599_Level50_ShanziLeft, false, kShanziLeft},
    {A::Enemy_600_Level50_Door, false, kLightSides},
    {A::Enemy_601_Level50_DoorDie, false, kSides},
    {A::Enemy_611_Level50_3Years, false, k3Years},
    {A::Enemy_612_Level50_star, false, kStar},
    {A::Enemy_633_Level52_Guiwawa_Right, false, kGuiwawaRight},
    {A::Enemy_635_Level52_Guiwawa_Left, false, kGuiwawaLeft},
    {A::Enemy_637_Level52_Nanguaren_Left, false, kNotJumpLeft},
    {A::Enemy_639_Level52_Nanguaren_Right, false, kNotJumpRight},
    {A::Enemy_649_Level52_Hand_Left, false, kNotJumpLeft},
    {A::Enemy_651_Level52_Hand_Right, false, kNotJumpRight},
    {A::Enemy_653_Level52_Dianju_Left, false, kNotJumpLeft},
    {A::Enemy_655_Level52_Dianju_Right, false, kNotJumpRight},
    {A::Enemy_657_Level52_Door1, false, kRollSides},
    {A::Enemy_659_Level52_Door2, false, kRollSides},
    {A::Enemy_661_Level52_Door3, false, kRollSides},
};

// Filled in two passes whose order matters. The first gives each slot its own kind and an empty
// mark list, so a kind absent from kRows still reads back as itself; the second overwrites the
// listed kinds. Swapping them would wipe out the marks.
struct Table {
  std::array<KindMarks, anim_types::Count> byKind{};
  constexpr Table() {
    for (int k = 0; k < anim_types::Count; ++k) byKind[static_cast<size_t>(k)] = {static_cast<A>(k), false, {}};
    for (const KindMarks& row : kRows) byKind[static_cast<size_t>(row.kind)] = row;
  }
};
// Being constexpr, the table is computed by the compiler, so it is ready before any run-time
// initialisation, and a listed kind outside the array would stop the build.
constexpr Table kTable{};
constexpr KindMarks kNothing{A::Null, false, {}};

}  // namespace

std::span<const KindMarks> Rows() { return kRows; }

// The reference points to static data and stays valid for the whole run. A value outside 0 to
// Count - 1 gets kNothing, whose kind is Null rather than the value asked for.
const KindMarks& Of(tile_types::AnimType kind) {
  const int k = static_cast<int>(kind);
  if (k < 0 || k >= anim_types::Count) return kNothing;
  return kTable.byKind[static_cast<size_t>(k)];
}

// A kind with no marks falls through the loop without touching a cell. For a kind that needs a
// record, a missing one drops the whole list, not single marks.
void Apply(Tile& tile, bool hasRecord) {
  const KindMarks& row = Of(tile.animType);
  if (row.onlyWithRecord && !hasRecord) return;
  for (const Mark& m : row.marks) {
    if (m.side == Side::WhenRight && tile.direction != Direction::Right) continue;
    if (m.side == Side::WhenLeft && tile.direction != Direction::Left) continue;
    // A tile at row 20, column 2 with kGhost2 marks (22, 2), (24, 1), (24, 3) and (26, 2) in turn.
    const int r = tile.RowIndex() + m.row;
    const int c = tile.TileIndex() + m.column;
    // Both conditions are needed: a second-floor tile whose mark has no second value still takes
    // the ground branch. Each mark that passes the direction test therefore makes exactly one
    // setter call.
    if (m.hasSecond && tile.IsSecondFloor) {
      tile.SetAppointSecondTileDanger(r, c, m.second);
    } else {
      tile.SetAppointTileDanger(r, c, m.ground);
    }
  }
}

}  // namespace danger_marks
