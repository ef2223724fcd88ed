// Tile::ConfigureEnemy: turns an enemy tile's danger type into its animation kind, addition template,
// display, sound and play flags, and the shape in which it makes its neighbours dangerous.
//
// The enemy rules by name, in this order: own-name hazards, fixed hazards, hazards chosen by the tile code,
// hazards chosen by the world's theme and switches, and the danger types this step does not know; the
// table of danger kinds names the rule of each kind. "Own name" links a danger type to the animation kind
// and template spelled exactly like it; the links go by spelling because the three enumerations number
// their values differently.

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

// One neighbour-danger setting, handed field by field to SetSpreader. A false heat only means that
// no heat flag is raised; it does not clear one the tile already has.
struct Spread {
  S shape;
  int length;
  bool heat;
};

// What a rule sets besides the kind and the template; the defaults are the entry state of every enemy.
struct Settings {
  // ApplySettings writes audio, altAudio, dangerous and switchable in both directions, so for
  // these four a false here reaches the tile as false.
  bool audio = true;
  bool altAudio = false;
  bool dangerous = true;
  // The flags that ApplySettings can only raise start here, switchable aside. False means "leave
  // the tile's value alone", so a row cannot use it to clear a flag set earlier.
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
  // When empty, SetSpreader is not called and the tile's spreader flag, shape and length stay as
  // they were.
  std::optional<Spread> spread;
};

// OwnName and Fixed rows are applied from their settings and choices, ByCode and ByWorld rows by
// their configure function, and Unconfigured rows are only logged. The enumerator spellings are
// also the text of the rule column in danger_kind_list.h, pasted into a static_assert below, so
// renaming one means changing that column and RuleNameFor too.
enum class Rule { OwnName, Fixed, ByCode, ByWorld, Unconfigured };
// Shared by kinds and templates, with two members that matter on one side only: Unchanged is used
// to keep the tile's animation kind, and None to drop the addition. An animation choice of None
// would change nothing, since ConfigureEnemy lets it fall into the default case.
enum class Choice { OwnName, Fixed, Unchanged, None };

// The value is read only when the choice is Fixed; under the other choices A::Null is a filler and
// never reaches the tile.
struct AnimChoice {
  Choice choice = Choice::OwnName;
  A value = A::Null;
};
// Same convention as AnimChoice: N::Null is never turned into a prefab unless a row pins it with
// Template.
struct TemplateChoice {
  Choice choice = Choice::OwnName;
  N value = N::Null;
};

constexpr AnimChoice Kind(A a) { return {Choice::Fixed, a}; }
constexpr AnimChoice kOwnKind{Choice::OwnName, A::Null};
// Leaves animType as it was before ConfigureEnemy ran, for danger types whose kind is settled
// elsewhere.
constexpr AnimChoice kKeepKind{Choice::Unchanged, A::Null};
constexpr TemplateChoice Template(N n) { return {Choice::Fixed, n}; }
constexpr TemplateChoice kOwnTemplate{Choice::OwnName, N::Null};
// Makes ConfigureEnemy clear HasAddition, which it has just set to true. AdditionPrefabID is not
// touched, so HasAddition is the flag to test.
constexpr TemplateChoice kNoAddition{Choice::None, N::Null};

// An aggregate whose Fixed rows are filled by position, so the order rule, settings, anim,
// addition must not change. Once configure is set, the settings and both choices are ignored,
// although anim and addition still read OwnName by default.
struct EnemyRule {
  Rule rule;
  Settings settings;
  AnimChoice anim = kOwnKind;
  TemplateChoice addition = kOwnTemplate;
  // Rows chosen by the code or the world: the step that decides everything for them.
  void (*configure)(Tile&) = nullptr;
};

// ---- Helpers of the world-chosen rows ----

struct ThemeTemplate {
  // A view of a braced list, not a copy of it. The tables below are written inside the call to
  // ByTheme, so their lists last until that call ends; a row kept longer would need lists of
  // static lifetime, such as kLv10PillarThemes.
  std::initializer_list<int> themes;
  N name;
};

// Looks the current world theme up in the rows from top to bottom. The first hit wins, so a theme
// listed in two rows takes the earlier one, and a theme in none takes the fallback. In the table
// of ConfigureRoller, theme 33 passes the row {25, 26, 30, 31}, matches {27, 28, 32, 33} and gives
// N::ChristmasManRoller.
N ByTheme(std::initializer_list<ThemeTemplate> table, N otherwise) {
  const int theme = LevelDesigner::CurrentWorldThemeNumber();
  for (const ThemeTemplate& row : table) {
    for (int t : row.themes) {
      if (t == theme) return row.name;
    }
  }
  return otherwise;
}

// Membership test for cases where a theme changes more than a template, or must be asked before or
// after another choice.
bool ThemeIs(std::initializer_list<int> themes) {
  const int theme = LevelDesigner::CurrentWorldThemeNumber();
  for (int t : themes) {
    if (t == theme) return true;
  }
  return false;
}

