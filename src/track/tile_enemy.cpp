// Tile::ConfigureEnemy: turns an enemy tile's danger type into its animation kind, addition template,
// display, sound and play flags, and the shape in which it makes its neighbours dangerous.
//
// One rule row per group of danger types, in this order: own-name hazards, fixed hazards, hazards chosen
// by the tile code, hazards chosen by the world's theme and switches, and the danger types this step does
// not know. "Own name" links a danger type to the animation kind and template spelled exactly like it;
// the links go by spelling because the three enumerations number their values differently.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/core/debuger.h"
#include "engine/scene/transform.h"
#include "track/level_designer.h"
#include "track/tile.h"
#include "track/tile_val.h"
#include "track/tile_enemy_rules.h"
#include "util/math/randomizer.h"

namespace {

using D = Tile::DangerType;
using A = Tile::AnimType;
using N = PrefabName;
using S = Tile::DangerSpreadType;

struct Spread {
  S shape;
  int length;
  bool heat;
};

// What a rule sets besides the kind and the template; the defaults are the entry state of every enemy.
struct Settings {
  bool audio = true;
  bool altAudio = false;
  bool dangerous = true;
  bool geoHidden = false;
  bool roller = false;
  bool shadow = false;
  bool turret = false;
  bool jump = false;
  bool superJump = false;
  bool switchable = true;
  bool base = false;
  bool slider = false;
  bool successiveJump = false;
  bool simulationJump = false;
  std::optional<Spread> spread;
};

enum class Rule { OwnName, Fixed, ByCode, ByWorld, Unconfigured };
enum class Choice { OwnName, Fixed, Unchanged, None };

struct AnimChoice {
  Choice choice = Choice::OwnName;
  A value = A::Null;
};
struct TemplateChoice {
  Choice choice = Choice::OwnName;
  N value = N::Null;
};

AnimChoice Kind(A a) { return {Choice::Fixed, a}; }
constexpr AnimChoice kOwnKind{Choice::OwnName, A::Null};
constexpr AnimChoice kKeepKind{Choice::Unchanged, A::Null};
TemplateChoice Template(N n) { return {Choice::Fixed, n}; }
constexpr TemplateChoice kOwnTemplate{Choice::OwnName, N::Null};
constexpr TemplateChoice kNoAddition{Choice::None, N::Null};

struct EnemyRule {
  Rule rule;
  std::vector<D> dangers;
  Settings settings;
  AnimChoice anim = kOwnKind;
  TemplateChoice addition = kOwnTemplate;
  // Rows chosen by the code or the world: the step that decides everything for them.
  void (*configure)(Tile&) = nullptr;
};

// ---- Helpers of the world-chosen rows ----

struct ThemeTemplate {
  std::initializer_list<int> themes;
  N name;
};

N ByTheme(std::initializer_list<ThemeTemplate> table, N otherwise) {
  const int theme = LevelDesigner::CurrentWorldThemeNumber();
  for (const ThemeTemplate& row : table) {
    for (int t : row.themes) {
      if (t == theme) return row.name;
    }
  }
  return otherwise;
}

bool ThemeIs(std::initializer_list<int> themes) {
  const int theme = LevelDesigner::CurrentWorldThemeNumber();
  for (int t : themes) {
    if (t == theme) return true;
  }
  return false;
}

void SetAddition(Tile& t, N name) { t.AdditionPrefabID = PrefabID(PrefabType::Enemy, name); }

void SetSpreader(Tile& t, S shape, int length, bool heat) {
  t.IsDangerSpreader = true;
  t.dangerSpreadType = shape;
  t.dangerSpreadLength = length;
  if (heat) t.IsDangerHeatSpreader = true;
}

void ConfigureRiser(Tile& t) {
  const bool slider = t.dangerType == D::RiserSlider;
  t.IsSlider = t.IsSlider || slider;
  t.HasAudio = true;
  if (LevelDesigner::GenerateTrees()) {
    const bool heads = Randomizer::FlipACoin();
    N name;
    if (heads) {
      name = ByTheme({{{12, 13}, N::Lv8TreeSmall1}, {{14}, N::Them14TreeSmall1}, {{22, 23, 24}, N::Lv11TreeSmall}},
                     N::TreeSmall1);
      t.alternateAnim.Value(false);
    } else {
      name = ByTheme({{{12, 13}, N::Lv8TreeSmall2}, {{14}, N::Them14TreeSmall2}, {{22, 23, 24}, N::Lv11TreeSmall}},
                     N::TreeSmall2);
      t.alternateAnim.Special(true);
    }
    // These two themes always show the second small tree, whatever the coin said.
    if (ThemeIs({32, 33})) {
      name = N::Lv8TreeSmall2;
      t.alternateAnim.Special(true);
    }
    SetAddition(t, name);
    t.animType = slider ? A::TreeSlider : A::Tree;
    t.IsAdditionSwitchable = false;
    t.HasAdditionShadow = true;
    t.HasAdditionBase = true;
  } else if (LevelDesigner::GeneratePyramids()) {
    SetAddition(t, N::PyramidSmall);
    t.animType = slider ? A::PyramidSlider : A::Pyramid;
    t.IsAdditionSwitchable = false;
    t.HasAdditionShadow = true;
  } else {
    t.animType = slider ? A::RiserSlider : A::Riser;
    SetAddition(t, ByTheme({{{18, 19, 20, 21, 29}, N::Lv10Riser},
                            {{25, 26}, N::LV14EnemyRiser},
                            {{27, 28}, N::Lv15Riser},
                            {{50, 51, 67}, N::EnemyLv32ColumnSlider},
                            {{52, 53}, N::EnemyLv34ColumnSlider}},
                           N::Riser));
    t.HasAdditionBase = true;
  }
}

void ConfigureFloater(Tile& t) {
  t.animType = A::Floater;
  SetAddition(t, ByTheme({{{15, 16}, N::LV9_Floater}}, N::Floater));
  if (t.dangerType == D::FloaterGround) {
    t.HasAdditionShadow = true;
  } else {
    t.IsGeoHidden = true;
    t.IsAirbourne = true;
  }
  t.HasAudio = true;
}

void ConfigureCrusher(Tile& t) {
  t.animType = A::Crusher;
  SetAddition(t, ByTheme({{{18, 19, 20, 21, 29}, N::Lv10Crusher}}, N::Crusher));
  t.HasAdditionShadow = true;
  t.hasLimitedAudioPlay = true;
  t.HasAudio = true;
  if (t.dangerType == D::CrusherSafe) t.alternateAnim.Value(true);
}

void ConfigureBinary(Tile& t) {
  const D d = t.dangerType;
  const int length = d == D::Binary ? 2 : (d == D::BinaryOffset || d == D::BinaryMini) ? 1 : 0;
  SetSpreader(t, S::OneSide, length, false);
  t.hasLimitedAudioPlay = true;
  t.alternateAnim.Value(t.direction == Direction::Right);
  t.IsAdditionSwitchable = false;
  t.HasAdditionBase = true;
  t.HasAudio = true;
  if (d == D::BinaryMini || d == D::BinaryMiniOffset) {
    t.animType = A::BinarySlasherMini;
    SetAddition(t, N::BinaryMini);
    return;
  }
  bool hammer = true;
  if (LevelDesigner::GenerateHammersAndSlashers()) {
    hammer = Randomizer::FlipACoin();
  } else if (LevelDesigner::GenerateHammers()) {
    hammer = true;
  } else if (LevelDesigner::GenerateSlashers()) {
    hammer = false;
  } else {
    Debuger::LogErrorFormat(
        "TILE: ERROR: Unable to determine Binary type for Enemy Binary {0} based on LevelDesigner values - check "
        "LevelDesigner BinaryMode type values",
        t.ToString());
  }
  if (hammer) {
    t.animType = A::BinaryHammer;
    SetAddition(t, N::Pounder);
  } else {
    t.animType = A::BinarySlasher;
    SetAddition(t, ByTheme({{{27, 28, 32, 33}, N::Lv15Slasher}}, N::Slasher));
  }
  if (d == D::BinaryOffset) {
    t.hitMarginY = 0.125f;
    t.AdditionOffset = t.direction == Direction::Right ? -1 : 1;
  }
}

void ConfigureRoller(Tile& t) {
  t.animType = A::Roller;
  t.IsRoller = true;
  SetAddition(t, ByTheme({{{25, 26, 30, 31}, N::LV14EnemyRoller},
                          {{27, 28, 32, 33}, N::ChristmasManRoller},
                          {{41, 42}, N::EnemyLv25GunLun},
                          {{45, 46}, N::EnemyLv28GunLun},
                          {{50, 51}, N::EnemyLv32GunLun},
                          {{52, 53}, N::EnemyLv34GunLun},
                          {{55, 56, 57}, N::EnemyLv37GunLun},
                          {{62, 63}, N::EnemyLv44GunLun},
                          {{64, 65, 66}, N::EnemyLv46GunLun},
                          {{67, 68, 69, 70, 71}, N::Enemy_579_Level48ClockRight},
                          {{72, 73}, N::EnemyLv50GunLun}},
                         N::Roller));
  t.HasAdditionShadow = true;
  t.HasAudio = false;
}

void ConfigureTallTree(Tile& t) {
  const bool slider = t.dangerType == D::TallTreeSlider;
  t.IsSlider = t.IsSlider || slider;
  if (LevelDesigner::GenerateTowers()) {
    t.animType = slider ? A::TowerSlider : A::Tower;
    SetAddition(t, N::Tower);
  } else if (LevelDesigner::GenerateTeslas()) {
    t.animType = slider ? A::TeslaSlider : A::Tesla;
    SetAddition(t, N::TeslaTower);
    t.HasAltAudio = true;
  } else if (LevelDesigner::GenerateBuildings()) {
    t.animType = slider ? A::BuildingSlider : A::Building;
    SetAddition(t, N::Building);
  } else {
    t.animType = slider ? A::TreeSlider : A::Tree;
    t.HasAdditionShadow = true;
    t.alternateAnim.Value(true);
    SetAddition(t, ByTheme({{{12, 13, 32, 33}, N::Lv8TreeTall},
                            {{14}, N::Them14TreeTall},
                            {{22, 23, 24}, N::LV11TreeTall},
                            {{25, 26}, N::LV14EnemyBuilding},
                            {{27, 28}, N::Lv15Talltree},
                            {{50, 51, 67}, N::EnemyLv32LongColumnSlider},
                            {{52, 53}, N::EnemyLv34Tree2}},
                           N::TreeTall));
  }
  t.HasAdditionBase = true;
  t.IsAdditionSwitchable = false;
  t.hasLimitedAudioPlay = true;
  t.HasAudio = true;
}

constexpr std::initializer_list<int> kLv10PillarThemes = {18, 19, 20, 21, 24, 29, 34, 35, 36, 47,
                                                          48, 49, 52, 53, 55, 56, 57, 74, 75};

N PillarTemplate() {
  return ByTheme({{{12, 13, 14}, N::Lv8Pillar},
                  {{15, 16, 17, 37, 38, 58, 59, 64, 65, 66}, N::Lv9Pillar},
                  {kLv10PillarThemes, N::Lv10Pillar}},
                 N::Pillar);
}

void ConfigurePillar(Tile& t) {
  const bool slider = t.dangerType == D::PillarSlider || t.dangerType == D::PillarSafeSlider;
  t.IsSlider = t.IsSlider || slider;
  t.animType = slider ? A::PillarSlider : A::Pillar;
  SetAddition(t, PillarTemplate());
  t.IsAdditionSwitchable = false;
  t.HasAudio = true;
}

void ConfigureLeaningCube(Tile& t) {
  t.animType = A::LeaningGeneralCube3;
  SetAddition(t, ThemeIs({18, 19, 20, 21, 29}) ? N::Lv10PillarLaser : PillarTemplate());
  t.IsAdditionSwitchable = false;
  t.HasAudio = true;
}

void ConfigurePillarLaser(Tile& t) {
  t.animType = A::Pillar;
  SetAddition(t, ByTheme({{{22, 23, 24}, N::Lv11EnemyPillarLaser},
                          {{15, 16, 17, 18, 19, 34, 35, 36, 37, 38, 47, 48, 49, 52, 53}, N::Lv9PillarLaser}},
                         N::PillarLaser));
  t.alternateAnim.Special(true);
  t.HasAudio = true;
  t.HasAltAudio = true;
  t.hasLimitedAudioPlay = true;
  t.IsAdditionSwitchable = true;
}

void ConfigureSpotlight(Tile& t) {
  const bool slider = t.dangerType == D::SpotlightSlider;
  t.IsSlider = t.IsSlider || slider;
  t.animType = slider ? A::SpotlightSlider : A::Spotlight;
  SetAddition(t, LevelDesigner::GenerateFloodLights() ? N::FloodLight : N::Spotlight);
  t.HasAudio = false;
}

void ConfigureLaser(Tile& t) {
  const bool slider = t.dangerType == D::LaserSlider;
  t.IsSlider = t.IsSlider || slider;
  N name;
  if (LevelDesigner::GenerateFloodLights()) {
    t.animType = slider ? A::FloodLaserSlider : A::FloodLaser;
    name = N::FloodLaser;
  } else {
    t.animType = slider ? A::LaserSlider : A::Laser;
    name = N::Laser;
  }
  if (ThemeIs({30, 31})) name = N::LV17Laser;
  SetAddition(t, name);
  t.HasAudio = true;
  t.HasAltAudio = true;
  t.hasLimitedAudioPlay = true;
}

void ConfigureRadioTower(Tile& t) {
  t.animType = A::RadioTower;
  SetAddition(t, ByTheme({{{25, 26}, N::LV14RadioTower}, {{27, 28}, N::Lv15Bigtree}}, N::RadioTower));
  SetSpreader(t, S::Cross, 1, true);
  t.HasAdditionBase = true;
  t.HasAudio = true;
}

void ConfigureShinto(Tile& t) {
  const bool safe = t.dangerType == D::ShintoSafe;
  t.animType = safe ? A::ShintoRise : A::ShintoFall;
  SetSpreader(t, safe ? S::TopLeftRight : S::BottomLeftRight, 1, false);
  SetAddition(t, ByTheme({{{12, 13}, N::Lv8Shinto},
                          {{14, 32, 33}, N::Them14Shinto},
                          {{2, 18, 19, 20, 21, 29}, N::Lv10Shinto},
                          {{25, 26}, N::LV14Shinto},
                          {{30, 31}, N::LV17Shinto}},
                         N::Shinto));
  t.HasAdditionBase = true;
  t.HasAudio = true;
  t.HasAltAudio = true;
}

void ConfigureSwitcher(Tile& t) {
  t.animType = A::Switcher;
  SetAddition(t, ByTheme({{{12, 13, 14}, N::Lv8Switcher},
                          {{15, 16, 17, 37, 38, 64, 65, 66}, N::Lv9Switcher},
                          {{18, 19, 20, 21, 29, 34, 35, 36, 47, 48, 49, 52, 53, 55, 56, 57}, N::Lv10Pillar}},
                         N::Switcher));
  SetSpreader(t, S::Offset, 1, false);
  t.HasAudio = false;
}

void ConfigureTakeBack(Tile& t) {
  t.animType = A::EnemyLv9TakeBack;
  SetAddition(t, ByTheme({{{18, 19, 20, 21, 29, 34, 35, 36, 37, 38}, N::EnemyLv10TakeBack}}, N::EnemyLv9TakeBack));
  t.HasAudio = false;
}

void ConfigureJumpFrom(Tile& t) {
  struct JumpFrom {
    D danger;
    A kind;
    N lv40;
    N otherwise;
  };
  static constexpr JumpFrom kJumps[] = {
      {D::EnemyJumpFromR1, A::EnemyJumpFromR1, N::EnemyLv40DownJumpFromR1, N::EnemyJumpRtoL1},
      {D::EnemyJumpFromL1, A::EnemyJumpFromL1, N::EnemyLv40DownJumpFromL1, N::EnemyJumpLtoR1},
      {D::EnemyJumpFromL2, A::EnemyJumpFromL2, N::EnemyLv40DownJumpFromL2, N::EnemyJumpFromL2},
      {D::EnemyJumpFromR2, A::EnemyJumpFromR2, N::EnemyLv40DownJumpFromR2, N::EnemyJumpFromR2},
  };
  for (const JumpFrom& j : kJumps) {
    if (j.danger != t.dangerType) continue;
    t.animType = j.kind;
    SetAddition(t, ThemeIs({58, 59}) ? j.lv40 : j.otherwise);
  }
  t.HasAudio = false;
  if (t.dangerType == D::EnemyJumpFromL2) t.IsDangerSpreader = true;
}

void ConfigureTombstone(Tile& t) {
  t.animType = A::EnemyTombstone;
  SetAddition(t, Randomizer::FlipACoin() ? N::EnemyTombstone1 : N::EnemyTombstone2);
  t.HasAudio = false;
}

void ConfigureSkeletonHand(Tile& t) {
  t.animType = A::EnemySkeletonHand;
  SetAddition(t, ThemeIs({47, 48, 49}) ? N::EnemyLv30SkeletonHand : N::EnemySkeletonHand);
  t.HasAudio = false;
}

void ConfigureBee(Tile& t) {
  t.animType = A::EnemyBee;
  SetAddition(t, ThemeIs({37, 38}) ? N::EnemyLv20FlyCube : N::EnemyBee);
  t.HasAudio = false;
}

void ConfigureDestroy3(Tile& t) {
  t.animType = A::EnemyDestroyUp;
  SetAddition(t, ThemeIs({37, 38}) ? N::EnemyLv20CubeDes : N::EnemyDestroy3);
  t.HasAudio = true;
}

// ---- Rows chosen by the tile code ----

void ConfigureSuperJumper(Tile& t) {
  t.animType = A::SuperJumper;
  const bool fictitious = t.TypeVal == static_cast<int>(TileVal::EnemySuperJumperFictitious);
  SetAddition(t, fictitious ? N::SuperJumperFictitious : N::SuperJumper);
  t.IsDangerous = false;
  t.IsJump = true;
  t.IsSuperJump = true;
  t.HasAudio = true;
}

void ConfigureTurnTile(Tile& t) {
  struct TurnKind {
    TileVal code;
    A kind;
  };
  static constexpr TurnKind kTurns[] = {{TileVal::TurnTileCenter, A::TurnTileCenter},
                                        {TileVal::TurnTileRight1, A::TurnTileRight1},
                                        {TileVal::TurnTileRight2, A::TurnTileRight2},
                                        {TileVal::TurnTileLeft1, A::TurnTileLeft1},
                                        {TileVal::TurnTileLeft2, A::TurnTileLeft2}};
  SetAddition(t, N::TurnTile);
  for (const TurnKind& k : kTurns) {
    if (static_cast<int>(k.code) == t.TypeVal) t.animType = k.kind;
  }
  t.IsGeoHidden = true;
  t.HasAudio = true;
}

void ConfigureScoreboard(Tile& t) {
  static constexpr A kBoards[] = {A::EnemyLv44Scoreboard02, A::EnemyLv44Scoreboard03, A::EnemyLv44Scoreboard04,
                                  A::EnemyLv44Scoreboard05, A::EnemyLv44Scoreboard06};
  SetAddition(t, N::EnemyLv44Scoreboard);
  const int i = t.TypeVal - static_cast<int>(TileVal::EnemyLv44Scoreboard02);
  t.animType = i >= 0 && i < 5 ? kBoards[i] : A::EnemyLv44Scoreboard;
  t.HasAudio = false;
}

void ConfigureTurretOffset(Tile& t) {
  t.animType = A::Turret;
  SetAddition(t, N::Turret);
  t.HasAudio = true;
  t.HasAltAudio = true;
  t.IsTurret = true;
  SetSpreader(t, S::Connected, 1, true);
  switch (static_cast<TileVal>(t.TypeVal)) {
    case TileVal::EnemyTurretLeftOffsetLeft:
    case TileVal::EnemyTurretRightOffsetLeft:
    case TileVal::EnemyTurretFragileLeftOffsetLeft:
    case TileVal::EnemyTurretFragileRightOffsetLeft: t.AdditionOffset = -1; break;
    case TileVal::EnemyTurretLeftOffsetRight:
    case TileVal::EnemyTurretRightOffsetRight:
    case TileVal::EnemyTurretFragileLeftOffsetRight:
    case TileVal::EnemyTurretFragileRightOffsetRight: t.AdditionOffset = 1; break;
    default: break;
  }
}

// The whole enemy configuration, one row per group of danger types.
const std::vector<EnemyRule>& Rules() {
  static const std::vector<EnemyRule> rules = {
    // Own-name hazards: kind and template spelled like the danger type.
    {Rule::OwnName,
     {D::EnemyRedLaserH, D::EnemyGreenLaserH, D::EnemeyLaserBlock, D::EnemyVerticalCannon, D::EnemyLeaningRiser,
      D::EnemyMiracle, D::EnemyLeaningTower, D::EnemyCollapseTower, D::EnemyWitchSoup, D::EnemySkeletonL,
      D::EnemySkeletonR, D::EnemySkeleton1, D::EnemySkeleton2, D::EnemyGhostFormation1, D::EnemyGhostFormation2,
      D::EnemyChrisCard_Tree, D::GiftBallnoon, D::EnemyPoker1, D::EnemyMagicDove, D::EnemyPoker1Lean,
      D::EnemyPokerTree, D::EnemyUmbrellaLeft, D::EnemyUmbrellaRight, D::EnemyBigJoker, D::EnemySmallJoker,
      D::EnemySoldierLeft, D::EnemySoldierRight, D::EnemyLv25Brigde, D::EnemyLv25Sound, D::EnemyLv25SoundLeft,
      D::EnemyLv25SoundRight, D::EnemyLv25XiaoBianLeft, D::EnemyLv25XiaoBianRight, D::EnemyLv25AirEye,
      D::EnemyLv25Tape, D::EnemyLv25Sound3, D::EnemyLv25CocountTree, D::EnemyLv25DownLightning,
      D::EnemyLv25Gyroscope, D::EnemyLv25Spring, D::EnemyLv26Door, D::EnemyLv26Pillars1, D::EnemyLv26God1,
      D::EnemyLv26Castle, D::EnemyLv26Pillars2, D::EnemyLv26God2, D::EnemyLv26Owl, D::EnemyLv26Tree,
      D::EnemyLv28Wall, D::EnemyLv28Wall2, D::EnemyLv28BlackPlayer, D::EnemyLv28PlayerLeft, D::EnemyLv28PlayerRight,
      D::EnemyLv28HatPlayer, D::EnemyLv28Tyre, D::EnemyLv28Doors, D::EnemyLv28Doors2, D::EnemyLv28NetDie,
      D::EnemyLv30Frankenstein, D::EnemyLv30Corpse, D::EnemyLv30WitchRight, D::EnemyLv30SpiderDie,
      D::EnemyLv30SpiderLife, D::EnemyLv30Pumpkin, D::EnemyLv30Tombstone, D::EnemyLv30Vampire, D::EnemyLv30Pumpkin2,
      D::EnemyLv30Vampire2, D::EnemyLv30WitchLeft, D::EnemyLv32VerticalLever, D::BeanLv32Button, D::EnemyLv32Door,
      D::EnemyLv32AirWheel, D::EnemyLv32LightLeft, D::EnemyLv32LightRight, D::EnemyLv32HorizontalLever,
      D::EnemyLv37Frisbee, D::EnemyLv37Sound, D::EnemyLv37RobotLeft, D::EnemyLv37RobotRight, D::EnemyLv37Door,
      D::EnemyLv37KeyboardRight, D::EnemyLv37Gear, D::EnemyLv37KeyboardLeft, D::EnemyLv40PyramidBack,
      D::EnemyLv40PyramidRight, D::EnemyLv40PyramidLeft, D::EnemyLv40Bug, D::EnemyLv40Door, D::EnemyLv40Column1,
      D::EnemyLv40Column2, D::EnemyLv40Eye, D::EnemyLv40BackTriangle, D::EnemyLv40Triangle, D::EnemyLv40Snake,
      D::EnemyLv40_CrossLeft, D::EnemyLv40_CrossRight, D::EnemyLv42ThreeGlass, D::EnemyLv42Column, D::EnemyLv42Rise,
      D::EnemyLv42FieryRings, D::EnemyLv42PendulumLeft, D::EnemyLv42PendulumRight, D::EnemyLv42MonocycleRight,
      D::EnemyLv42MonocycleLeft, D::EnemyLv42TrojanLeft, D::EnemyLv42TrojanRight, D::EnemyLv42Door,
      D::EnemyLv42Circle, D::EnemyLv44SlowPlayer, D::EnemyLv44AD, D::EnemyLv44Flag, D::EnemyLv44Trophy,
      D::EnemyLv44Triangular, D::EnemyLv44TriangularLeft, D::EnemyLv44TriangularRight, D::EnemyLv44Red,
      D::ParticlesLv44Lihua, D::EnemyLv46Light1, D::EnemyLv46Light2, D::EnemyLv46door, D::EnemyLv46fan,
      D::EnemyLv46DoubleTriangle, D::EnemyLv46Triangle, D::EnemyLv46Column1, D::EnemyLv46Column2,
      D::EnemyLv46Column3, D::EnemyLv46Column4, D::EnemyLv46Circle, D::EnemyLv46JiguanAnimation,
      D::EnemyLv46ColumnLeft, D::EnemyLv46ColumnRight, D::EnemyLv46Club1, D::EnemyLv46Club2,
      D::Enemy_550_Level48DoorLife, D::Enemy_551_Level48DoorDie, D::Enemy_552_Level48sanjiao,
      D::Enemy_553_Level48xingxing, D::Enemy_554_Level48zhuzi, D::Enemy_555_Level48door,
      D::Enemy_556_Level48clockLeft, D::Enemy_557_Level48clockRight, D::Enemy_558_Level48sanjiao,
      D::Enemy_559_Level48sanjiaoLeft, D::Enemy_563_Level48Left, D::Enemy_564_Level48Right,
      D::Enemy_565_Level48CenterLeft, D::Enemy_566_Level48dunzi, D::Enemy_567_Level48dunzi,
      D::Enemy_568_Level48dunzi, D::Enemy_569_Level48dunzi, D::Enemy_570_Level48dunzi, D::Enemy_571_Level48Downxing,
      D::Enemy_572_Level48lowDunLeft, D::Enemy_573_Level48lowDunRight, D::Enemy_574_Level48hightDunLeft,
      D::Enemy_575_Level48hightDunRight, D::Enemy_576_Level48zhuziLeft, D::Enemy_577_Level48zhuziRight,
      D::Enemy_578_Level48ClockLeft, D::Enemy_579_Level48ClockRight, D::Enemy_580_Level48baizhong,
      D::Enemy_581_Level48sanjiaoRight, D::Enemy_582_Level48CenterRight, D::Enemy_595_Level50_sanjiao,
      D::Enemy_596_Level50_Monster, D::Enemy_597_Level50_Dunzi, D::Enemy_598_Level50_ShanziRight,
      D::Enemy_599_Level50_ShanziLeft, D::Enemy_600_Level50_Door, D::Enemy_601_Level50_DoorDie,
      D::Enemy_602_Level50_Cake, D::Enemy_605_Level50_String_3, D::Enemy_606_Level50_String_Y,
      D::Enemy_607_Level50_String_E, D::Enemy_608_Level50_String_A, D::Enemy_609_Level50_String_R,
      D::Enemy_610_Level50_String_S, D::Enemy_611_Level50_3Years, D::Enemy_612_Level50_star,
      D::Enemy_629_Level52_Dapao, D::Enemy_631_Level52_Bianfu, D::Enemy_633_Level52_Guiwawa_Right,
      D::Enemy_635_Level52_Guiwawa_Left, D::Enemy_637_Level52_Nanguaren_Left, D::Enemy_639_Level52_Nanguaren_Right,
      D::Enemy_641_Level52_Kulou1, D::Enemy_643_Level52_Kulou2, D::Enemy_645_Level52_YanjinrenLeft,
      D::Enemy_647_Level52_lazhu, D::Enemy_649_Level52_Hand_Left, D::Enemy_651_Level52_Hand_Right,
      D::Enemy_657_Level52_Door1, D::Enemy_659_Level52_Door2, D::Enemy_661_Level52_Door3,
      D::Enemy_663_Level52_Nanguatang, D::Enemy_665_Level52_Nanguaguai_Left, D::Enemy_667_Level52_Nanguaguai_Right,
      D::Enemy_669_Level52_Nanguaguai_Forword},
     {.audio = false}},
    {Rule::OwnName,
     {D::EnemyRetroSnaker01, D::EnemyRetroSnaker02, D::EnemySnakerWallRight, D::EnemySnakerWallLeft,
      D::EnemySnakerFrontMove, D::EnemySnakerCoiled01, D::EnemySnakerLeftMove, D::EnemySnakerRightMove,
      D::EnemyTower, D::EnemyGhost, D::EnemyGhostL, D::EnemyGhostR, D::EnemyBatSwarm, D::EnemyPumpkinLantern,
      D::EnemyDoorOpen, D::EnemyDoorClose, D::EnemyChrisCard_Snowman, D::EnemyChrisCard_Spirit,
      D::EnemyChrisCard_GingerbreadMan, D::EnemyChrisCard_Reindeer, D::EnemyChrisCard_Environmental,
      D::EnemyChrisCard_SantaClaus, D::ChristmasTreeTo3D, D::SnowManTo3D, D::ChristmasManTo3D, D::CakeManTo3D,
      D::ChristmasMan3D, D::SnowMan3D, D::CakeManToLeft, D::CakeManToRight, D::Fireworks, D::RotateChristmasTree,
      D::EnemyPanda, D::EnemyPendulumL, D::EnemyPendulumR, D::EnemyCube1, D::EnemyCube3Pillar, D::EnemyCubeHob,
      D::EnemyCubeTurn, D::EnemyCube5, D::EnemyLv30Door, D::EnemyLv30MoveAfterTile, D::EnemyLv30MoveBeforeTile,
      D::Enemy_653_Level52_Dianju_Left, D::Enemy_655_Level52_Dianju_Right},
     {}},
    {Rule::OwnName,
     {D::EnemyFloaterAirFallGround, D::RoadUp, D::EnemyTileWhite, D::EnemyTileBlack, D::PickDownLv25Cube,
      D::PickDownLv25Cube1, D::EnemyLv25CubeLive, D::EnemyLv25CubeDie, D::EnemyLv25MoveDici, D::EnemyLv26Dici,
      D::EnemyLv26DaDiShuDie, D::EnemyLv37Forward1Tile, D::EnemyLv40LeftWall, D::EnemyLv40RightWall,
      D::EnemyLv40_5TileLeft, D::EnemyLv40_5TileRight, D::EnemyLv40_4TileLeft, D::EnemyLv40_4TileRight,
      D::EnemyLv40_3TileLeft, D::EnemyLv40_3TileRight, D::EnemyLv40_2TileLeft, D::EnemyLv40_2TileRight,
      D::EnemyLv44FlyLeft, D::EnemyLv44FlyRight, D::EnemyLv44Yellow, D::EnemyLv44_RightBottom,
      D::EnemyLv44_LeftBottom, D::EnemyLv44_RightTop, D::EnemyLv44_LeftTop},
     {.audio = false, .geoHidden = true}},
    {Rule::OwnName,
     {D::EnemyLv32Cannon, D::EnemyLv34AirStart, D::EnemyLv34AirPaintball, D::EnemyLv34AirBell, D::EnemyLv34AirSocks,
      D::EnemyLv34Lollipop, D::EnemyLv34Tree1, D::EnemyLv34SmallCane, D::EnemyLv34Lutou, D::EnemyLv34FirePlace,
      D::EnemyLv34Door1, D::EnemyLv34Door2, D::EnemyLv34FatherChristmas, D::EnemyLv34GiftBox2,
      D::EnemyLv34LollipopRight, D::EnemyLv34LollipopLeft, D::EnemyLv42ClownUp},
     {.altAudio = true}},
    {Rule::OwnName,
     {D::EnemyFallHammerL, D::EnemyFallHammerR, D::EnemyStakesL, D::EnemyStakesR},
     {.spread = Spread{S::OneSide, 1, false}}},
    {Rule::OwnName,
     {D::BlockDownOneLine01, D::BlockDownOneLine02, D::BlockDownOneLine04},
     {.altAudio = true, .spread = Spread{S::OneSide, 1, true}}},
    {Rule::OwnName,
     {D::BlockDownOneLine05, D::BlockDownOneLine06, D::BlockDownOneLine07},
     {.altAudio = true, .spread = Spread{S::OneSide, 0, false}}},
    {Rule::OwnName,
     {D::OneBlockInToOffD, D::OneBlockInToOff, D::OneBlockOffToInD},
     {.spread = Spread{S::OneSide, 0, false}}},
    {Rule::OwnName,
     {D::EnemyPoker3Left, D::EnemyPoker3Right},
     {.audio = false, .spread = Spread{S::BottomLeftRight, 1, false}}},
    {Rule::OwnName,
     {D::EnemyPoker2Left, D::EnemyPoker2Right},
     {.audio = false, .spread = Spread{S::OneSide, 1, false}}},
    {Rule::OwnName,
     {D::ChristmasManRoller},
     {.roller = true, .shadow = true}},
    {Rule::OwnName,
     {D::Turret},
     {.altAudio = true, .turret = true, .spread = Spread{S::Connected, 1, true}}},
    {Rule::OwnName,
     {D::BlockDownOneLine03},
     {.altAudio = true, .spread = Spread{S::OneSide, 0, true}}},
    {Rule::OwnName,
     {D::BlockDownOneLine08},
     {.altAudio = true, .spread = Spread{S::OneSide, 1, false}}},
    {Rule::OwnName,
     {D::EnemyLv34BigCane},
     {.altAudio = true, .geoHidden = true}},
    {Rule::OwnName,
     {D::EnemyPlane},
     {.spread = Spread{S::Cross, 1, true}}},
    {Rule::OwnName,
     {D::EnemyCube4},
     {.spread = Spread{S::Cube4, 1, true}}},
    {Rule::OwnName,
     {D::EnemyCube6},
     {.spread = Spread{S::Cube6, 1, true}}},
    {Rule::OwnName,
     {D::EnemyCube3},
     {.spread = Spread{S::Triangle, 1, true}}},
    {Rule::OwnName,
     {D::EnemyCube9},
     {.spread = Spread{S::Cube9, 2, true}}},
    {Rule::OwnName,
     {D::EnemyHalfround},
     {.spread = Spread{S::Halfround, 2, true}}},
    {Rule::OwnName,
     {D::EnemyGamePad},
     {.spread = Spread{S::TopLeftRight, 1, false}}},
    {Rule::OwnName,
     {D::EnemyLevel23TileDown},
     {.geoHidden = true}},
    {Rule::OwnName,
     {D::EnemyRotateFourBlock},
     {.audio = false, .spread = Spread{S::Corners, 1, false}}},
    {Rule::OwnName,
     {D::EnemyPokerDoor},
     {.audio = false, .spread = Spread{S::TopLeftRight, 1, false}}},
    {Rule::OwnName,
     {D::EnemyLv26DaDiShuLife},
     {.audio = false, .dangerous = false, .geoHidden = true, .jump = true}},
    {Rule::OwnName,
     {D::EnemyLv37Pan},
     {.audio = false, .dangerous = false, .jump = true, .superJump = true}},
    // Fixed hazards whose kind or template is not their own name.
    {Rule::Fixed, {D::PalmTree}, {.shadow = true, .switchable = false, .base = true}, Kind(A::PalmTree),
     Template(N::TreePalm)},
    {Rule::Fixed, {D::PalmTreeSlider}, {.shadow = true, .switchable = false, .base = true, .slider = true},
     Kind(A::PalmTreeSlider), Template(N::TreePalm)},
    {Rule::Fixed, {D::EnemyRedLaserV}, {.audio = false}, Kind(A::EnemyLaser), Template(N::EnemyRedLaserV)},
    {Rule::Fixed, {D::EnemyGreenLaserV}, {.audio = false}, Kind(A::EnemyLaser), Template(N::EnemyGreenLaserV)},
    {Rule::Fixed, {D::EnemyUFO}, {}, Kind(A::EnemyUFO), Template(N::Lv14UFO)},
    {Rule::Fixed, {D::JingleDoorSafe}, {.spread = Spread{S::TopLeftRight, 1, false}}, Kind(A::JingleDoorRing),
     Template(N::JingleDoor)},
    {Rule::Fixed, {D::EnemyExtendTile1, D::EnemyExtendTile2, D::EnemyExtendTile3, D::EnemyExtendTile4},
     {.geoHidden = true}, Kind(A::EnemyExtendTile), kOwnTemplate},
    {Rule::Fixed, {D::EnemyExtendFictitious}, {.audio = false, .geoHidden = true}, kKeepKind, kNoAddition},
    {Rule::Fixed, {D::EnemyDestroy1Left, D::EnemyDestroy1Right, D::EnemyDestroy2Left, D::EnemyDestroy2Right}, {},
     Kind(A::EnemyDestroyMove), kOwnTemplate},
    {Rule::Fixed, {D::EnemyLv20RollerLeft, D::EnemyLv20Rollerright}, {.spread = Spread{S::Roller, 2, true}},
     Kind(A::EnemyLv20Roller), kOwnTemplate},
    {Rule::Fixed, {D::EnemySuccessiveJump}, {.audio = false, .dangerous = false, .jump = true, .successiveJump = true},
     kKeepKind, kOwnTemplate},
    {Rule::Fixed, {D::EnemyPokerTreeSlider}, {.audio = false, .slider = true}, Kind(A::EnemyPokerTreeSlider),
     Template(N::EnemyPokerTree)},
    {Rule::Fixed, {D::SimulationJumpTitle},
     {.audio = false, .dangerous = false, .geoHidden = true, .jump = true, .simulationJump = true}, kKeepKind,
     kNoAddition},
    {Rule::Fixed, {D::EnemyLv37Forward2Tile, D::EnemyLv37Forward3Tile, D::EnemyLv37Forward4Tile, D::EnemyLv37Forward5Tile},
     {.audio = false, .geoHidden = true}, kOwnKind, Template(N::EnemyLv37Forward1Tile)},
    {Rule::Fixed, {D::EnemyLv44QuicklyPlayer}, {.audio = false}, kOwnKind, Template(N::EnemyLv44SlowPlayer)},
    {Rule::Fixed, {D::EnemyLv46JiguanNotAnimation}, {.audio = false}, kOwnKind, Template(N::EnemyLv46JiguanAnimation)},
    {Rule::Fixed,
     {D::EnemyLv46ClubMoveLeft, D::EnemyLv46ClubMoveRight, D::EnemyLv46ClubMoveForword, D::EnemyLv46ClubMoveBack},
     {.audio = false}, kOwnKind, Template(N::EnemyLv46Light1)},
    {Rule::Fixed,
     {D::EnemyLv46TileMoveLeft, D::EnemyLv46TileMoveRight, D::EnemyLv46TileMoveForword, D::EnemyLv46TileMoveBack},
     {.audio = false, .geoHidden = true}, kOwnKind, Template(N::EnemyLv37Forward1Tile)},
    {Rule::Fixed, {D::Enemy_560_Level48ClubForward, D::Enemy_560_Level48ClubLeft, D::Enemy_560_Level48ClubRight},
     {.audio = false}, kOwnKind, Template(N::Enemy_560_Level48Club)},
    {Rule::Fixed, {D::SecondFloor_589_Level50_Dunzi}, {.audio = false}, Kind(A::Enemy_597_Level50_Dunzi),
     Template(N::Enemy_597_Level50_Dunzi)},
    {Rule::Fixed, {D::SecondFloor_590_Level50_Monster}, {.audio = false}, Kind(A::Enemy_596_Level50_Monster),
     Template(N::Enemy_596_Level50_Monster)},
    {Rule::Fixed, {D::SecondFloor_591_Level50_ShanziRight}, {.audio = false}, Kind(A::Enemy_598_Level50_ShanziRight),
     Template(N::Enemy_598_Level50_ShanziRight)},
    {Rule::Fixed, {D::SecondFloor_592_Level50_ShanziLeft}, {.audio = false}, Kind(A::Enemy_599_Level50_ShanziLeft),
     Template(N::Enemy_599_Level50_ShanziLeft)},
    {Rule::Fixed, {D::SecondFloor_593_Level50_sanjiao}, {.audio = false}, Kind(A::Enemy_595_Level50_sanjiao),
     Template(N::Enemy_595_Level50_sanjiao)},

    // Hazards chosen by the tile code.
    {Rule::ByCode, {D::SuperJumper, D::SuperJumperFictitious}, {}, {}, {}, &ConfigureSuperJumper},
    {Rule::ByCode, {D::TurnTile}, {}, {}, {}, &ConfigureTurnTile},
    {Rule::ByCode, {D::EnemyLv44Scoreboard}, {}, {}, {}, &ConfigureScoreboard},
    {Rule::ByCode, {D::TurretOffset}, {}, {}, {}, &ConfigureTurretOffset},

    // Hazards chosen by the world's theme and switches.
    {Rule::ByWorld, {D::Riser, D::RiserSlider}, {}, {}, {}, &ConfigureRiser},
    {Rule::ByWorld, {D::FloaterGround, D::FloaterAir}, {}, {}, {}, &ConfigureFloater},
    {Rule::ByWorld, {D::Crusher, D::CrusherSafe}, {}, {}, {}, &ConfigureCrusher},
    {Rule::ByWorld, {D::Binary, D::BinaryOffset, D::BinaryMini, D::BinaryMiniOffset}, {}, {}, {}, &ConfigureBinary},
    {Rule::ByWorld, {D::Roller}, {}, {}, {}, &ConfigureRoller},
    {Rule::ByWorld, {D::TallTree, D::TallTreeSlider}, {}, {}, {}, &ConfigureTallTree},
    {Rule::ByWorld, {D::Pillar, D::PillarSafe, D::PillarSlider, D::PillarSafeSlider}, {}, {}, {}, &ConfigurePillar},
    {Rule::ByWorld, {D::EnemyLeaningGeneralCube3}, {}, {}, {}, &ConfigureLeaningCube},
    {Rule::ByWorld, {D::PillarLaser}, {}, {}, {}, &ConfigurePillarLaser},
    {Rule::ByWorld, {D::Spotlight, D::SpotlightSlider}, {}, {}, {}, &ConfigureSpotlight},
    {Rule::ByWorld, {D::Laser, D::LaserSlider}, {}, {}, {}, &ConfigureLaser},
    {Rule::ByWorld, {D::RadioTower}, {}, {}, {}, &ConfigureRadioTower},
    {Rule::ByWorld, {D::ShintoSafe, D::ShintoUnsafe}, {}, {}, {}, &ConfigureShinto},
    {Rule::ByWorld, {D::Switcher}, {}, {}, {}, &ConfigureSwitcher},
    {Rule::ByWorld, {D::EnemyLv9TakeBack}, {}, {}, {}, &ConfigureTakeBack},
    {Rule::ByWorld, {D::EnemyJumpFromR1, D::EnemyJumpFromL1, D::EnemyJumpFromL2, D::EnemyJumpFromR2}, {}, {}, {},
     &ConfigureJumpFrom},
    {Rule::ByWorld, {D::EnemyTombstone}, {}, {}, {}, &ConfigureTombstone},
    {Rule::ByWorld, {D::EnemySkeletonHand}, {}, {}, {}, &ConfigureSkeletonHand},
    {Rule::ByWorld, {D::EnemyBee}, {}, {}, {}, &ConfigureBee},
    {Rule::ByWorld, {D::EnemyDestroy3}, {}, {}, {}, &ConfigureDestroy3},

    // Danger types this step does not know: logged, left dangerous with their code-table kind.
    {Rule::Unconfigured,
     {D::Danger, D::Heat, D::SecondHeat, D::Wyrm, D::Turbine, D::TurbineSlider, D::BeanLv25Accelerate,
      D::BeanLv25Deceleration, D::BackwardQueryLv26shunyiStart, D::BackwardQueryLv26shunyiEnd,
      D::BackwardQueryLv26shangpoLeft, D::BackwardQueryLv26shangpoRight, D::EnemyLv26FirePlace, D::EnemyLv34Snow,
      D::BeanLv28BasketballStandsLeft, D::BeanLv28BasketballStandsRight, D::BeanLv28BasketballStandsCenter,
      D::BeanLv28BouncePlate, D::EnemySimulationDie, D::BeanLv28Button, D::BeanJump10Tile, D::BeanBack6Tile,
      D::BeanLv30Cobweb, D::BeanLv32StartReverse, D::BeanLv32EndReverse, D::BeanLv34Jump1Tile, D::BeanLv34GiftBox,
      D::BeanLv34FatherChristmaShow, D::BeanLv34FatherChristmaHide, D::EnemyLv37GunLun, D::BeanLv40ShowButton,
      D::BeanLv40HideButton, D::BeanLv42ClownDown, D::SimulationAirKillBall, D::BeanLv44_Net, D::BeanLv44_Hand,
      D::SimulationGoal, D::BeanLv44ShootBall, D::EnemyLv46door2, D::BeanLv48Fly, D::BeanDouableJumpTile,
      D::SecondGroundTile, D::Bean_603_Level50_PipeIn, D::Bean_604_Level50_PipeOut, D::Null}},
  };
  return rules;
}

// The rule of every danger type, and the own-name links resolved once by spelling.
struct RuleIndex {
  std::array<const EnemyRule*, danger_types::Count> ruleOf{};
  std::array<std::optional<A>, danger_types::Count> ownKind{};
  std::array<std::optional<N>, danger_types::Count> ownTemplate{};

