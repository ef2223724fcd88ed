#pragma once
// What the ad placement (ADUtils) asks of the layers above it: the ad network's wrapper, the consent check's
// region question and pop-up, and the run and screens that receive the end of a video. The shell installs
// the game's side at start-up; without it no ad is ready, no video plays and the consent decision waits.
//
// Main thread only.

#include <optional>

#include "app/core/seam.h"

class AdGame : public Seam<AdGame> {
 public:
  using VideoEnd = void (*)(bool completed);

  virtual ~AdGame() = default;

  // The ad network's wrapper: what is ready to show, a rewarded video with the call at its end, the
  // stored consent, and the start of the network.
  virtual bool RewardVideoReady() const { return false; }
  virtual bool InterstitialReady() const { return false; }
  virtual void PlayRewardVideo(VideoEnd /*end*/) const {}
  virtual bool ConsentStored() const { return false; }
  virtual void StoreConsent(bool /*given*/) const {}
  virtual bool Started() const { return false; }
  virtual void Start() const {}

  // The consent check: asks where the player is; whether the consent question applies there, once the
  // answer has arrived; opens the consent pop-up now unless the loading screen is up (which opens it when
  // loading ends).
  virtual void AskRegion() const {}
  virtual std::optional<bool> ConsentApplies() const { return std::nullopt; }
  virtual void AskConsent() const {}

  // The end of a video asked for a scene: the run's reward, the shield offer or the asking screen hears it.
  virtual void VideoEnded(int /*scene*/, bool /*completed*/) const {}
  // Without a network no video plays: the notice says so.
  virtual void ShowOffline() const {}
  // The placement's start is the interstitial clock's start.
  virtual void StampInterstitialClock() const {}
};
