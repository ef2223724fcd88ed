/*
 * Translates animation kinds to their spelled names and back through one constant table whose
 * index is the kind's number. Name indexes the table directly, while FromName searches it from the
 * front and turns the matching index back into a kind. Neither keeps any state, so calls may come
 * in any order. The enumerators are generated from track/tile_anim_type_list.h but the names here
 * are written out by hand, so a kind added, dropped or moved in that list needs the same change at
 * the same position here, with Count kept in step.
 */
#include "track/tile_anim_type.h"

#include <array>

namespace {
// One entry per value, in value order.
constexpr std::array<std::string_view, anim_types::Count> kNames = {
    "SuperJumper", "Jump", "MoveJumpLeft", "MoveJumpRight", "Riser", "RiserSlider", "Crusher", "CrusherFaller",
    "BinaryHammer", "BinarySlasher", "BinarySlasherMini", "Roller", "Wyrm", "Floater", "Tower", "TowerSlider",
    "Building", "BuildingSlider", "Tesla", "TeslaSlider", "Tree", "TreeSlider", "PalmTree", "PalmTreeSlider",
    "Pyramid", "PyramidSlider", "Pillar", "PillarSlider", "Laser", "LaserSlider", "FloodLaser", "FloodLaserSlider",
    "Spotlight", "SpotlightSlider", "Pickup", "PickupFloater", "PickupSlider", "PickupCollect", "Star",
    "StarFloater", "StarSlider", "StarCollect", "Slider", "Speeder", "Save", "Mover", "Faller", "Turbine",
    "TurbineSlider", "RadioTower", "Turret", "Switcher", "BlockDownOneLine01", "BlockDownOneLine02",
    "BlockDownOneLine03", "BlockDownOneLine04", "BlockDownOneLine05", "BlockDownOneLine06", "BlockDownOneLine07",
    "BlockDownOneLine08", "OneBlockInToOffD", "OneBlockInToOff", "OneBlockOffToInD", "ShintoRise", "ShintoFall",
    "EnemyLaser", "EnemyRedLaserH", "EnemyGreenLaserH", "EnemyFloaterAirFallGround", "EnemyRotateFourBlock",
    "EnemyLv9TakeBack", "EnemeyLaserBlock", "EnemyRetroSnaker01", "EnemyRetroSnaker02", "EnemySnakerWallRight",
    "EnemySnakerWallLeft", "EnemySnakerFrontMove", "EnemySnakerCoiled01", "EnemySnakerLeftMove",
    "EnemySnakerRightMove", "EnemyVerticalCannon", "RoadUp", "Rotation", "EnemyJumpFromL1", "EnemyJumpFromR1",
    "EnemyJumpFromL2", "EnemyJumpFromR2", "LeaningGeneralCube3", "EnemyLeaningRiser", "EnemyMiracle",
    "EnemyLeaningTower", "EnemyCollapseTower", "EnemyTower", "EnemyFallHammerL", "EnemyFallHammerR",
    "EnemyTombstone", "EnemyGhost", "EnemyGhostL", "EnemyGhostR", "EnemyWitchSoup", "EnemySkeletonHand",
    "EnemySkeletonL", "EnemySkeletonR", "EnemySkeleton1", "EnemySkeleton2", "EnemyGhostFormation1",
    "EnemyGhostFormation2", "EnemyBatSwarm", "EnemyPumpkinLantern", "EnemyDoorOpen", "EnemyDoorClose", "EnemyUFO",
    "EnemyChrisCard_Tree", "EnemyChrisCard_Snowman", "EnemyChrisCard_Spirit", "EnemyChrisCard_GingerbreadMan",
    "EnemyChrisCard_Reindeer", "EnemyChrisCard_Environmental", "EnemyChrisCard_SantaClaus", "ChristmasTreeTo3D",
    "SnowManTo3D", "ChristmasManTo3D", "CakeManTo3D", "ChristmasManRoller", "JingleDoorRing", "ChristmasMan3D",
    "SnowMan3D", "CakeManToLeft", "CakeManToRight", "GiftBallnoon", "Fireworks", "RotateChristmasTree", "EnemyPanda",
    "EnemyPendulumL", "EnemyPendulumR", "EnemyStakesL", "EnemyStakesR", "EnemyExtendTile", "EnemyDestroyUp",
    "EnemyDestroyMove", "EnemyBee", "EnemyGamePad", "EnemyPlane", "BigBean", "EnemyCube1", "EnemyCube3Pillar",
    "EnemyCube3", "EnemyCube6", "EnemyCube9", "EnemyCube4", "EnemyCubeHob", "EnemyCubeTurn", "EnemyCube5",
    "EnemyLevel23TileDown", "EnemyHalfround", "EnemyLv20FlyCube", "TurnTileCenter", "TurnTileLeft1", "TurnTileLeft2",
    "TurnTileRight1", "TurnTileRight2", "EnemyLv20Roller", "EnemyPoker1", "EnemyPoker2Left", "EnemyPoker2Right",
    "EnemyPoker3Left", "EnemyPoker3Right", "EnemyMagicDove", "EnemyPoker1Lean", "EnemyPokerTree",
    "EnemyPokerTreeSlider", "EnemyTileWhite", "EnemyTileBlack", "EnemyUmbrellaLeft", "EnemyUmbrellaRight",
    "EnemyPokerDoor", "EnemyBigJoker", "EnemySmallJoker", "EnemySoldierLeft", "EnemySoldierRight",
    "PickDownLv25Cube", "PickDownLv25Cube1", "BeanLv25BrigdeUp", "BeanLv25BrigdeDown", "EnemyLv25Brigde",
    "EnemyLv25Sound", "EnemyLv25SoundLeft", "EnemyLv25SoundRight", "EnemyLv25XiaoBianLeft", "EnemyLv25XiaoBianRight",
    "EnemyLv25AirEye", "EnemyLv25Tape", "EnemyLv25CubeLive", "EnemyLv25CubeDie", "EnemyLv25MoveDici",
    "EnemyLv25Sound3", "EnemyLv25CocountTree", "EnemyLv25DownLightning", "EnemyLv25Gyroscope", "EnemyLv25Spring",
    "EnemyLv26Door", "EnemyLv26Pillars1", "EnemyLv26God1", "EnemyLv26FirePlace", "EnemyLv26Castle",
    "EnemyLv26Pillars2", "EnemyLv26Dici", "EnemyLv26God2", "EnemyLv26DaDiShuLife", "EnemyLv26DaDiShuDie",
    "EnemyLv26Owl", "EnemyLv26Tree", "EnemyLv34Snow", "BackwardQueryLv26shangpoLeft",
    "BackwardQueryLv26shangpoRight", "BackwardQueryLv26shunyiStart", "BackwardQueryLv26shunyiEnd", "EnemyLv28Wall",
    "EnemyLv28Wall2", "BeanLv28BasketballStandsLeft", "BeanLv28BasketballStandsRight",
    "BeanLv28BasketballStandsCenter", "EnemyLv28BlackPlayer", "EnemyLv28PlayerLeft", "EnemyLv28PlayerRight",
    "EnemyLv28HatPlayer", "EnemyLv28Tyre", "EnemyLv28Doors", "EnemyLv28Doors2", "EnemyLv28NetDie",
    "BeanLv28BouncePlate", "BeanLv28Net", "BeanLv28SuperJump", "BeanLv28Button", "BeanJump10Tile", "BeanBack6Tile",
    "EnemyLv30Frankenstein", "EnemyLv30Corpse", "EnemyLv30WitchRight", "EnemyLv30SpiderDie", "EnemyLv30SpiderLife",
    "EnemyLv30Pumpkin", "EnemyLv30Tombstone", "EnemyLv30Vampire", "EnemyLv30Pumpkin2", "EnemyLv30Door",
    "EnemyLv30Vampire2", "EnemyLv30MoveAfterTile", "EnemyLv30MoveBeforeTile", "EnemyLv30WitchLeft", "BeanLv30Cobweb",
    "BeanLv32StartReverse", "BeanLv32EndReverse", "EnemyLv32VerticalLever", "BeanLv32Button", "EnemyLv32Door",
    "EnemyLv32AirWheel", "EnemyLv32LightLeft", "EnemyLv32LightRight", "EnemyLv32HorizontalLever", "EnemyLv32Cannon",
    "GroundTileLeft", "GroundTileRight", "BeanLv34Jump1Tile", "EnemyLv34AirStart", "EnemyLv34AirPaintball",
    "EnemyLv34AirBell", "EnemyLv34AirSocks", "EnemyLv34BigCane", "EnemyLv34Lollipop", "EnemyLv34Tree1",
    "EnemyLv34SmallCane", "BeanLv34GiftBox", "EnemyLv34Lutou", "EnemyLv34FirePlace", "EnemyLv34Door1",
    "EnemyLv34Door2", "EnemyLv34FatherChristmas", "EnemyLv34GiftBox2", "BeanLv34FatherChristmaShow",
    "BeanLv34FatherChristmaHide", "EnemyLv34LollipopRight", "EnemyLv34LollipopLeft", "EnemyLv37Forward1Tile",
    "EnemyLv37Forward2Tile", "EnemyLv37Forward3Tile", "EnemyLv37Forward4Tile", "EnemyLv37Forward5Tile",
    "GroundTileBefore", "GroundTileAfter", "EnemyLv37Frisbee", "EnemyLv37Pan", "EnemyLv37Sound",
    "EnemyLv37RobotLeft", "EnemyLv37RobotRight", "EnemyLv37Door", "EnemyLv37KeyboardRight", "EnemyLv37Gear",
    "EnemyLv37GunLun", "EnemyLv37KeyboardLeft", "EnemyLv40PyramidBack", "EnemyLv40PyramidRight",
    "EnemyLv40PyramidLeft", "EnemyLv40Bug", "EnemyLv40Door", "EnemyLv40Column1", "EnemyLv40Column2", "EnemyLv40Eye",
    "EnemyLv40BackTriangle", "EnemyLv40Triangle", "EnemyLv40Snake", "EnemyLv40LeftWall", "EnemyLv40RightWall",
    "EnemyLv40_5TileLeft", "EnemyLv40_5TileRight", "EnemyLv40_4TileLeft", "EnemyLv40_4TileRight",
    "EnemyLv40_3TileLeft", "EnemyLv40_3TileRight", "EnemyLv40_2TileLeft", "EnemyLv40_2TileRight",
    "BeanLv40ShowButton", "BeanLv40HideButton", "EnemyLv40_CrossLeft", "EnemyLv40_CrossRight", "EnemyLv42ThreeGlass",
    "EnemyLv42Column", "EnemyLv42Rise", "EnemyLv42FieryRings", "EnemyLv42PendulumLeft", "EnemyLv42PendulumRight",
    "EnemyLv42MonocycleRight", "EnemyLv42MonocycleLeft", "BeanLv42ClownDown", "EnemyLv42ClownUp",
    "EnemyLv42TrojanLeft", "EnemyLv42TrojanRight", "EnemyLv42Door", "EnemyLv42Circle", "BeanLv44_Net",
    "BeanLv44_Hand", "EnemyLv44SlowPlayer", "EnemyLv44QuicklyPlayer", "EnemyLv44AD", "EnemyLv44Flag",
    "EnemyLv44Trophy", "EnemyLv44Scoreboard", "EnemyLv44Scoreboard02", "EnemyLv44Scoreboard03",
    "EnemyLv44Scoreboard04", "EnemyLv44Scoreboard05", "EnemyLv44Scoreboard06", "EnemyLv44Triangular",
    "EnemyLv44TriangularLeft", "EnemyLv44TriangularRight", "EnemyLv44FlyLeft", "EnemyLv44FlyRight", "EnemyLv44Red",
    "EnemyLv44Yellow", "EnemyLv44_RightBottom", "EnemyLv44_LeftBottom", "EnemyLv44_RightTop", "EnemyLv44_LeftTop",
    "BeanLv44ShootBall", "PickupAirBig", "ParticlesLv44Lihua", "EnemyLv46Light1", "EnemyLv46Light2", "EnemyLv46door",
    "EnemyLv46fan", "EnemyLv46door2", "EnemyLv46DoubleTriangle", "EnemyLv46Triangle", "EnemyLv46Column1",
    "EnemyLv46Column2", "EnemyLv46Column3", "EnemyLv46Column4", "EnemyLv46Circle", "EnemyLv46JiguanAnimation",
    "EnemyLv46JiguanNotAnimation", "EnemyLv46ColumnLeft", "EnemyLv46ColumnRight", "EnemyLv46Club1", "EnemyLv46Club2",
    "EnemyLv46ClubMoveLeft", "EnemyLv46ClubMoveRight", "EnemyLv46ClubMoveForword", "EnemyLv46ClubMoveBack",
    "EnemyLv46TileMoveLeft", "EnemyLv46TileMoveRight", "EnemyLv46TileMoveForword", "EnemyLv46TileMoveBack",
    "BeanLv48Fly", "Enemy_550_Level48DoorLife", "Enemy_551_Level48DoorDie", "Enemy_552_Level48sanjiao",
    "Enemy_553_Level48xingxing", "Enemy_554_Level48zhuzi", "Enemy_555_Level48door", "Enemy_556_Level48clockLeft",
    "Enemy_557_Level48clockRight", "Enemy_558_Level48sanjiao", "Enemy_559_Level48sanjiaoLeft",
    "Enemy_560_Level48ClubForward", "Enemy_560_Level48ClubLeft", "Enemy_560_Level48ClubRight",
    "Enemy_563_Level48Left", "Enemy_564_Level48Right", "Enemy_565_Level48CenterLeft", "Enemy_566_Level48dunzi",
    "Enemy_567_Level48dunzi", "Enemy_568_Level48dunzi", "Enemy_569_Level48dunzi", "Enemy_570_Level48dunzi",
    "Enemy_571_Level48Downxing", "Enemy_572_Level48lowDunLeft", "Enemy_573_Level48lowDunRight",
    "Enemy_574_Level48hightDunLeft", "Enemy_575_Level48hightDunRight", "Enemy_576_Level48zhuziLeft",
    "Enemy_577_Level48zhuziRight", "Enemy_578_Level48ClockLeft", "Enemy_579_Level48ClockRight",
    "Enemy_580_Level48baizhong", "Enemy_581_Level48sanjiaoRight", "Enemy_582_Level48CenterRight",
    "BeanDouableJumpTile", "Enemy_595_Level50_sanjiao", "Enemy_596_Level50_Monster", "Enemy_597_Level50_Dunzi",
    "Enemy_598_Level50_ShanziRight", "Enemy_599_Level50_ShanziLeft", "Enemy_600_Level50_Door",
    "Enemy_601_Level50_DoorDie", "Enemy_602_Level50_Cake", "Bean_603_Level50_PipeIn", "Bean_604_Level50_PipeOut",
    "Enemy_605_Level50_String_3", "Enemy_606_Level50_String_Y", "Enemy_607_Level50_String_E",
    "Enemy_608_Level50_String_A", "Enemy_609_Level50_String_R", "Enemy_610_Level50_String_S",
    "Enemy_611_Level50_3Years", "Enemy_612_Level50_star", "Enemy_629_Level52_Dapao", "Enemy_631_Level52_Bianfu",
    "Enemy_633_Level52_Guiwawa_Right", "Enemy_635_Level52_Guiwawa_Left", "Enemy_637_Level52_Nanguaren_Left",
    "Enemy_639_Level52_Nanguaren_Right", "Enemy_641_Level52_Kulou1", "Enemy_643_Level52_Kulou2",
    "Enemy_645_Level52_YanjinrenLeft", "Enemy_647_Level52_lazhu", "Enemy_649_Level52_Hand_Left",
    "Enemy_651_Level52_Hand_Right", "Enemy_653_Level52_Dianju_Left", "Enemy_655_Level52_Dianju_Right",
    "Enemy_657_Level52_Door1", "Enemy_659_Level52_Door2", "Enemy_661_Level52_Door3", "Enemy_663_Level52_Nanguatang",
    "Enemy_665_Level52_Nanguaguai_Left", "Enemy_667_Level52_Nanguaguai_Right",
    "Enemy_669_Level52_Nanguaguai_Forword", "Null",
};
}  // namespace

