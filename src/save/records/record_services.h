#pragma once
// What the player records ask of later parts of the game, in four small interfaces, one for each part that
// answers: the run and its track and look (RecordRunServices), the ball's shield (RecordShield, answered by
// the connected ball), the home and store screens (RecordScreenServices) and the device bridges
// (RecordDeviceServices); the shell's wiring (app/run_connection.cpp) installs every side. Until a
// part installs its side, and in a test that installs nothing, each operation gives the answer written
// beside it; so the records never include a later part, and a test stands in for one by installing its own.

#include <string>

#include "app/core/seam.h"
#include "engine/math/types.h"

// The run in progress, the track model and the ball's look.
class RecordRunServices : public Seam<RecordRunServices> {
 public:
  virtual ~RecordRunServices() = default;

  // ---- The run controller and its HUD ----
  // The number (1-based) of the level being played; 1.
  virtual int WorldNum() const { return 1; }
  // The ball's current row number; 0.
  virtual int BallRowNum() const { return 0; }
  // The starting-lives setting; 15.
  virtual int StartingLives() const { return 15; }
  // The run has switched its sounds off; false.
  virtual bool DisableSounds() const { return false; }
  // The ball does not die while set; nothing.
  virtual void SetNotDeath(bool on) const {}
  // The HUD's recharge notifications; nothing.
  virtual void EnsureNotificationsAreSet() const {}
  // The HUD's saves display (lives, whole lives); nothing.
  virtual void SetSaves(float saves, int savesAsInt) const {}

  // ---- The ball's look ----
  // The ball's material by index and by colour; nothing, and index 0 and white as the regular look.
  virtual void SetBallIndex(int index) const {}
  virtual void SetBallColor(const engine::Color& color) const {}
  virtual int CurrentBallIndex() const { return 0; }
  virtual engine::Color CurrentBallColor() const { return engine::Color(1.0f); }
  // Devices of the lowest quality class blink by texture instead of colour; false.
  virtual bool QualityIsPour() const { return false; }

  // ---- The track model: the segment tracker and the crown colours ----
  // The segment the ball is in and the segments passed; type 0, count 0.
  virtual int CurrentSegmentType() const { return 0; }
  virtual int CurrentSegmentCount() const { return 0; }
  // The segment-type enumeration: its largest value and the name of a value; 2 and the number's text.
  virtual int LastSegmentType() const { return 2; }
  virtual std::string SegmentTypeName(int type) const { return std::to_string(type); }
  // A level's crown colours; transparent.
  virtual engine::Color CrownBackColor(int levelNumber) const { return engine::Color(0.0f); }
  virtual engine::Color CrownFrontColor(int levelNumber) const { return engine::Color(0.0f); }
};

// The shield on the ball in play.
class RecordShield : public Seam<RecordShield> {
 public:
  virtual ~RecordShield() = default;
  // Shows and hides the shield, and plays its sound; nothing.
  virtual void ShowShield() const {}
  virtual void HideShield() const {}
  virtual void PlayShieldSound() const {}
};

// The home and store screens and the screen registry.
class RecordScreenServices : public Seam<RecordScreenServices> {
 public:
  virtual ~RecordScreenServices() = default;
  // The last login lies on this day (false when on an earlier day); true.
  virtual bool IsSameDay() const { return true; }
  // The gem top-up page hears the price of each purchase; nothing.
  virtual void SetBuyDiamondLevelNum(int price) const {}
  // Opens a screen by its registered name; nothing.
  virtual void OpenView(const std::string& name) const {}
};

// The device bridges.
class RecordDeviceServices : public Seam<RecordDeviceServices> {
 public:
  virtual ~RecordDeviceServices() = default;
  // One phone vibration; nothing.
  virtual void ShakePhone() const {}
  // The attribution report; nothing.
  virtual void ReportAttribution(const std::string& eventName, const std::string& json) const {}
  // The analytics line (table, query text); nothing.
  virtual void LogEventTwice(const std::string& table, const std::string& query) const {}
  // A prize text "scene|id|count" for the native side; nothing.
  virtual void SendPrize(const std::string& prize) const {}
  // Releases a UI template; nothing.
  virtual void UnloadResource(const std::string& path) const {}
};
