#pragma once
// What the ball (and the course events beside it) need of the run it rolls in: the run controller's death,
// fall and world-end handling, its frame time and flags, the flight overlay, the run camera and the touch
// input. The run installs its entries when it sets a run up; an entry left empty keeps the answer written
// beside it, so the ball never includes the run and a test can stand in for any entry.

#include <functional>
#include <string>

#include "engine/math/rotation.h"
#include "ball/prop_state.h"
#include "engine/math/types.h"
#include "track/tile_types.h"

class Tile;

struct BallRunServices {
  using DangerType = tile_types::DangerType;

  // The entries in use; a part sets its own without touching the others.
  static BallRunServices& Current();
  // Empties every entry (tests, and the run when it is torn down).
  static void Reset() { Current() = BallRunServices(); }

  // The run camera's views of the clone ball (CameraControl::CameraState).
  enum class CameraState : int { Normal = 0, OpenDoubleBall = 1, CloseDoubleBall = 2 };
  // The run camera's local poses in normal play and in the ball's flight.
  struct FlightPoses {
    engine::Quaternion normalQuaternion = engine::Euler(310.0f, 0.0f, 0.0f);
    engine::Quaternion cinematicQuaternion = engine::Euler(300.0f, 0.0f, 0.0f);
    engine::Vector3 cinematicPosition{0.0f, -1.5f, 0.5f};
  };

  // ---- Run controller (GameManager) ----
  // Kills the ball by a hazard (not the clone unless isClone); nothing.
  std::function<void(DangerType killingDangerType, bool isClone)> killBall;
  // The ball falls off the track and dies; nothing.
  std::function<void(bool isClone)> fallToDeath;
  // Whether the tile at (absolute row, column) of the run's board holds the ball up; empty: the board's own
  // answer, as DefaultTileIsSolid below.
  std::function<bool(int rowIndex, int tileIndex)> tileIsSolid;
  // The run's smoothed frame time (the average of its frame-time window); the engine's smoothed frame time.
  std::function<float()> inGameSmoothDeltaTime;
  // The run is over (death or finish); false.
  std::function<bool()> gameOver;
  // The ball has run out at the world's end; nothing.
  std::function<void()> onWorldEnd;
  // The run starts from a portal; false.
  std::function<bool()> portalStart;
  // The tile under the clone ball (null for none); nothing.
  std::function<void(Tile* tile)> setCloneCurrentTile;
  // Opens (closing false) or closes the ball-flight overlay; nothing.
  std::function<void(bool closing)> openOrCloseBallFlyTx;
  // The ball-flight overlay's alpha; nothing.
  std::function<void(float alpha)> ballFlyTxAlpha;

  // ---- Run camera (CameraControl) ----
  // Shakes the camera (force 0..1, the full-screen effects too with postEffect); nothing.
  std::function<void(float force, bool postEffect)> shakeCamera;
  // The camera glides to the track centre when it stops following the ball; nothing.
  std::function<void()> startCentering;
  // Switches the camera's clone-ball view; nothing.
  std::function<void(CameraState state)> switchCameraState;
  // The flight poses; the values of FlightPoses above.
  std::function<FlightPoses()> flightPoses;
  // Places the run camera at this local rotation and position (the flight); nothing.
  std::function<void(const engine::Quaternion& localRotation, const engine::Vector3& localPosition)> placeCamera;
  // Sets the z of the camera's floor position (CameraControl::SecondFloorPos: 0 on the ground, -6 on the
  // second floor) and places the run camera there; nothing.
  std::function<void(float z)> placeCameraAtFloor;
  // The run camera's local z; 0.
  std::function<float()> cameraLocalZ;

  // ---- Touch input (GameInput) ----
  // Reversed steering on or off (GameInput::m_IsReverse); nothing.
  std::function<void(bool reversed)> setReverse;
  // Whether steering is reversed; false.
  std::function<bool()> isReverse;
  // The sideways position follows a column change instead of the touch (GameInput::mInitiativeChangeX);
  // nothing.
  std::function<void(bool on)> setInitiativeChangeX;

  // ---- The answers above for empty entries ----
  void KillBall(DangerType killingDangerType, bool isClone) const {
    if (killBall) killBall(killingDangerType, isClone);
  }
  void FallToDeath(bool isClone) const {
    if (fallToDeath) fallToDeath(isClone);
  }
  bool TileIsSolid(int rowIndex, int tileIndex) const {
    return tileIsSolid ? tileIsSolid(rowIndex, tileIndex) : DefaultTileIsSolid(rowIndex, tileIndex);
  }
  float InGameSmoothDeltaTime() const;
  bool GameOver() const { return gameOver ? gameOver() : false; }
  void OnWorldEnd() const {
    if (onWorldEnd) onWorldEnd();
  }
  bool PortalStart() const { return portalStart ? portalStart() : false; }
  void SetCloneCurrentTile(Tile* tile) const {
    if (setCloneCurrentTile) setCloneCurrentTile(tile);
  }
  void OpenOrCloseBallFlyTx(bool closing) const {
    if (openOrCloseBallFlyTx) openOrCloseBallFlyTx(closing);
  }
  void BallFlyTxAlpha(float alpha) const {
    if (ballFlyTxAlpha) ballFlyTxAlpha(alpha);
  }
  void ShakeCamera(float force, bool postEffect) const {
    if (shakeCamera) shakeCamera(force, postEffect);
  }
  void StartCentering() const {
    if (startCentering) startCentering();
  }
  void SwitchCameraState(CameraState state) const {
    if (switchCameraState) switchCameraState(state);
  }
  FlightPoses GetFlightPoses() const { return flightPoses ? flightPoses() : FlightPoses(); }
  void PlaceCamera(const engine::Quaternion& localRotation, const engine::Vector3& localPosition) const {
    if (placeCamera) placeCamera(localRotation, localPosition);
  }
  void PlaceCameraAtFloor(float z) const {
    if (placeCameraAtFloor) placeCameraAtFloor(z);
  }
  float CameraLocalZ() const { return cameraLocalZ ? cameraLocalZ() : 0.0f; }
  void SetReverse(bool reversed) const {
    if (setReverse) setReverse(reversed);
  }
  bool IsReverse() const { return isReverse ? isReverse() : false; }
  void SetInitiativeChangeX(bool on) const {
    if (setInitiativeChangeX) setInitiativeChangeX(on);
  }

