#pragma once
// What the ad placement (ADUtils) asks of the layers above it: the ad network's wrapper, the consent check's
// region question and pop-up, and the run and screens that receive the end of a video. The shell installs
// the game's side at start-up; without it no ad is ready, no video plays and the consent decision waits.
//
// Main thread only.

#include <optional>

class AdGame {
 public:
  using VideoEnd = void (*)(bool completed);

  virtual ~AdGame() = default;

  // The ad network's wrapper: what is ready to show, a rewarded video with the call at its end, the
  // stored consent, and the start of the network.
  virtual bool RewardVideoReady() = 0;
  virtual bool InterstitialReady() = 0;
  virtual void PlayRewardVideo(VideoEnd end) = 0;
  virtual bool ConsentStored() = 0;
  virtual void StoreConsent(bool given) = 0;
  virtual bool Started() = 0;
  virtual void Start() = 0;

  // The consent check: asks where the player is; whether the consent question applies there, once the
  // answer has arrived; opens the consent pop-up now unless the loading screen is up (which opens it when
  // loading ends).
  virtual void AskRegion() = 0;
  virtual std::optional<bool> ConsentApplies() = 0;
  virtual void AskConsent() = 0;

  // The end of a video asked for a scene: the run's reward, the shield offer or the asking screen hears it.
  virtual void VideoEnded(int scene, bool completed) = 0;
  // Without a network no video plays: the notice says so.
  virtual void ShowOffline() = 0;
  // The placement's start is the interstitial clock's start.
  virtual void StampInterstitialClock() = 0;

  // Installs the game's side (null removes it) and answers the one it replaces.
  static AdGame* Install(AdGame* game) {
    AdGame* previous = s_current;
    s_current = game;
    return previous;
  }
  static AdGame* Current() { return s_current; }

 private:
  static inline AdGame* s_current = nullptr;
};