// Sets only which prefab is used. Whether the tile has an addition at all is HasAddition, which
// ConfigureEnemy has set to true before any rule runs.
void SetAddition(Tile& t, N name) { t.AdditionPrefabID = PrefabID(PrefabType::Enemy, name); }

// The one place that writes the spread fields together, used by ApplySettings and by the configure
// functions. Heat is only ever added, so calling again with heat false does not take back an
// earlier true.
void SetSpreader(Tile& t, S shape, int length, bool heat) {
  t.IsDangerSpreader = true;
  t.dangerSpreadType = shape;
  t.dangerSpreadLength = length;
  if (heat) t.IsDangerHeatSpreader = true;
}

// Picks trees, then pyramids, then plain risers, so a world with both trees and pyramids switched
// on shows trees. Each branch sets its own shadow, base and switchable flags; what it leaves out
// keeps the entry state from ConfigureEnemy, such as no base under a pyramid.
void ConfigureRiser(Tile& t) {
  const bool slider = t.dangerType == D::RiserSlider;
  // The old value is kept in the OR, so a tile already marked as a slider stays one even when its
  // danger type is the standing variant.
  t.IsSlider = t.IsSlider || slider;
  t.HasAudio = true;
  if (LevelDesigner::GenerateTrees()) {
    // One coin decides both the template and the alternate animation, which keeps the two matched.
    // It is flipped even in themes 32 and 33, where the outcome is replaced below; testing the
    // theme first would change how many random draws a level takes.
    const bool heads = Randomizer::FlipACoin();
    N name;
    if (heads) {
      // Themes 22 to 24 have the same template on both sides of the coin, so there the coin
      // changes only the alternate animation.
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
      // On heads in theme 32, the name was N::TreeSmall1 and Value(false) has already been called;
      // this replaces the name and adds Special(true). The step therefore has to stay after the
      // coin branches and before SetAddition.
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
    // Plain risers keep the switchable flag at true and get no shadow, unlike the tree and pyramid
    // branches. The slider column templates are chosen by theme alone, so a standing riser in
    // theme 50 uses N::EnemyLv32ColumnSlider as well.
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

// One animation kind serves every floater. FloaterGround keeps its tile geometry and gets a
// shadow; any other danger type sent here hides the geometry and counts as airborne.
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
  // Marks the sound as limited in addition to switching it on; HasAudio alone does not imply the
  // limit.
  t.hasLimitedAudioPlay = true;
  t.HasAudio = true;
  // CrusherSafe shares template, shadow and sound with the other crushers and is told apart here
  // only by its alternate animation.
  if (t.dangerType == D::CrusherSafe) t.alternateAnim.Value(true);
}

// Sets up the whole binary family: first what all variants share, then the mini variants, then the
// choice between hammer and slasher. The tile's direction must be set beforehand, because both the
// animation side and the addition offset are read from it.
void ConfigureBinary(Tile& t) {
  const D d = t.dangerType;
  // The reach is 2 for Binary, 1 for BinaryOffset and BinaryMini, and 0 for what remains, such as
  // BinaryMiniOffset. Each step towards mini or offset thus shortens the spread by one.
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
    // Leaves before the hammer or slasher choice, so minis draw no coin, do not depend on the
    // world's binary switches and cannot log the error below. BinaryMiniOffset also gets no
    // AdditionOffset here.
    return;
  }
  // The value that stands when no switch is on: the error is logged and the tile still becomes a
  // hammer, so it has a valid kind and template.
  bool hammer = true;
  // The combined switch is asked first, since either single switch would settle the type without a
  // coin. The coin is flipped per tile, so hammers and slashers can mix within one level.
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
    // Shifts the addition against the facing: a tile facing Right gets -1, any other direction
    // gets 1.
    t.AdditionOffset = t.direction == Direction::Right ? -1 : 1;
  }
}

// The template depends on the theme, while the kind is A::Roller throughout. The sound is switched
// off explicitly because ConfigureEnemy has turned it on, in contrast to setups::RollerWithShadow,
// which leaves it on.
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

// The world's switches are asked in the order towers, teslas, buildings, and trees are the
// fallback, so with several switches on the earliest wins. Only the Tesla branch adds the
// alternative sound, and only the tree branch adds a shadow and consults the theme.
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
    // The tall tree shares its animation kinds with the small trees of ConfigureRiser; the
    // Value(true) call is what sets it apart from the small tree that gets Value(false).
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
  // Common to all four looks, so a new branch above needs to set only its kind, its template and
  // its extras.
  t.HasAdditionBase = true;
  t.IsAdditionSwitchable = false;
  t.hasLimitedAudioPlay = true;
  t.HasAudio = true;
}

