#pragma once
// What the player records ask of later parts of the game, in three small interfaces, one for each part that
// answers: the run and its track (RecordRunServices), the home screen (RecordScreenServices) and the device
// bridges (RecordDeviceServices); the shell's wiring (app/run_connection.cpp) installs every side. Until a
// part installs its side, and in a test that installs nothing, each operation gives the answer written
// beside it; so the records never include a later part, and a test stands in for one by installing its own.
// What the ball, its look, the HUD and the screens show when a record changes is theirs: the records
// announce the change on the event bus (record_events.h) and the listeners act.

#include <string>

#include "app/core/seam.h"
#include "engine/math/types.h"

// The run in progress and the track model.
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

// The home screen.
class RecordScreenServices : public Seam<RecordScreenServices> {
 public:
  virtual ~RecordScreenServices() = default;
  // The last login lies on this day (false when on an earlier day); true.
  virtual bool IsSameDay() const { return true; }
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
