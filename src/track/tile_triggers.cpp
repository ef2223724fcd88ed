// The configuration of pickups and of the trigger tiles (laser triggers, beans, teleports).

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "app/core/debuger.h"
#include "track/level_designer.h"
#include "track/tile.h"
#include "track/tile_val.h"

namespace {

using A = Tile::AnimType;
using N = PrefabName;
using T = PrefabType;
using V = TileVal;

// ---- Pickups, one row per pickup kind in value order ----
struct PickupRow {
  // Copied to HasStar, which ConfigurePickup also consults when the pickup type has no row.
  bool hasStar;
  A kind;
  N name;
  bool slider;
};
// Looked up by position, so the row order must follow the values of the pickup type. A kind
// inserted in the middle needs its row at the same place, or all later kinds shift.
constexpr std::array<PickupRow, 8> kPickups = {{
    {false, A::Pickup, N::PickupBig, false},          // Big
    {false, A::PickupFloater, N::PickupBig, false},   // BigFloater
    {false, A::PickupSlider, N::PickupBig, true},     // BigSlider
    {true, A::Star, N::pickupCrown, false},           // Star
    {true, A::StarFloater, N::pickupCrown, false},    // StarFloater
    {true, A::StarSlider, N::pickupCrown, true},      // StarSlider
    {false, A::PickupAirBig, N::PickupBig, false},    // AirBig
    {true, A::PickupAirBig, N::pickupCrown, false},   // AirCrown
}};

// ---- Beans, one row per code in code order ----
enum class Sound { Unset, None, Main, Both };

// The rows are filled by position, so moving a field or adding one in the middle changes the
// meaning of the bare true and false values in the table. Defaults mean that the tile keeps its
// setting.
struct BeanRow {
  // Codes listed together get the same settings, such as the two pipe entries on different floors.
  std::initializer_list<TileVal> codes;
  std::optional<A> kind;  // empty: the code table's kind stays
  std::optional<T> templateType;  // empty: no template is set
  N templateName = N::Null;
  // Unset leaves both audio flags alone, whereas None clears them.
  Sound sound = Sound::Unset;
  // False does not make the addition switchable; it only refrains from turning that off.
  bool fixedAddition = false;
  bool switchable = false;
  bool jump = false;
  bool superJump = false;
  bool geoHidden = false;
  bool notDangerous = false;
  // Undoes the HasAddition that ConfigureBean sets at its start.
  bool noAddition = false;
  // A theme variant of the template.
  std::initializer_list<int> altThemes = {};
  // Used instead of templateName in the themes listed in altThemes; the prefab type is the same
  // for both.
  N altName = N::Null;
};

// The list is static because callers keep a reference to it after the call; it is built on first
// use.
const std::initializer_list<BeanRow>& Beans() {
  static const std::initializer_list<BeanRow> rows = {
      {{V::EnemySmallBean}, {}, T::Bean, N::EnemySmallBean, Sound::Main, false, true},
      {{V::EnemyBigBean}, A::BigBean, T::Bean, N::EnemyBigBean, Sound::Main, false, true},
      {{V::BeanLv25Accelerate}, A::BigBean, T::Bean, N::BeanLv25Accelerate, Sound::None, true},
      {{V::BeanLv25Deceleration}, A::BigBean, T::Bean, N::BeanLv25Deceleration, Sound::None, true},
      {{V::BeanLv25BrigdeUp}, A::BeanLv25BrigdeUp, T::Bean, N::BeanLv25BrigdeUp, Sound::None, true},
      {{V::BeanLv25BrigdeDown}, A::BeanLv25BrigdeDown, T::Bean, N::BeanLv25BrigdeDown, Sound::None, true},
      {{V::BackwardQueryLv26shangpoLeft}, A::BackwardQueryLv26shangpoLeft, T::Enemy, N::BackwardQueryLv26shangpoLeft,
       Sound::None, true},
      {{V::BackwardQueryLv26shangpoRight}, A::BackwardQueryLv26shangpoRight, T::Enemy,
       N::BackwardQueryLv26shangpoRight, Sound::None, true},
      {{V::EnemyLv26FirePlace}, A::EnemyLv26FirePlace, T::Bean, N::EnemyLv26FirePlace, Sound::None, true},
      {{V::EnemyLv34Snow}, A::EnemyLv34Snow, T::Bean, N::EnemyLv34Snow, Sound::None},
      {{V::BeanLv28BouncePlate}, A::BeanLv28BouncePlate, T::Bean, N::BeanLv28BouncePlate, Sound::None, true, false,
       true, true, false, true, false, {62, 63}, N::BeanLv44BouncePlate},
      {{V::BeanLv28BasketballStandsLeft}, A::BeanLv28BasketballStandsLeft, T::Enemy, N::BeanLv28BasketballStandsLeft,
       Sound::None},
      {{V::BeanLv28BasketballStandsRight}, A::BeanLv28BasketballStandsRight, T::Enemy,
       N::BeanLv28BasketballStandsRight, Sound::None},
      {{V::BeanLv28Net}, A::BigBean, T::Bean, N::BeanLv28Net, Sound::None, true},
      {{V::BeanLv28BasketballStandsCenter}, A::BeanLv28BasketballStandsCenter, T::Enemy,
       N::BeanLv28BasketballStandsCenter, Sound::None},
      {{V::BeanSimulationNet}, {}, T::Bean, N::BeanSimulationNet, Sound::None, true},
      {{V::EnemySimulationDie}, {}, {}, N::Null, Sound::None, false, false, false, false, true, false, true},
      {{V::BeanLv28Button}, A::BeanLv28Button, T::Bean, N::BeanLv28Button, Sound::None, false, false, false, false,
       false, false, false, {50, 51}, N::BeanLv32Button},
      {{V::BeanJump10Tile}, A::BeanJump10Tile, T::Bean, N::BeanJump10Tile, Sound::None},
      {{V::BeanBack6Tile}, A::BeanBack6Tile, T::Bean, N::BeanBack6Tile, Sound::None, false, false, false, false, true},
      {{V::BeanLv30Cobweb}, A::BeanLv30Cobweb, T::Bean, N::BeanLv30Cobweb, Sound::None},
      {{V::BeanSimulationDeceleration}, {}, T::Bean, N::BeanSimulationDeceleration, Sound::None},
      {{V::BeanLv32StartReverse}, {}, T::Bean, N::BeanLv32StartReverse, Sound::None},
      {{V::BeanLv32EndReverse}, {}, T::Bean, N::BeanLv32EndReverse, Sound::None},
      {{V::BeanLv34GiftBox}, A::BeanLv34GiftBox, T::Bean, N::BeanLv34GiftBox, Sound::Both},
      {{V::BeanLv34FatherChristmaShow}, {}, T::Bean, N::BeanLv34FatherChristmaShow, Sound::None},
      {{V::BeanLv34FatherChristmaHide}, {}, T::Bean, N::BeanLv34FatherChristmaHide, Sound::None},
      {{V::BeanLv40ShowButton}, A::BeanLv40ShowButton, T::Bean, N::BeanLv40ShowButton, Sound::None, false, false, true},
      {{V::BeanLv40HideButton}, {}, T::Bean, N::BeanLv40HideButton, Sound::None},
      {{V::BeanLv42ClownDown}, A::BeanLv42ClownDown, T::Bean, N::BeanLv42ClownDown, Sound::Main, false, false, true,
       false, true},
      {{V::SimulationAirKillBall, V::SimulationGoal}, {}, T::Bean, N::SimulationAirKillBall, Sound::Main},
      {{V::BeanLv44_Net}, A::BeanLv44_Net, T::Bean, N::BeanLv44_Net, Sound::None},
      {{V::BeanLv44_Hand}, A::BeanLv44_Hand, T::Bean, N::BeanLv44_Hand, Sound::None},
      {{V::BeanLv44ShootBall}, A::BeanLv44ShootBall, T::Bean, N::BeanLv44ShootBall, Sound::None, false, false, true,
       true},
      {{V::EnemyLv46door2, V::EnemyLv46door2MergeBall}, A::EnemyLv46door2, T::Bean, N::EnemyLv46door2, Sound::None},
      {{V::BeanLv48Fly}, A::BeanLv48Fly, T::Bean, N::BeanLv48Fly, Sound::None},
      {{V::BeanDouableJumpTile}, {}, T::Bean, N::BeanDouableJumpTile, Sound::None, false, true, false, false, true},
      {{V::Bean_603_Level50_PipeIn, V::Second_Bean_626_Level50_PipeIn}, A::Bean_603_Level50_PipeIn, T::Bean,
       N::Bean_603_Level50_PipeIn, Sound::None},
      {{V::Bean_604_Level50_PipeOut, V::Second_Bean_627_Level50_PipeOut}, A::Bean_604_Level50_PipeOut, T::Bean,
       N::Bean_604_Level50_PipeOut, Sound::None},
  };
  return rows;
}

template <class Value>
bool Contains(std::initializer_list<Value> list, Value value) {
  for (Value v : list) {
    if (v == value) return true;
  }
  return false;
}

bool IsCode(int typeVal, TileVal code) { return typeVal == static_cast<int>(code); }

}  // namespace

