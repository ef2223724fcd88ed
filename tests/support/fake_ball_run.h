/*
 * Lets a test watch and steer what the ball asks of the rest of the game, without a run, a camera
 * or screens behind it. A test takes the shared object from Get(), assigns functions to the fields
 * it cares about, and the ball's calls through the interfaces then land in the matching overrides,
 * which forward to those fields. The object lives for the whole process, so functions set by one
 * test stay in force until Reset(), which belongs at the end of each test that used it.
 */
#pragma once
// A stand-in for every part of the game the ball asks (ball/ball_run_services.h): each operation calls the
// test's function of the same name when one is set, else gives the interface's own answer. Get() installs
// the one stand-in for all four interfaces and hands it out; Reset() empties its functions and puts the
// interfaces' own answers back.

#include <functional>
#include <string>

#include "ball/ball_run_services.h"

namespace testing_support {

// One object stands behind the four interfaces, so a test can record calls to the run, the view,
// the screens and the gallery in a single order. The fields are public and meant to be assigned
// directly; an empty field is a valid state that each override checks before calling, since
// calling an empty std::function throws.
class FakeBallRun final : public BallRunServices,
                          public BallRunViewServices,
                          public BallScreenServices,
                          public BallGallery {
 public:
  using DangerType = BallRunServices::DangerType;
  using CameraState = BallRunViewServices::CameraState;
  using FlightPoses = BallRunViewServices::FlightPoses;

  // Installs again on each call but leaves the fields as they are: a gameOver set earlier still
  // answers after a second Get(). Only Reset() clears them.
  static FakeBallRun& Get() {
    FakeBallRun& fake = Instance();
    BallRunServices::Install(&fake);
    BallRunViewServices::Install(&fake);
    BallScreenServices::Install(&fake);
    BallGallery::Install(&fake);
    return fake;
  }
  static void Reset() {
    // Assigning a fresh object drops the stored functions with whatever they captured, so none can
    // later reach a finished test's locals. The object keeps its address, so a reference from an
    // earlier Get() stays valid, but functions set through it take no effect on the ball until
    // Get() installs it again.
    Instance() = FakeBallRun();
    BallRunServices::Install(nullptr);
    BallRunViewServices::Install(nullptr);
    BallScreenServices::Install(nullptr);
    BallGallery::Install(nullptr);
  }

  // The run controller.
  std::function<void(DangerType, bool)> killBall;
  std::function<void(bool)> fallToDeath;
  std::function<void()> onWorldEnd;
  std::function<void(Tile*)> setCloneCurrentTile;
  // Asked anew on every call, so a function reading a captured variable lets the test change the
  // answer between frames.
  std::function<float()> inGameSmoothDeltaTime;
  std::function<bool()> gameOver;
  std::function<bool()> portalStart;
  std::function<bool()> gameStarted;
  std::function<bool()> isClimbing;
  std::function<float()> musicTime;
  // The name arrives by reference; a function that records it for later should store a copy.
  std::function<void(const std::string&, PropState)> handleProp;
  std::function<void(int)> setGUIShowText;
  std::function<void()> applyScoreForBig;
  std::function<void()> startEndingWorld;
  std::function<int()> gemsThisGame;
  std::function<int()> crownsThisGame;
  // The camera, the steering and the HUD.
  std::function<void(float, bool)> shakeCamera;
  std::function<void()> startCentering;
  std::function<void(CameraState)> switchCameraState;
  std::function<FlightPoses()> flightPoses;
  std::function<void(const engine::Quaternion&, const engine::Vector3&)> placeCamera;
  std::function<void(float)> placeCameraAtFloor;
  std::function<float()> cameraLocalZ;
  std::function<void(bool)> setReverse;
  std::function<bool()> isReverse;
  std::function<void(bool)> setInitiativeChangeX;
  std::function<void(bool)> openOrCloseBallFlyTx;
  std::function<void(float)> ballFlyTxAlpha;
  std::function<void(int, float)> displayProgress;
  std::function<void()> resetFlyingIcons;
  std::function<void(float)> showInvincible;
  std::function<void()> hideInvincible;
  // The screens and the gallery.
  std::function<void(int)> openLotteryH5;
  // The gallery's fields carry a prefix the interface's methods lack: this one serves CenterOn(),
  // the next two OnDragMove() and IsScrollMove().
  std::function<void()> galleryCenterOn;
  std::function<void()> galleryOnDragMove;
  std::function<bool()> galleryIsScrollMove;

  // The override is const, yet the stored function may still change what it captured, such as a
  // counter of kills. Without a function the call does nothing, as in the other void overrides
  // except OpenLotteryH5().
  void KillBall(DangerType danger, bool isClone) const override {
    if (killBall) killBall(danger, isClone);
  }
  void FallToDeath(bool isClone) const override {
    if (fallToDeath) fallToDeath(isClone);
  }
  void OnWorldEnd() const override {
    if (onWorldEnd) onWorldEnd();
  }
  void SetCloneCurrentTile(Tile* tile) const override {
    if (setCloneCurrentTile) setCloneCurrentTile(tile);
  }
  float InGameSmoothDeltaTime() const override {
    // Naming the base class makes this a non-virtual call; an unqualified one would come back to
    // this override and recurse without end.
    return inGameSmoothDeltaTime ? inGameSmoothDeltaTime() : BallRunServices::InGameSmoothDeltaTime();
  }
  bool GameOver() const override { return gameOver ? gameOver() : BallRunServices::GameOver(); }
  bool PortalStart() const override { return portalStart ? portalStart() : BallRunServices::PortalStart(); }
  bool GameStarted() const override { return gameStarted ? gameStarted() : BallRunServices::GameStarted(); }
  bool IsClimbing() const override { return isClimbing ? isClimbing() : BallRunServices::IsClimbing(); }
  float MusicTime() const override { return musicTime ? musicTime() : BallRunServices::MusicTime(); }
  void HandleProp(const std::string& name, PropState state) const override {
    if (handleProp) handleProp(name, state);
  }
  void SetGUIShowText(int selector) const override {
    if (setGUIShowText) setGUIShowText(selector);
  }
  void ApplyScoreForBig() const override {
    if (applyScoreForBig) applyScoreForBig();
  }
  void StartEndingWorld() const override {
    if (startEndingWorld) startEndingWorld();
  }
  int GemsThisGame() const override { return gemsThisGame ? gemsThisGame() : BallRunServices::GemsThisGame(); }
  int CrownsThisGame() const override { return crownsThisGame ? crownsThisGame() : BallRunServices::CrownsThisGame(); }

  void ShakeCamera(float force, bool postEffect) const override {
    if (shakeCamera) shakeCamera(force, postEffect);
  }
  void StartCentering() const override {
    if (startCentering) startCentering();
  }
  void SwitchCameraState(CameraState state) const override {
    if (switchCameraState) switchCameraState(state);
  }
  // Served by the field flightPoses, which drops the method's "Get".
  FlightPoses GetFlightPoses() const override {
    return flightPoses ? flightPoses() : BallRunViewServices::GetFlightPoses();
  }
  void PlaceCamera(const engine::Quaternion& rotation, const engine::Vector3& position) const override {
    if (placeCamera) placeCamera(rotation, position);
  }
  void PlaceCameraAtFloor(float z) const override {
    if (placeCameraAtFloor) placeCameraAtFloor(z);
  }
  float CameraLocalZ() const override { return cameraLocalZ ? cameraLocalZ() : BallRunViewServices::CameraLocalZ(); }
  void SetReverse(bool reversed) const override {
    if (setReverse) setReverse(reversed);
  }
  bool IsReverse() const override { return isReverse ? isReverse() : BallRunViewServices::IsReverse(); }
  void SetInitiativeChangeX(bool on) const override {
    if (setInitiativeChangeX) setInitiativeChangeX(on);
  }
  void OpenOrCloseBallFlyTx(bool closing) const override {
    if (openOrCloseBallFlyTx) openOrCloseBallFlyTx(closing);
  }
  void BallFlyTxAlpha(float alpha) const override {
    if (ballFlyTxAlpha) ballFlyTxAlpha(alpha);
  }
  void DisplayProgress(int percentage, float percent) const override {
    if (displayProgress) displayProgress(percentage, percent);
  }
  void ResetFlyingIcons() const override {
    if (resetFlyingIcons) resetFlyingIcons();
  }
  void ShowInvincible(float time) const override {
    if (showInvincible) showInvincible(time);
  }
  void HideInvincible() const override {
    if (hideInvincible) hideInvincible();
  }

  void OpenLotteryH5(int showType) const override {
    if (openLotteryH5) {
      openLotteryH5(showType);
    } else {
      // The one void operation that falls back to the interface's own body, so a test that must
      // keep that body from running has to set openLotteryH5, even to an empty lambda.
      BallScreenServices::OpenLotteryH5(showType);
    }
  }
  void CenterOn() const override {
    if (galleryCenterOn) galleryCenterOn();
  }
  void OnDragMove() const override {
    if (galleryOnDragMove) galleryOnDragMove();
  }
  // Answers a fixed false when unset, without asking BallGallery as the other getters ask their
  // interfaces.
  bool IsScrollMove() const override { return galleryIsScrollMove ? galleryIsScrollMove() : false; }

 private:
  // Built on first use and shared by Get() and Reset(), so both act on the same object; reaching
  // it here installs nothing.
  static FakeBallRun& Instance() {
    static FakeBallRun fake;
    return fake;
  }
};

}  // namespace testing_support