// Kept at namespace scope so that the list behind the view lives for the whole program;
// PillarTemplate copies the view into its table. Theme 24 is in this list while 22 and 23 are not,
// so those two fall back to N::Pillar.
constexpr std::initializer_list<int> kLv10PillarThemes = {18, 19, 20, 21, 24, 29, 34, 35, 36, 47,
                                                          48, 49, 52, 53, 55, 56, 57, 74, 75};

// Shared by ConfigurePillar and ConfigureLeaningCube, so a change of theme here shows on both. The
// pillar laser has a table of its own.
N PillarTemplate() {
  return ByTheme({{{12, 13, 14}, N::Lv8Pillar},
                  {{15, 16, 17, 37, 38, 58, 59, 64, 65, 66}, N::Lv9Pillar},
                  {kLv10PillarThemes, N::Lv10Pillar}},
                 N::Pillar);
}

void ConfigurePillar(Tile& t) {
  // Two danger types slide, the ordinary and the safe pillar. Besides the slider kind they are set
  // up exactly like the standing ones.
  const bool slider = t.dangerType == D::PillarSlider || t.dangerType == D::PillarSafeSlider;
  t.IsSlider = t.IsSlider || slider;
  t.animType = slider ? A::PillarSlider : A::Pillar;
  SetAddition(t, PillarTemplate());
  t.IsAdditionSwitchable = false;
  t.HasAudio = true;
}

void ConfigureLeaningCube(Tile& t) {
  t.animType = A::LeaningGeneralCube3;
  // The theme test has to come before the shared table: 18 to 21 and 29 are also in
  // kLv10PillarThemes and would otherwise give N::Lv10Pillar. Theme 34 is in the shared list only
  // and does give N::Lv10Pillar.
  SetAddition(t, ThemeIs({18, 19, 20, 21, 29}) ? N::Lv10PillarLaser : PillarTemplate());
  t.IsAdditionSwitchable = false;
  t.HasAudio = true;
}

// Reuses the animation kind of the plain pillar. The Special(true) call, the laser template and
// the alternative sound are what distinguish it.
void ConfigurePillarLaser(Tile& t) {
  t.animType = A::Pillar;
  SetAddition(t, ByTheme({{{22, 23, 24}, N::Lv11EnemyPillarLaser},
                          {{15, 16, 17, 18, 19, 34, 35, 36, 37, 38, 47, 48, 49, 52, 53}, N::Lv9PillarLaser}},
                         N::PillarLaser));
  t.alternateAnim.Special(true);
  t.HasAudio = true;
  t.HasAltAudio = true;
  t.hasLimitedAudioPlay = true;
  // Already true from ConfigureEnemy; written out because the plain pillar, with the same kind,
  // sets it to false.
  t.IsAdditionSwitchable = true;
}

void ConfigureSpotlight(Tile& t) {
  const bool slider = t.dangerType == D::SpotlightSlider;
  t.IsSlider = t.IsSlider || slider;
  t.animType = slider ? A::SpotlightSlider : A::Spotlight;
  // The flood light switch changes only the template here, while in ConfigureLaser it changes the
  // animation kind too.
  SetAddition(t, LevelDesigner::GenerateFloodLights() ? N::FloodLight : N::Spotlight);
  t.HasAudio = false;
}

// Kind and template are picked together by the flood light switch, and then the theme may replace
// the template alone.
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
  // Must follow the switch, as it overrides its template but not its kind. In theme 30 with flood
  // lights on, the tile ends with A::FloodLaser and N::LV17Laser.
  if (ThemeIs({30, 31})) name = N::LV17Laser;
  SetAddition(t, name);
  t.HasAudio = true;
  t.HasAltAudio = true;
  t.hasLimitedAudioPlay = true;
}

void ConfigureRadioTower(Tile& t) {
  t.animType = A::RadioTower;
  SetAddition(t, ByTheme({{{25, 26}, N::LV14RadioTower}, {{27, 28}, N::Lv15Bigtree}}, N::RadioTower));
  // The same spread as setups::SpreadsCross: a cross of length 1 that also burns.
  SetSpreader(t, S::Cross, 1, true);
  t.HasAdditionBase = true;
  t.HasAudio = true;
}

// ShintoSafe rises and endangers the top, left and right; every other danger type sent here falls
// and endangers the bottom, left and right. The two shapes have to follow the animation, so both
// are chosen from the same flag.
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

// Theme changes only the template; in the last row it borrows N::Lv10Pillar, so the switcher looks
// like a pillar there while keeping its own kind and its Offset spread.
void ConfigureSwitcher(Tile& t) {
  t.animType = A::Switcher;
  SetAddition(t, ByTheme({{{12, 13, 14}, N::Lv8Switcher},
                          {{15, 16, 17, 37, 38, 64, 65, 66}, N::Lv9Switcher},
                          {{18, 19, 20, 21, 29, 34, 35, 36, 47, 48, 49, 52, 53, 55, 56, 57}, N::Lv10Pillar}},
                         N::Switcher));
  SetSpreader(t, S::Offset, 1, false);
  t.HasAudio = false;
}