  RuleIndex() {
    for (const EnemyRule& rule : Rules()) {
      for (D d : rule.dangers) {
        const size_t i = static_cast<size_t>(d);
        if (!ruleOf[i]) ruleOf[i] = &rule;
      }
    }
    for (int i = 0; i < danger_types::Count; ++i) {
      const std::string_view name = danger_types::Name(static_cast<D>(i));
      A a{};
      if (anim_types::FromName(name, &a)) ownKind[static_cast<size_t>(i)] = a;
      N n{};
      if (prefab_names::FromName(name, &n)) ownTemplate[static_cast<size_t>(i)] = n;
    }
  }
};

const RuleIndex& Rulebook() {
  static const RuleIndex index;
  return index;
}

void ApplySettings(Tile& t, const Settings& s) {
  t.HasAudio = s.audio;
  t.HasAltAudio = s.altAudio;
  t.IsDangerous = s.dangerous;
  t.IsAdditionSwitchable = s.switchable;
  if (s.geoHidden) t.IsGeoHidden = true;
  if (s.roller) t.IsRoller = true;
  if (s.shadow) t.HasAdditionShadow = true;
  if (s.turret) t.IsTurret = true;
  if (s.jump) t.IsJump = true;
  if (s.superJump) t.IsSuperJump = true;
  if (s.base) t.HasAdditionBase = true;
  if (s.slider) t.IsSlider = true;
  if (s.successiveJump) t.IsSuccessiveJump = true;
  if (s.simulationJump) t.IsSimulationJump = true;
  if (s.spread) SetSpreader(t, s.spread->shape, s.spread->length, s.spread->heat);
}

void LogUnexpected(const Tile& t) {
  const std::string root = t.RootTransform && t.RootTransform->GetGameObject() ? t.RootTransform->GetGameObject()->Name()
                                                                                : std::string("null");
  Debuger::LogErrorFormat("Error CEN_UET - unexpected enemyType of {0} for enemy tile {1}", danger_types::Name(t.dangerType),
                          root);
}

}  // namespace

