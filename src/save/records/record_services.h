#pragma once
// What the player records need from later parts of the game: the run in progress, the ball, the world look,
// the track, the home and store data modules, the screen registry and the device bridges. Each part installs
// its own entries at start-up (an entry left empty keeps the answer written beside it), so the records never
// include a later part and a test can stand in for any of them.

#include <functional>
#include <string>

#include "engine/math/types.h"

struct RecordServices {
  // Run control (GameManager).
  std::function<int()> worldNum;                    // the number (1-based) of the level being played; 1
  std::function<int()> ballRowNum;                  // the ball's current row number; 0
  std::function<int()> startingLives;               // the starting-lives setting; 15
  std::function<bool()> disableSounds;              // the run has switched its sounds off; false
  std::function<void(bool)> setNotDeath;            // the ball does not die while set; nothing
  std::function<void()> ensureNotificationsAreSet;  // the HUD's recharge notifications; nothing
  std::function<void(float, int)> setSaves;         // the HUD's saves display (lives, whole lives); nothing

  // The ball's shield (Ball::ShowShield, Ball::HideShield, its ShieldSound); nothing.
  std::function<void()> showShield;
  std::function<void()> hideShield;
  std::function<void()> playShieldSound;

  // The ball's material (MaterialManager); nothing, and index 0 and white as the regular look.
  std::function<void(int)> setBallIndex;
  std::function<void(const engine::Color&)> setBallColor;
  std::function<int()> currentBallIndex;
  std::function<engine::Color()> currentBallColor;
  // Devices of the lowest quality class blink by texture instead of colour; false.
  std::function<bool()> qualityIsPour;

  // Track model: the segment tracker and the crown colours (LevelDesigner); type 0, count 0, transparent.
  std::function<int()> currentSegmentType;
  std::function<int()> currentSegmentCount;
  // The segment-type enumeration: its largest value and the name of a value; 2 and the number's text.
  std::function<int()> lastSegmentType;
  std::function<std::string(int)> segmentTypeName;
  std::function<engine::Color(int levelNumber)> crownBackColor;
  std::function<engine::Color(int levelNumber)> crownFrontColor;

  // Home screen: PlayerDataModule::m_isSameDay, false when the last login lies on an earlier day; true.
  std::function<bool()> isSameDay;
  // Store: BuyDiamondDataModule::m_CurrLevelNum receives the price of each purchase; nothing.
  std::function<void(int)> setBuyDiamondLevelNum;
  // Screen registry: opens a screen by its registered name; nothing.
  std::function<void(const std::string&)> openView;

  // Bridges: one phone vibration; the attribution report; the analytics line (table, query text); a prize
  // text "scene|id|count" for NativeUtils::sendPrize; the release of a UI template. Nothing.
  std::function<void()> shakePhone;
  std::function<void(const std::string& eventName, const std::string& json)> reportAttribution;
  std::function<void(const std::string& table, const std::string& query)> logEventTwice;
  std::function<void(const std::string& prize)> sendPrize;
  std::function<void(const std::string& path)> unloadResource;

  // The entries in use; a part sets its own without touching the others.
  static RecordServices& Current();

  // The answers above for empty entries.
  int WorldNum() const { return worldNum ? worldNum() : 1; }
  int BallRowNum() const { return ballRowNum ? ballRowNum() : 0; }
  int StartingLives() const { return startingLives ? startingLives() : 15; }
  bool DisableSounds() const { return disableSounds ? disableSounds() : false; }
  bool QualityIsPour() const { return qualityIsPour ? qualityIsPour() : false; }
  bool IsSameDay() const { return isSameDay ? isSameDay() : true; }
  int CurrentSegmentType() const { return currentSegmentType ? currentSegmentType() : 0; }
  int CurrentSegmentCount() const { return currentSegmentCount ? currentSegmentCount() : 0; }
  int LastSegmentType() const { return lastSegmentType ? lastSegmentType() : 2; }
  std::string SegmentTypeName(int type) const { return segmentTypeName ? segmentTypeName(type) : std::to_string(type); }
  int CurrentBallIndex() const { return currentBallIndex ? currentBallIndex() : 0; }
  engine::Color CurrentBallColor() const { return currentBallColor ? currentBallColor() : engine::Color(1.0f); }
};