// The kind is the same in all themes, so the Lv10 template also runs under A::EnemyLv9TakeBack.
void ConfigureTakeBack(Tile& t) {
  t.animType = A::EnemyLv9TakeBack;
  SetAddition(t, ByTheme({{{18, 19, 20, 21, 29, 34, 35, 36, 37, 38}, N::EnemyLv10TakeBack}}, N::EnemyLv9TakeBack));
  t.HasAudio = false;
}

// Matches the danger type against a small table that gives the kind and two templates. The
// template names follow no single pattern, for example N::EnemyJumpRtoL1 for R1 but
// N::EnemyJumpFromR2 for R2, so they cannot be linked by spelling.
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
    // A danger type missing from the table passes every row, and its kind and template stay as
    // they were.
    if (j.danger != t.dangerType) continue;
    t.animType = j.kind;
    SetAddition(t, ThemeIs({58, 59}) ? j.lv40 : j.otherwise);
  }
  t.HasAudio = false;
  if (t.dangerType == D::EnemyJumpFromL2) t.IsDangerSpreader = true;
}

void ConfigureTombstone(Tile& t) {
  t.animType = A::EnemyTombstone;
  // A coin per tile picks between two looks of one kind; neither the theme nor the world's
  // switches play a part.
  SetAddition(t, Randomizer::FlipACoin() ? N::EnemyTombstone1 : N::EnemyTombstone2);
  t.HasAudio = false;
}

void ConfigureSkeletonHand(Tile& t) {
  t.animType = A::EnemySkeletonHand;
  // Only the template follows the theme; the kind stays the same, as it does in ConfigureBee and
  // ConfigureDestroy3.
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
  // The fictitious variant has the same danger type and differs only in its tile code, which is
  // why this hazard cannot be a fixed row. TypeVal must be set before ConfigureEnemy runs.
  const bool fictitious = t.TypeVal == static_cast<int>(TileVal::EnemySuperJumperFictitious);
  SetAddition(t, fictitious ? N::SuperJumperFictitious : N::SuperJumper);
  // Undoes the true that ConfigureEnemy sets for every enemy; without it the jump tile would count
  // as a hazard.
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
  // Pairs each tile code with its kind, so the mapping does not rely on the order or the values of
  // either enumeration.
  static constexpr TurnKind kTurns[] = {{TileVal::TurnTileCenter, A::TurnTileCenter},
                                        {TileVal::TurnTileRight1, A::TurnTileRight1},
                                        {TileVal::TurnTileRight2, A::TurnTileRight2},
                                        {TileVal::TurnTileLeft1, A::TurnTileLeft1},
                                        {TileVal::TurnTileLeft2, A::TurnTileLeft2}};
  SetAddition(t, N::TurnTile);
  // A tile code outside the table leaves animType as it was; the shared template and the flags are
  // set regardless.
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
  // Turns the code into an index counted from scoreboard 02, which relies on codes 02 to 06 being
  // consecutive and kBoards listing them in that order. The code of scoreboard 04 gives 2, and
  // kBoards[2] is A::EnemyLv44Scoreboard04. Anything outside 0 to 4, including a negative
  // difference, takes the plain scoreboard.
  const int i = t.TypeVal - static_cast<int>(TileVal::EnemyLv44Scoreboard02);
  t.animType = i >= 0 && i < 5 ? kBoards[i] : A::EnemyLv44Scoreboard;
  t.HasAudio = false;
}

