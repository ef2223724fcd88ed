#pragma once
// What the ball (and the course events beside it) ask of the parts built after it, in four small
// interfaces: the run controller (BallRunServices: death, fall and world-end handling, its frame time and
// flags, the course events' score and finish), the run's camera, steering and HUD (BallRunViewServices),
// the screens (BallScreenServices) and the role gallery of the store (BallGallery). The shell's wiring
// installs the run's sides at start-up (app/run_connection.cpp); the gallery screen installs its own each
// time it builds its tree, which the ball's preview drives. Until then, and in a test that installs
// nothing, each operation gives the answer written beside it. So the ball never includes the run, and a
// test stands in for any side by installing its own.

#include <string>
#include <string_view>

#include "app/core/seam.h"
#include "ball/prop_state.h"
#include "engine/math/rotation.h"
#include "engine/math/types.h"
#include "track/tile_types.h"

class Tile;

// The run controller.
class BallRunServices : public Seam<BallRunServices> {
 public:
  using DangerType = tile_types::DangerType;

  virtual ~BallRunServices() = default;

  // ---- Death, fall and the world's end ----
  // Kills the ball by a hazard (not the clone unless isClone); nothing.
  virtual void KillBall(DangerType killingDangerType, bool isClone) const {}
  // The ball falls off the track and dies; nothing.
  virtual void FallToDeath(bool isClone) const {}
  // Whether the tile at (absolute row, column) of the run's board holds the ball up; the board's own answer,
  // as DefaultTileIsSolid below.
  virtual bool TileIsSolid(int rowIndex, int tileIndex) const { return DefaultTileIsSolid(rowIndex, tileIndex); }
  // The ball has run out at the world's end; nothing.
  virtual void OnWorldEnd() const {}
  // The tile under the clone ball (null for none); nothing.
  virtual void SetCloneCurrentTile(Tile* tile) const {}

  // ---- The run's clock and flags ----
  // The run's smoothed frame time (the average of its frame-time window); the engine's smoothed frame time.
  virtual float InGameSmoothDeltaTime() const;
  // The run is over (death or finish); false.
  virtual bool GameOver() const { return false; }
  // The run starts from a portal; false.
  virtual bool PortalStart() const { return false; }
  // Whether the player has started the run; false.
  virtual bool GameStarted() const { return false; }
  // The climbing tower is being played; false.
  virtual bool IsClimbing() const { return false; }
  // The music's playback time in seconds; 0.
  virtual float MusicTime() const { return 0.0f; }

  // ---- Skins and course events ----
  // The current skin hears a passive prop's state; nothing while no run is set up.
  virtual void HandleProp(const std::string& name, PropState state) const {}
  // The run's debug overlay text selector: 0 none, 1 hit, 2 fall; nothing.
  virtual void SetGUIShowText(int selector) const {}
  // The high-score wall scores a big pickup; nothing.
  virtual void ApplyScoreForBig() const {}
  // The finish wall starts the end of the level; nothing.
  virtual void StartEndingWorld() const {}
  // The run's gems and crowns so far; 0.
  virtual int GemsThisGame() const { return 0; }
  virtual int CrownsThisGame() const { return 0; }

  // The board's own answer (the run's board): false without a board or a tile there; a second-floor tile is
  // solid only while the ball rolls on the second floor; otherwise solid when neither airborne nor fallen.
  static bool DefaultTileIsSolid(int rowIndex, int tileIndex);
};

// The run's camera, its touch steering and its HUD.
class BallRunViewServices : public Seam<BallRunViewServices> {
 public:
  // The run camera's views of the clone ball, numbered as the camera numbers them.
  enum class CameraState : int { Normal = 0, OpenDoubleBall = 1, CloseDoubleBall = 2 };
  // The run camera's local poses in normal play and in the ball's flight.
  struct FlightPoses {
    engine::Quaternion normalQuaternion = engine::Euler(310.0f, 0.0f, 0.0f);
    engine::Quaternion cinematicQuaternion = engine::Euler(300.0f, 0.0f, 0.0f);
    engine::Vector3 cinematicPosition{0.0f, -1.5f, 0.5f};
  };

  virtual ~BallRunViewServices() = default;

  // ---- Run camera ----
  // Shakes the camera (force 0..1, the full-screen effects too with postEffect); nothing.
  virtual void ShakeCamera(float force, bool postEffect) const {}
  // The camera glides to the track centre when it stops following the ball; nothing.
  virtual void StartCentering() const {}
  // Switches the camera's clone-ball view; nothing.
  virtual void SwitchCameraState(CameraState state) const {}
  // The flight poses; the values of FlightPoses above.
  virtual FlightPoses GetFlightPoses() const { return FlightPoses(); }
  // Places the run camera at this local rotation and position (the flight); nothing.
  virtual void PlaceCamera(const engine::Quaternion& localRotation, const engine::Vector3& localPosition) const {}
  // Sets the z of the camera's floor position (0 on the ground, -6 on the second floor) and places the run
  // camera there; nothing.
  virtual void PlaceCameraAtFloor(float z) const {}
  // The run camera's local z; 0.
  virtual float CameraLocalZ() const { return 0.0f; }

  // ---- Touch steering ----
  // Reversed steering on or off, and whether it is on; nothing, false.
  virtual void SetReverse(bool reversed) const {}
  virtual bool IsReverse() const { return false; }
  // The sideways position follows a column change instead of the touch; nothing.
  virtual void SetInitiativeChangeX(bool on) const {}

  // ---- HUD and overlays ----
  // Opens (closing false) or closes the ball-flight overlay, and sets its alpha; nothing.
  virtual void OpenOrCloseBallFlyTx(bool closing) const {}
  virtual void BallFlyTxAlpha(float alpha) const {}
  // The HUD shows a new per cent, whole and as a fraction; nothing.
  virtual void DisplayProgress(int percentage, float percent) const {}
  // The HUD's three flying pickup icons back at rest; nothing.
  virtual void ResetFlyingIcons() const {}
  // The ball's invincibility effect breathing with the revive cushion's time, and hidden at its end; nothing.
  virtual void ShowInvincible(float time) const {}
  virtual void HideInvincible() const {}
};

// The screens the ball's choices open.
class BallScreenServices : public Seam<BallScreenServices> {
 public:
  static constexpr std::string_view kWhyBuiltIn =
      "the screen registry sits below the ball, so its own answer opens the shop itself; tests watch it";
  virtual ~BallScreenServices() = default;
  // Opens the native lottery page for a show type; this platform has no lottery page, so it opens the shop
  // ("ShoppingViewModule").
  virtual void OpenLotteryH5(int showType) const;
};

// The store's role gallery, which the preview holder drives each frame while the gallery stands.
class BallGallery : public Seam<BallGallery> {
 public:
  virtual ~BallGallery() = default;
  // Centres the list on the starting role; nothing.
  virtual void CenterOn() const {}
  // Updates the list while the player drags it; nothing.
  virtual void OnDragMove() const {}
  // Whether a drag is in progress; false.
  virtual bool IsScrollMove() const { return false; }
};