void Tile::ConfigurePickup() {
  CanHaveMiniPickup = false;
  HasPickup = true;
  Value = 1;
  ExtraValuePercent = 0.0f;
  N name = N::PickupBig;
  const int p = static_cast<int>(pickupType);
  // The cast value is checked before it serves as an index: with eight rows, 0 to 7 are accepted
  // and anything else takes the logged fallback.
  if (p >= 0 && p < static_cast<int>(kPickups.size())) {
    const PickupRow& row = kPickups[static_cast<size_t>(p)];
    HasStar = row.hasStar;
    animType = row.kind;
    name = row.name;
    // Only switched on here, so a tile already marked as a slider stays one for the other kinds.
    if (row.slider) IsSlider = true;
  } else {
    Debuger::LogErrorFormat(
        "TILE: ERROR: Encountered unhandled pickup type of {0} in Tile.ConfigurePickup()'s case statement.  Check logic",
        tile_types::Name(pickupType));
    animType = A::Pickup;
    // The table was not used, so HasStar still holds its earlier value and picks between crown and
    // plain pickup.
    name = HasStar ? N::pickupCrown : N::PickupBig;
  }
  HasAddition = true;
  AdditionPrefabID = ::PrefabID(T::Pickup, name);
  // Decided by the tile's code, independently of the pickup type handled above.
  if (IsCode(TypeVal, V::PickupStarJumpLeft) || IsCode(TypeVal, V::PickupStarJumpRight)) IsStarJumpSlider = true;
}