// Sets the same flags and the same burning Connected spread as setups::Turret, then adds the
// sideways offset. A change to one of the two normally belongs in the other as well.
void ConfigureTurretOffset(Tile& t) {
  t.animType = A::Turret;
  SetAddition(t, N::Turret);
  t.HasAudio = true;
  t.HasAltAudio = true;
  t.IsTurret = true;
  SetSpreader(t, S::Connected, 1, true);
  // Only the last word of the code counts: EnemyTurretRightOffsetLeft gives -1 and
  // EnemyTurretLeftOffsetRight gives 1. Fragile turrets shift the same way, and an unlisted code
  // keeps the offset it has.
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

// The enemy rules by name. The table of danger kinds (tools/tables/danger_kinds.txt, expanded into
// track/danger_kind_list.h) names each kind's rule in its setup column; a new kind takes one of these or
// a new one here. In the names, Silent is no sound, Alt the alternative sound, Hidden the geometry hidden,
// Spreads the shape in which the tile makes its neighbours dangerous, and Heat that the spread burns.
namespace setups {

// Own-name hazards: kind and template spelled like the danger type.
constexpr EnemyRule Silent{Rule::OwnName, {.audio = false}};
// Empty settings mean the plain entry state: sounding, dangerous, switchable and without a spread.
constexpr EnemyRule Sounding{Rule::OwnName, {}};
constexpr EnemyRule HiddenSilent{Rule::OwnName, {.audio = false, .geoHidden = true}};
constexpr EnemyRule AltSound{Rule::OwnName, {.altAudio = true}};
constexpr EnemyRule SpreadsSide{Rule::OwnName, {.spread = Spread{S::OneSide, 1, false}}};
constexpr EnemyRule AltSpreadsSideHeat{Rule::OwnName, {.altAudio = true, .spread = Spread{S::OneSide, 1, true}}};
// OwnRow stands for a OneSide spread of length 0, the same one ConfigureBinary gives to
// BinaryMiniOffset.
constexpr EnemyRule AltSpreadsOwnRow{Rule::OwnName, {.altAudio = true, .spread = Spread{S::OneSide, 0, false}}};
constexpr EnemyRule SpreadsOwnRow{Rule::OwnName, {.spread = Spread{S::OneSide, 0, false}}};
constexpr EnemyRule SilentSpreadsBottom{Rule::OwnName,
    {.audio = false, .spread = Spread{S::BottomLeftRight, 1, false}}};
constexpr EnemyRule SilentSpreadsSide{Rule::OwnName, {.audio = false, .spread = Spread{S::OneSide, 1, false}}};
constexpr EnemyRule RollerWithShadow{Rule::OwnName, {.roller = true, .shadow = true}};
constexpr EnemyRule Turret{Rule::OwnName,
    {.altAudio = true, .turret = true, .spread = Spread{S::Connected, 1, true}}};
constexpr EnemyRule AltSpreadsOwnRowHeat{Rule::OwnName, {.altAudio = true, .spread = Spread{S::OneSide, 0, true}}};
constexpr EnemyRule AltSpreadsSide{Rule::OwnName, {.altAudio = true, .spread = Spread{S::OneSide, 1, false}}};
constexpr EnemyRule AltHidden{Rule::OwnName, {.altAudio = true, .geoHidden = true}};
// From here to SpreadsHalfround the six rows burn although their names do not say Heat; the last
// argument of the spread decides.
constexpr EnemyRule SpreadsCross{Rule::OwnName, {.spread = Spread{S::Cross, 1, true}}};
constexpr EnemyRule SpreadsCube4{Rule::OwnName, {.spread = Spread{S::Cube4, 1, true}}};
constexpr EnemyRule SpreadsCube6{Rule::OwnName, {.spread = Spread{S::Cube6, 1, true}}};
constexpr EnemyRule SpreadsTriangle{Rule::OwnName, {.spread = Spread{S::Triangle, 1, true}}};
// Reaches 2 tiles, as does SpreadsHalfround, while the other burning shapes of this group reach 1.
constexpr EnemyRule SpreadsCube9{Rule::OwnName, {.spread = Spread{S::Cube9, 2, true}}};
constexpr EnemyRule SpreadsHalfround{Rule::OwnName, {.spread = Spread{S::Halfround, 2, true}}};
constexpr EnemyRule SpreadsTopLeftRight{Rule::OwnName, {.spread = Spread{S::TopLeftRight, 1, false}}};
constexpr EnemyRule Hidden{Rule::OwnName, {.geoHidden = true}};
constexpr EnemyRule SilentSpreadsCorners{Rule::OwnName, {.audio = false, .spread = Spread{S::Corners, 1, false}}};
constexpr EnemyRule SilentSpreadsTopLeftRight{Rule::OwnName,
    {.audio = false, .spread = Spread{S::TopLeftRight, 1, false}}};
// Safe in a name means that IsDangerous is cleared. This row and SafeSuperJump are silent as well,
// though their names do not say so.
constexpr EnemyRule HiddenSafeJump{Rule::OwnName,
    {.audio = false, .dangerous = false, .geoHidden = true, .jump = true}};
constexpr EnemyRule SafeSuperJump{Rule::OwnName,
    {.audio = false, .dangerous = false, .jump = true, .superJump = true}};

// Fixed hazards whose kind or template is not their own name.
constexpr EnemyRule PalmTree{Rule::Fixed, {.shadow = true, .switchable = false, .base = true},
    Kind(A::PalmTree), Template(N::TreePalm)};
constexpr EnemyRule PalmTreeSlider{Rule::Fixed, {.shadow = true, .switchable = false, .base = true, .slider = true},
    Kind(A::PalmTreeSlider), Template(N::TreePalm)};
// Both vertical lasers play the same kind, A::EnemyLaser, and differ only in the template.
constexpr EnemyRule RedLaserV{Rule::Fixed, {.audio = false}, Kind(A::EnemyLaser), Template(N::EnemyRedLaserV)};
constexpr EnemyRule GreenLaserV{Rule::Fixed, {.audio = false}, Kind(A::EnemyLaser), Template(N::EnemyGreenLaserV)};
constexpr EnemyRule UFO{Rule::Fixed, {}, Kind(A::EnemyUFO), Template(N::Lv14UFO)};
constexpr EnemyRule JingleDoorSafe{Rule::Fixed, {.spread = Spread{S::TopLeftRight, 1, false}},
    Kind(A::JingleDoorRing), Template(N::JingleDoor)};
constexpr EnemyRule ExtendTile{Rule::Fixed, {.geoHidden = true}, Kind(A::EnemyExtendTile), kOwnTemplate};
// Keeps whatever kind the tile came with and drops the addition, so the tile only hides its
// geometry and falls silent.
constexpr EnemyRule ExtendFictitious{Rule::Fixed, {.audio = false, .geoHidden = true}, kKeepKind, kNoAddition};
constexpr EnemyRule DestroyMove{Rule::Fixed, {}, Kind(A::EnemyDestroyMove), kOwnTemplate};
constexpr EnemyRule Lv20Roller{Rule::Fixed, {.spread = Spread{S::Roller, 2, true}},
    Kind(A::EnemyLv20Roller), kOwnTemplate};
// Mixes the choices: the kind is kept while the template is found by spelling, so
// UnresolvedOwnNames checks only the template of such a danger type.
constexpr EnemyRule SuccessiveJump{Rule::Fixed,
    {.audio = false, .dangerous = false, .jump = true, .successiveJump = true},
    kKeepKind, kOwnTemplate};
constexpr EnemyRule PokerTreeSlider{Rule::Fixed, {.audio = false, .slider = true},
    Kind(A::EnemyPokerTreeSlider), Template(N::EnemyPokerTree)};
constexpr EnemyRule SimulationJump{Rule::Fixed,
    {.audio = false, .dangerous = false, .geoHidden = true, .jump = true, .simulationJump = true},
    kKeepKind, kNoAddition};
// The kind is found by the danger type's own name while the template is pinned, so several danger
// types can share this row and still animate differently.
constexpr EnemyRule Lv37ForwardTiles{Rule::Fixed, {.audio = false, .geoHidden = true},
    kOwnKind, Template(N::EnemyLv37Forward1Tile)};
constexpr EnemyRule Lv44QuicklyPlayer{Rule::Fixed, {.audio = false}, kOwnKind, Template(N::EnemyLv44SlowPlayer)};
constexpr EnemyRule Lv46JiguanNotAnimation{Rule::Fixed, {.audio = false},
    kOwnKind, Template(N::EnemyLv46JiguanAnimation)};
constexpr EnemyRule Lv46ClubMoves{Rule::Fixed, {.audio = false}, kOwnKind, Template(N::EnemyLv46Light1)};
constexpr EnemyRule Lv46TileMoves{Rule::Fixed, {.audio = false, .geoHidden = true},
    kOwnKind, Template(N::EnemyLv37Forward1Tile)};
constexpr EnemyRule Level48Clubs{Rule::Fixed, {.audio = false}, kOwnKind, Template(N::Enemy_560_Level48Club)};
// Kind and template are spelled alike but pinned here, as in the other SecondFloor rows, so they
// do not depend on how the danger type itself is spelled.
constexpr EnemyRule SecondFloorDunzi{Rule::Fixed, {.audio = false},
    Kind(A::Enemy_597_Level50_Dunzi), Template(N::Enemy_597_Level50_Dunzi)};
constexpr EnemyRule SecondFloorMonster{Rule::Fixed, {.audio = false},
    Kind(A::Enemy_596_Level50_Monster), Template(N::Enemy_596_Level50_Monster)};
constexpr EnemyRule SecondFloorShanziRight{Rule::Fixed, {.audio = false},
    Kind(A::Enemy_598_Level50_ShanziRight), Template(N::Enemy_598_Level50_ShanziRight)};
constexpr EnemyRule SecondFloorShanziLeft{Rule::Fixed, {.audio = false},
    Kind(A::Enemy_599_Level50_ShanziLeft), Template(N::Enemy_599_Level50_ShanziLeft)};
constexpr EnemyRule SecondFloorSanjiao{Rule::Fixed, {.audio = false},
    Kind(A::Enemy_595_Level50_sanjiao), Template(N::Enemy_595_Level50_sanjiao)};

// Hazards chosen by the tile code.
constexpr EnemyRule SuperJumper{.rule = Rule::ByCode, .configure = &ConfigureSuperJumper};
// Rows with a configure function state nothing else; the function has to set every flag that
// should differ from the entry state.
constexpr EnemyRule TurnTile{.rule = Rule::ByCode, .configure = &ConfigureTurnTile};
constexpr EnemyRule Scoreboard{.rule = Rule::ByCode, .configure = &ConfigureScoreboard};
constexpr EnemyRule TurretOffset{.rule = Rule::ByCode, .configure = &ConfigureTurretOffset};

// Hazards chosen by the world's theme and switches.
constexpr EnemyRule Riser{.rule = Rule::ByWorld, .configure = &ConfigureRiser};
constexpr EnemyRule Floater{.rule = Rule::ByWorld, .configure = &ConfigureFloater};
constexpr EnemyRule Crusher{.rule = Rule::ByWorld, .configure = &ConfigureCrusher};
constexpr EnemyRule Binary{.rule = Rule::ByWorld, .configure = &ConfigureBinary};
constexpr EnemyRule Roller{.rule = Rule::ByWorld, .configure = &ConfigureRoller};
constexpr EnemyRule TallTree{.rule = Rule::ByWorld, .configure = &ConfigureTallTree};
constexpr EnemyRule Pillar{.rule = Rule::ByWorld, .configure = &ConfigurePillar};
constexpr EnemyRule LeaningCube{.rule = Rule::ByWorld, .configure = &ConfigureLeaningCube};
constexpr EnemyRule PillarLaser{.rule = Rule::ByWorld, .configure = &ConfigurePillarLaser};
constexpr EnemyRule Spotlight{.rule = Rule::ByWorld, .configure = &ConfigureSpotlight};
constexpr EnemyRule Laser{.rule = Rule::ByWorld, .configure = &ConfigureLaser};
constexpr EnemyRule RadioTower{.rule = Rule::ByWorld, .configure = &ConfigureRadioTower};
constexpr EnemyRule Shinto{.rule = Rule::ByWorld, .configure = &ConfigureShinto};
constexpr EnemyRule Switcher{.rule = Rule::ByWorld, .configure = &ConfigureSwitcher};
constexpr EnemyRule TakeBack{.rule = Rule::ByWorld, .configure = &ConfigureTakeBack};
constexpr EnemyRule JumpFrom{.rule = Rule::ByWorld, .configure = &ConfigureJumpFrom};
constexpr EnemyRule Tombstone{.rule = Rule::ByWorld, .configure = &ConfigureTombstone};
constexpr EnemyRule SkeletonHand{.rule = Rule::ByWorld, .configure = &ConfigureSkeletonHand};
constexpr EnemyRule Bee{.rule = Rule::ByWorld, .configure = &ConfigureBee};
constexpr EnemyRule Destroy3{.rule = Rule::ByWorld, .configure = &ConfigureDestroy3};

// Danger types this step does not know: logged, left dangerous with their code-table kind.
constexpr EnemyRule Unconfigured{.rule = Rule::Unconfigured};

}  // namespace setups

// The rule of every danger kind, in value order, as the table names it.
constexpr const EnemyRule* kRuleOf[] = {
#define DANGER_KIND(kind, value, group, ruleKind, setupName, ...) &setups::setupName,
#include "track/danger_kind_list.h"
#undef DANGER_KIND
};
// The table is indexed by danger value, so a missing or extra row would shift the lookup or run
// past its end. This check catches a wrong count but not two rows swapped.
static_assert(std::size(kRuleOf) == danger_types::Count);

// A kind's rule column says what its setup is.
#define DANGER_KIND(kind, value, group, ruleKind, setupName, ...) \
  static_assert(setups::setupName.rule == Rule::ruleKind,         \
                #kind ": its setup " #setupName " is not a rule of kind " #ruleKind);
#include "track/danger_kind_list.h"
#undef DANGER_KIND

// The own-name links of every danger type, resolved once by spelling.
struct RuleIndex {
  // An empty entry means that no animation kind has that spelling. This is normal for danger types
  // whose rule pins or keeps the kind.
  std::array<std::optional<A>, danger_types::Count> ownKind{};
  std::array<std::optional<N>, danger_types::Count> ownTemplate{};

  // Tries every danger name against both other enumerations, including names whose rule never asks
  // for the link; UnresolvedOwnNames later sorts out which gaps matter.
  RuleIndex() {
    for (int i = 0; i < danger_types::Count; ++i) {
      const std::string_view name = danger_types::Name(static_cast<D>(i));
      A a{};
      if (anim_types::FromName(name, &a)) ownKind[static_cast<size_t>(i)] = a;
      N n{};
      if (prefab_names::FromName(name, &n)) ownTemplate[static_cast<size_t>(i)] = n;
    }
  }
};

// Built on the first call and shared from then on; the language guarantees a single construction
// even with several threads. Building it this late also avoids depending on the initialization
// order of name tables in other source files.
const RuleIndex& Rulebook() {
  static const RuleIndex index;
  return index;
}

// Writes the first four flags outright and only raises the others. Shadow, base and simulation
// jump were cleared by ConfigureEnemy just before; flags such as IsSlider, IsJump or IsGeoHidden
// were not, so a value set earlier on the tile survives.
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
  // Tolerates a tile without a root transform or game object and prints "null" for it, so that
  // reporting a bad tile does not itself fail.
  const std::string root = t.RootTransform && t.RootTransform->GetGameObject() ? t.RootTransform->GetGameObject()->Name()
                                                                                : std::string("null");
  Debuger::LogErrorFormat("Error CEN_UET - unexpected enemyType of {0} for enemy tile {1}", danger_types::Name(t.dangerType),
                          root);
}

}  // namespace