void Tile::ConfigureEnemy() {
  IsDangerous = true;
  IsAdditionSwitchable = true;
  HasAddition = true;
  HasAdditionShadow = false;
  HasAdditionBase = false;
  HasAudio = true;
  HasAltAudio = false;
  IsSimulationJump = false;

  const int d = static_cast<int>(dangerType);
  const EnemyRule* rule = d >= 0 && d < danger_types::Count ? Rulebook().ruleOf[static_cast<size_t>(d)] : nullptr;
  if (!rule || rule->rule == Rule::Unconfigured) {
    LogUnexpected(*this);
    return;
  }
  if (rule->configure) {
    rule->configure(*this);
    return;
  }
  ApplySettings(*this, rule->settings);
  const size_t i = static_cast<size_t>(d);
  switch (rule->anim.choice) {
    case Choice::OwnName:
      if (Rulebook().ownKind[i]) animType = *Rulebook().ownKind[i];
      break;
    case Choice::Fixed: animType = rule->anim.value; break;
    default: break;
  }
  switch (rule->addition.choice) {
    case Choice::OwnName:
      if (Rulebook().ownTemplate[i]) AdditionPrefabID = ::PrefabID(PrefabType::Enemy, *Rulebook().ownTemplate[i]);
      break;
    case Choice::Fixed: AdditionPrefabID = ::PrefabID(PrefabType::Enemy, rule->addition.value); break;
    case Choice::None: HasAddition = false; break;
    case Choice::Unchanged: break;
  }
}