void Tile::ConfigureLaserTrigger() {
  HasAddition = true;
  // The two codes exclude each other, so at most one key is written. With any other code the key
  // stays as it was, though HasAddition is already set.
  if (IsCode(TypeVal, V::TriggerRedLaser)) AdditionPrefabID = ::PrefabID(T::LaserTrigger, N::TrrigerRedLaser);
  if (IsCode(TypeVal, V::TriggerGreenLaser)) AdditionPrefabID = ::PrefabID(T::LaserTrigger, N::TrrigerGreenLaser);
  HasAudio = true;
  HasAltAudio = false;
  // Allows the addition to change its look when the trigger is used; the bean rows choose this one
  // by one.
  IsAdditionSwitchable = true;
}

void Tile::ConfigureBean() {
  HasAddition = true;
  // The first row that lists the code is applied and ends the search. A code without a row leaves
  // the tile with HasAddition set and nothing else changed.
  for (const BeanRow& row : Beans()) {
    if (!Contains(row.codes, static_cast<TileVal>(TypeVal))) continue;
    // Dereferenced only when present, as an empty optional holds no kind to copy.
    if (row.kind) animType = *row.kind;
    if (row.templateType) {
      // For BeanLv28BouncePlate, theme 62 gives BeanLv44BouncePlate and theme 61 the ordinary
      // template. The theme is asked for only when the row lists alternatives.
      const bool alt = row.altThemes.size() > 0 && Contains(row.altThemes, LevelDesigner::CurrentWorldThemeNumber());
      AdditionPrefabID = ::PrefabID(*row.templateType, alt ? row.altName : row.templateName);
    }
    switch (row.sound) {
      case Sound::None: HasAudio = HasAltAudio = false; break;
      case Sound::Main: HasAudio = true; HasAltAudio = false; break;
      case Sound::Both: HasAudio = HasAltAudio = true; break;
      case Sound::Unset: break;
    }
    if (row.fixedAddition) IsAdditionSwitchable = false;
    // Checked after fixedAddition, so a row with both flags would end up switchable.
    if (row.switchable) IsAdditionSwitchable = true;
    // This flag and those below work in one direction: a false in the row does not reset what the
    // tile had before.
    if (row.jump) IsJump = true;
    if (row.superJump) IsSuperJump = true;
    if (row.geoHidden) IsGeoHidden = true;
    if (row.notDangerous) IsDangerous = false;
    // Comes after the assignment at the top, so a purely logical bean such as EnemySimulationDie
    // ends up with no addition to display.
    if (row.noAddition) HasAddition = false;
    return;
  }
}

void Tile::ConfigureBackwardQuery() {
  HasAddition = true;
  // Other backward query codes keep their key, animation and audio settings and only get
  // HasAddition.
  if (!IsCode(TypeVal, V::BackwardQueryLv26shunyiStart) && !IsCode(TypeVal, V::BackwardQueryLv26shunyiEnd)) return;
  const bool end = IsCode(TypeVal, V::BackwardQueryLv26shunyiEnd);
  AdditionPrefabID =
      ::PrefabID(T::BackwardQuery, end ? N::BackwardQueryLv26shunyiEnd : N::BackwardQueryLv26shunyiStart);
  // Both teleport ends share the start's animation kind; only their templates differ.
  animType = A::BackwardQueryLv26shunyiStart;
  // With HasAudio off the tile has no sound of its own; the teleport sound comes from the ball in
  // QueryEnd.
  HasAudio = HasAltAudio = false;
  IsAdditionSwitchable = false;
}