namespace anim_types {

// Costs one range check and one array read, with no search and no allocation. The view points at a
// string literal, so it stays valid for the whole run and the caller neither copies nor frees it.
// For example, the kind numbered 0 gives "SuperJumper", 1 gives "Jump" and 4 gives "Riser".
// Feeding a name from here to FromName leads back to the same kind as long as no two entries share
// a spelling.
std::string_view Name(tile_types::AnimType value) {
  // The enum has int as its fixed underlying type, so a variable of it can hold any int, including
  // one cast from a number that has no enumerator. That is why the value is checked as a plain int
  // and not assumed to be in range.
  const int v = static_cast<int>(value);
  // Both bounds are needed before the index is formed: -1 would turn into a huge size_t, and Count
  // itself, 467, is one past the last slot. The test short-circuits, so the array is not touched
  // for a bad value. The fallback view has a null data pointer as well as zero length, so callers
  // should test empty() and not hand data() to code that expects a C string.
  return v >= 0 && v < Count ? kNames[static_cast<size_t>(v)] : std::string_view();
}

// The reverse of Name, done as a linear scan with up to Count comparisons, so it suits loading and
// tools better than work repeated for each frame. The result must be checked before the kind is
// used, because a failed search leaves *out as the caller had it. True means only that the
// spelling is known: "Null" is an entry too and succeeds, although that kind binds no rig.
bool FromName(std::string_view name, tile_types::AnimType* out) {
  // Count is also the declared size of the table, so the loop cannot run past its end. More
  // initialisers than Count do not compile, but fewer do, and the remaining slots are then empty
  // views. A successful build therefore does not show that the table is complete.
  for (int i = 0; i < Count; ++i) {
    // The whole text must match, including case, underscores and spaces: "Riser" is found at index
    // 4, while "riser", "Rise" and "Riser " do not match it. Digits inside a name are plain text
    // and not the kind's number; "Enemy_550_Level48DoorLife" cannot be number 550, since the
    // highest index is 466. Renaming an entry breaks lookups for text that still carries the old
    // spelling.
    if (kNames[static_cast<size_t>(i)] == name) {
      // The cast is valid because the table is in value order, so index 4, "Riser", becomes the
      // kind numbered 4. A null out is allowed and turns the call into a test of whether the name
      // is known.
      if (out) *out = static_cast<tile_types::AnimType>(i);
      // The first match ends the search, so if a spelling were entered twice the later kind could
      // not be reached by name.
      return true;
    }
  }
  // Reached only after all Count entries have been compared, so an unknown name is the slowest
  // case. Nothing is logged here; reporting the unknown name is left to the caller.
  return false;
}

}  // namespace anim_types