namespace enemy_rules {

int RuleCountFor(tile_types::DangerType dangerType) {
  int count = 0;
  for (const EnemyRule& rule : Rules()) {
    for (D d : rule.dangers) count += d == dangerType ? 1 : 0;
  }
  return count;
}

std::string_view RuleNameFor(tile_types::DangerType dangerType) {
  const RuleIndex& book = Rulebook();
  const size_t i = static_cast<size_t>(dangerType);
  if (i >= book.ruleOf.size() || !book.ruleOf[i]) return {};
  switch (book.ruleOf[i]->rule) {
    case Rule::OwnName: return "OwnName";
    case Rule::Fixed: return "Fixed";
    case Rule::ByCode: return "ByCode";
    case Rule::ByWorld: return "ByWorld";
    case Rule::Unconfigured: return "Unconfigured";
  }
  return {};
}

std::vector<std::string> UnresolvedOwnNames() {
  std::vector<std::string> missing;
  for (const EnemyRule& rule : Rules()) {
    for (D d : rule.dangers) {
      const size_t i = static_cast<size_t>(d);
      const std::string name(danger_types::Name(d));
      if (rule.rule == Rule::OwnName || rule.rule == Rule::Fixed) {
        if (rule.anim.choice == Choice::OwnName && !Rulebook().ownKind[i]) missing.push_back("AnimType." + name);
        if (rule.addition.choice == Choice::OwnName && !Rulebook().ownTemplate[i]) missing.push_back("PrefabName." + name);
      }
    }
  }
  return missing;
}

}  // namespace enemy_rules
