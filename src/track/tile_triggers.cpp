// The configuration of pickups and of the trigger tiles (laser triggers, beans, teleports).

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "app/core/debuger.h"
#include "track/level_designer.h"
#include "track/tile.h"

namespace {

using A = Tile::AnimType;
using N = PrefabName;
using T = PrefabType;

// ---- Pickups, one row per pickup kind in value order ----
struct PickupRow {
  bool hasStar;
  A kind;
  N name;
  bool slider;
};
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

struct BeanRow {
  std::initializer_list<int> codes;
  std::optional<A> kind;  // empty: the code table's kind stays
  std::optional<T> templateType;  // empty: no template is set
  N templateName = N::Null;
  Sound sound = Sound::Unset;
  bool fixedAddition = false;
  bool switchable = false;
  bool jump = false;
  bool superJump = false;
  bool geoHidden = false;
  bool notDangerous = false;
  bool noAddition = false;
  // A theme variant of the template.
  std::initializer_list<int> altThemes = {};
  N altName = N::Null;
};

const std::initializer_list<BeanRow>& Beans() {
  static const std::initializer_list<BeanRow> rows = {
      {{246}, {}, T::Bean, N::EnemySmallBean, Sound::Main, false, true},
      {{247}, A::BigBean, T::Bean, N::EnemyBigBean, Sound::Main, false, true},
      {{307}, A::BigBean, T::Bean, N::BeanLv25Accelerate, Sound::None, true},
      {{308}, A::BigBean, T::Bean, N::BeanLv25Deceleration, Sound::None, true},
      {{312}, A::BeanLv25BrigdeUp, T::Bean, N::BeanLv25BrigdeUp, Sound::None, true},
      {{316}, A::BeanLv25BrigdeDown, T::Bean, N::BeanLv25BrigdeDown, Sound::None, true},
      {{335}, A::BackwardQueryLv26shangpoLeft, T::Enemy, N::BackwardQueryLv26shangpoLeft, Sound::None, true},
      {{336}, A::BackwardQueryLv26shangpoRight, T::Enemy, N::BackwardQueryLv26shangpoRight, Sound::None, true},
      {{340}, A::EnemyLv26FirePlace, T::Bean, N::EnemyLv26FirePlace, Sound::None, true},
      {{349}, A::EnemyLv34Snow, T::Bean, N::EnemyLv34Snow, Sound::None},
      {{352}, A::BeanLv28BouncePlate, T::Bean, N::BeanLv28BouncePlate, Sound::None, true, false, true, true, false,
       true, false, {62, 63}, N::BeanLv44BouncePlate},
      {{353}, A::BeanLv28BasketballStandsLeft, T::Enemy, N::BeanLv28BasketballStandsLeft, Sound::None},
      {{354}, A::BeanLv28BasketballStandsRight, T::Enemy, N::BeanLv28BasketballStandsRight, Sound::None},
      {{355}, A::BigBean, T::Bean, N::BeanLv28Net, Sound::None, true},
      {{363}, A::BeanLv28BasketballStandsCenter, T::Enemy, N::BeanLv28BasketballStandsCenter, Sound::None},
      {{364}, {}, T::Bean, N::BeanSimulationNet, Sound::None, true},
      {{366}, {}, {}, N::Null, Sound::None, false, false, false, false, true, false, true},
      {{367}, A::BeanLv28Button, T::Bean, N::BeanLv28Button, Sound::None, false, false, false, false, false, false,
       false, {50, 51}, N::BeanLv32Button},
      {{368}, A::BeanJump10Tile, T::Bean, N::BeanJump10Tile, Sound::None},
      {{369}, A::BeanBack6Tile, T::Bean, N::BeanBack6Tile, Sound::None, false, false, false, false, true},
      {{383}, A::BeanLv30Cobweb, T::Bean, N::BeanLv30Cobweb, Sound::None},
      {{384}, {}, T::Bean, N::BeanSimulationDeceleration, Sound::None},
      {{386}, {}, T::Bean, N::BeanLv32StartReverse, Sound::None},
      {{387}, {}, T::Bean, N::BeanLv32EndReverse, Sound::None},
      {{406}, A::BeanLv34GiftBox, T::Bean, N::BeanLv34GiftBox, Sound::Both},
      {{413}, {}, T::Bean, N::BeanLv34FatherChristmaShow, Sound::None},
      {{414}, {}, T::Bean, N::BeanLv34FatherChristmaHide, Sound::None},
      {{469}, A::BeanLv40ShowButton, T::Bean, N::BeanLv40ShowButton, Sound::None, false, false, true},
      {{470}, {}, T::Bean, N::BeanLv40HideButton, Sound::None},
      {{488}, A::BeanLv42ClownDown, T::Bean, N::BeanLv42ClownDown, Sound::Main, false, false, true, false, true},
      {{492, 508}, {}, T::Bean, N::SimulationAirKillBall, Sound::Main},
      {{494}, A::BeanLv44_Net, T::Bean, N::BeanLv44_Net, Sound::None},
      {{495}, A::BeanLv44_Hand, T::Bean, N::BeanLv44_Hand, Sound::None},
      {{514}, A::BeanLv44ShootBall, T::Bean, N::BeanLv44ShootBall, Sound::None, false, false, true, true},
      {{526, 545}, A::EnemyLv46door2, T::Bean, N::EnemyLv46door2, Sound::None},
      {{550}, A::BeanLv48Fly, T::Bean, N::BeanLv48Fly, Sound::None},
      {{585}, {}, T::Bean, N::BeanDouableJumpTile, Sound::None, false, true, false, false, true},
      {{604, 627}, A::Bean_603_Level50_PipeIn, T::Bean, N::Bean_603_Level50_PipeIn, Sound::None},
      {{605, 628}, A::Bean_604_Level50_PipeOut, T::Bean, N::Bean_604_Level50_PipeOut, Sound::None},
  };
  return rows;
}

bool Contains(std::initializer_list<int> list, int value) {
  for (int v : list) {
    if (v == value) return true;
  }
  return false;
}

}  // namespace