// Resets the entry state, looks up the rule by danger type and applies it by one of three paths:
// log and stop, hand over to the row's configure function, or apply settings, kind and template in
// turn. It expects dangerType, TypeVal and direction to be set already.
void Tile::ConfigureEnemy() {
  // These resets come first because the rules state only what differs from them. They must match
  // the defaults in Settings, since the configure functions build on these values without going
  // through ApplySettings.
  IsDangerous = true;
  IsAdditionSwitchable = true;
  HasAddition = true;
  HasAdditionShadow = false;
  HasAdditionBase = false;
  HasAudio = true;
  HasAltAudio = false;
  IsSimulationJump = false;

  const int d = static_cast<int>(dangerType);
  // The range is tested before the table is read; a value outside it gives null and is reported in
  // the same way as an Unconfigured row.
  const EnemyRule* rule = d >= 0 && d < danger_types::Count ? kRuleOf[static_cast<size_t>(d)] : nullptr;
  if (!rule || rule->rule == Rule::Unconfigured) {
    LogUnexpected(*this);
    // The entry state stays in place, so an unknown enemy is still dangerous and still marked as
    // having an addition; its kind and prefab are left alone.
    return;
  }
  // Tested by pointer rather than by rule kind, so any row with a function takes this path and its
  // settings and choices are skipped.
  if (rule->configure) {
    rule->configure(*this);
    return;
  }
  ApplySettings(*this, rule->settings);
  const size_t i = static_cast<size_t>(d);
  switch (rule->anim.choice) {
    case Choice::OwnName:
      // With no kind of that spelling, animType silently keeps its earlier value;
      // UnresolvedOwnNames is the way to find such gaps.
      if (Rulebook().ownKind[i]) animType = *Rulebook().ownKind[i];
      break;
    case Choice::Fixed: animType = rule->anim.value; break;
    default: break;
  }
  switch (rule->addition.choice) {
    case Choice::OwnName:
      // A missing template likewise leaves the earlier prefab in place, and HasAddition stays
      // true.
      if (Rulebook().ownTemplate[i]) AdditionPrefabID = ::PrefabID(PrefabType::Enemy, *Rulebook().ownTemplate[i]);
      break;
    case Choice::Fixed: AdditionPrefabID = ::PrefabID(PrefabType::Enemy, rule->addition.value); break;
    case Choice::None: HasAddition = false; break;
    case Choice::Unchanged: break;
  }
}