  // The board's own answer (GameManager::TileBoard): false without a board or a tile there; a second-floor
  // tile is solid only while the ball rolls on the second floor; otherwise solid when neither airborne nor
  // fallen.
  static bool DefaultTileIsSolid(int rowIndex, int tileIndex);
  // ---- Skins, props and previews: the run and the screens ----
  // The current skin hears a passive prop's state (GameManager::HandleProp); nothing while no run is set up.
  std::function<void(const std::string& name, PropState state)> handleProp;
  // The climbing tower is being played (ClimbingTowerDataModule::IsClimbing); false.
  std::function<bool()> isClimbing;
  // Opens the native lottery page for a show type (LogoView::OpenLotteryH5); this platform has no lottery
  // page, so the empty entry opens the shop ("ShoppingViewModule").
  std::function<void(int showType)> openLotteryH5;
  // The run's debug overlay text selector (GameManager::sGUIShowText): 0 none, 1 hit, 2 fall; nothing.
  std::function<void(int selector)> setGUIShowText;
  // The role gallery (RoleFragCollectViewModule): centre its list on the starting role, update it while
  // the player drags it, and whether a drag is in progress; nothing, nothing, false.
  std::function<void()> galleryCenterOn;
  std::function<void()> galleryOnDragMove;
  std::function<bool()> galleryIsScrollMove;

  void HandleProp(const std::string& name, PropState state) const {
    if (handleProp) handleProp(name, state);
  }
  bool IsClimbing() const { return isClimbing ? isClimbing() : false; }
  void OpenLotteryH5(int showType) const;
  void SetGUIShowText(int selector) const {
    if (setGUIShowText) setGUIShowText(selector);
  }
  void GalleryCenterOn() const {
    if (galleryCenterOn) galleryCenterOn();
  }
  void GalleryOnDragMove() const {
    if (galleryOnDragMove) galleryOnDragMove();
  }
  bool GalleryIsScrollMove() const { return galleryIsScrollMove ? galleryIsScrollMove() : false; }

  // ---- Course events: finish walls, checkpoints, crowns, the revive cushion (the tower flag is above) ----
  // The high-score wall scores a big pickup (GameManager::ApplyScoreFor with Tile::PickupType::Big); nothing.
  std::function<void()> applyScoreForBig;
  // The finish wall starts the end of the level (GameManager::StartEndingWorld); nothing.
  std::function<void()> startEndingWorld;
  // The run's gems and crowns so far (GameManager::GemsThisGame, GameManager::CrownsThisGame); 0.
  std::function<int()> gemsThisGame;
  std::function<int()> crownsThisGame;
  // Whether the player has started the run (GameManager::GameStarted); false.
  std::function<bool()> gameStarted;
  // The HUD shows a new per cent, whole and as a fraction (GameHud::DisplayProgress); nothing.
  std::function<void(int percentage, float percent)> displayProgress;
  // The HUD's three flying pickup icons back at rest (GameHud::MoveIcons with keys 0, 1 and 2); nothing.
  std::function<void()> resetFlyingIcons;
  // The music's playback time in seconds (MusicPlayer::GetCurrentTime); 0.
  std::function<float()> musicTime;
  // The ball's invincibility effect breathing with the revive cushion's time, and hidden at its end; nothing.
  std::function<void(float time)> showInvincible;
  std::function<void()> hideInvincible;

  void ApplyScoreForBig() const {
    if (applyScoreForBig) applyScoreForBig();
  }
  void StartEndingWorld() const {
    if (startEndingWorld) startEndingWorld();
  }
  int GemsThisGame() const { return gemsThisGame ? gemsThisGame() : 0; }
  int CrownsThisGame() const { return crownsThisGame ? crownsThisGame() : 0; }
  bool GameStarted() const { return gameStarted ? gameStarted() : false; }
  void DisplayProgress(int percentage, float percent) const {
    if (displayProgress) displayProgress(percentage, percent);
  }
  void ResetFlyingIcons() const {
    if (resetFlyingIcons) resetFlyingIcons();
  }
  float MusicTime() const { return musicTime ? musicTime() : 0.0f; }
  void ShowInvincible(float time) const {
    if (showInvincible) showInvincible(time);
  }
  void HideInvincible() const {
    if (hideInvincible) hideInvincible();
  }
};