void Tile::ConfigurePickup() {
  CanHaveMiniPickup = false;
  HasPickup = true;
  Value = 1;
  ExtraValuePercent = 0.0f;
  N name = N::PickupBig;
  const int p = static_cast<int>(pickupType);
  if (p >= 0 && p < static_cast<int>(kPickups.size())) {
    const PickupRow& row = kPickups[static_cast<size_t>(p)];
    HasStar = row.hasStar;
    animType = row.kind;
    name = row.name;
    if (row.slider) IsSlider = true;
  } else {
    Debuger::LogError("TILE: ERROR: Encountered unhandled pickup type of " + tile_types::Name(pickupType) +
                      " in Tile.ConfigurePickup()'s case statement.  Check logic");
    animType = A::Pickup;
    name = HasStar ? N::pickupCrown : N::PickupBig;
  }
  HasAddition = true;
  AdditionPrefabID = ::PrefabID(T::Pickup, name);
  if (TypeVal == 265 || TypeVal == 266) IsStarJumpSlider = true;
}

void Tile::ConfigureLaserTrigger() {
  HasAddition = true;
  if (TypeVal == 77) AdditionPrefabID = ::PrefabID(T::LaserTrigger, N::TrrigerRedLaser);
  if (TypeVal == 78) AdditionPrefabID = ::PrefabID(T::LaserTrigger, N::TrrigerGreenLaser);
  HasAudio = true;
  HasAltAudio = false;
  IsAdditionSwitchable = true;
}

void Tile::ConfigureBean() {
  HasAddition = true;
  for (const BeanRow& row : Beans()) {
    if (!Contains(row.codes, TypeVal)) continue;
    if (row.kind) animType = *row.kind;
    if (row.templateType) {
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
    if (row.switchable) IsAdditionSwitchable = true;
    if (row.jump) IsJump = true;
    if (row.superJump) IsSuperJump = true;
    if (row.geoHidden) IsGeoHidden = true;
    if (row.notDangerous) IsDangerous = false;
    if (row.noAddition) HasAddition = false;
    return;
  }
}

void Tile::ConfigureBackwardQuery() {
  HasAddition = true;
  if (TypeVal != 328 && TypeVal != 333) return;
  AdditionPrefabID = ::PrefabID(T::BackwardQuery, TypeVal == 333 ? N::BackwardQueryLv26shunyiEnd
                                                                 : N::BackwardQueryLv26shunyiStart);
  animType = A::BackwardQueryLv26shunyiStart;
  HasAudio = HasAltAudio = false;
  IsAdditionSwitchable = false;
}