namespace enemy_rules {

// Gives the rule kind as text. The views point to string literals, so callers may keep them.
std::string_view RuleNameFor(tile_types::DangerType dangerType) {
  // A negative danger value wraps to a very large index here, so the single comparison below
  // rejects values on both sides of the range, with an empty view as the result.
  const size_t i = static_cast<size_t>(dangerType);
  if (i >= std::size(kRuleOf)) return {};
  switch (kRuleOf[i]->rule) {
    case Rule::OwnName: return "OwnName";
    case Rule::Fixed: return "Fixed";
    case Rule::ByCode: return "ByCode";
    case Rule::ByWorld: return "ByWorld";
    case Rule::Unconfigured: return "Unconfigured";
  }
  return {};
}

// Reports own-name links that a rule relies on but that have no matching spelling. An empty result
// means every needed link resolved; one danger type can add two entries, one for each prefix.
std::vector<std::string> UnresolvedOwnNames() {
  std::vector<std::string> missing;
  for (int k = 0; k < danger_types::Count; ++k) {
    const EnemyRule& rule = *kRuleOf[static_cast<size_t>(k)];
    const size_t i = static_cast<size_t>(k);
    const std::string name(danger_types::Name(static_cast<D>(k)));
    // Rows with a configure function carry OwnName as an unread default, so without this filter
    // they would be reported for links they never use.
    if (rule.rule == Rule::OwnName || rule.rule == Rule::Fixed) {
      // Pinned, kept or dropped choices are passed over. A danger type using setups::UFO can add
      // nothing, while one using setups::DestroyMove can add only a "PrefabName." entry.
      if (rule.anim.choice == Choice::OwnName && !Rulebook().ownKind[i]) missing.push_back("AnimType." + name);
      if (rule.addition.choice == Choice::OwnName && !Rulebook().ownTemplate[i]) {
        missing.push_back("PrefabName." + name);
      }
    }
  }
  return missing;
}

}  // namespace enemy_rules
