#pragma once
// The ad network a phone build links. Its general form: ad units (banner, interstitial, rewarded video)
// initialised with an application key, a consent on or off, readiness queries, showing with a placement
// name, the network's events delivered on the main thread, and the app's pause and resume passed on.
//
// There is no ad network on a desktop. Its stand-in answers in one of two ways:
//   Desktop     a rewarded video becomes ready `readySeconds` after the video unit was initialised and
//               shows as a full-window countdown overlay of `videoSeconds` with a Skip button. Waiting it
//               out grants the reward (rewarded, then closed); skipping only closes. After a show the next
//               video is ready `readySeconds` later. Interstitials never load.
//   scripted    for headless runs and tests: NeverReady (no video is ever available), Completed (the video
//               plays to its reward), ClosedEarly (it is closed before the reward), FailedToShow (it is
//               ready but fails to show). Interstitials never load.
// Events are queued and delivered by Update(), which the game's ad wrapper calls every frame (and the
// overlay while it shows). Times are unscaled frame time (engine/time/time.h), so a headless run is exact.
// Nothing happens before a unit is initialised with a non-empty key.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AdNetwork {
 public:
  enum class Unit { Banner, Interstitial, RewardedVideo };
  enum class Answer { Desktop, NeverReady, Completed, ClosedEarly, FailedToShow };

  // The network's events. Unset handlers are skipped.
  struct Listener {
    std::function<void()> bannerLoaded;
    std::function<void(const std::string& error)> bannerLoadFailed;
    std::function<void()> interstitialReady;
    std::function<void(const std::string& error)> interstitialLoadFailed;
    std::function<void()> interstitialShowSucceeded;
    std::function<void(const std::string& error)> interstitialShowFailed;
    std::function<void()> interstitialClicked, interstitialOpened, interstitialClosed;
    std::function<void()> videoOpened, videoClosed, videoStarted, videoEnded;
    std::function<void(bool available)> videoAvailabilityChanged;
    std::function<void(const std::string& placement)> videoRewarded;
    std::function<void(const std::string& error)> videoShowFailed;
  };

  static constexpr double kDefaultReadySeconds = 3.0;
  static constexpr double kDefaultVideoSeconds = 5.0;

  // NeverReady until the window backend (or a test) chooses another answer.
  static void SetAnswer(Answer answer) { State().answer = answer; }
  static Answer GetAnswer() { return State().answer; }
  // The desktop answer's timing; values below 0 are read as 0.
  static void SetDesktopTiming(double readySeconds, double videoSeconds);
  static double ReadySeconds() { return State().readySeconds; }
  static double VideoSeconds() { return State().videoSeconds; }

  static void SetListener(Listener listener) { State().listener = std::move(listener); }

  // Initialises a unit with the application key; an empty key initialises nothing (false).
  static bool Init(std::string_view appKey, Unit unit);
  static bool IsInitialized(Unit unit);
  // The consent handed to the network; none until set.
  static void SetConsent(bool given) { State().consent = given; }
  static std::optional<bool> Consent() { return State().consent; }

  static bool IsRewardedVideoAvailable();
  static bool IsInterstitialReady() { return false; }
  // Asks for an interstitial; it fails to load (interstitialLoadFailed) at the next Update.
  static void LoadInterstitial();
  static void ShowInterstitial(std::string_view placement);
  // Shows a video with a placement name. One that is not available fails to show.
  static void ShowRewardedVideo(std::string_view placement);

  // The app's pause and resume; a paused desktop video does not count down.
  static void OnApplicationPause(bool paused) { State().paused = paused; }
  static bool Paused() { return State().paused; }

  // Delivers the events that are due; advances a showing desktop video.
  static void Update();

  // The desktop video in view: whether one shows, and its seconds left. Skip closes it without reward.
  static bool ShowingVideo() { return State().showing; }
  static double VideoSecondsLeft();
  static void SkipVideo();

  // Back to the state at start-up (tests).
  static void Reset();

 private:
  struct Data {
    Answer answer = Answer::NeverReady;
    double readySeconds = kDefaultReadySeconds;
    double videoSeconds = kDefaultVideoSeconds;
    Listener listener;
    bool units[3] = {false, false, false};
    std::optional<bool> consent;
    bool paused = false;
    double readyAt = 0;  // unscaled time when the next desktop video is ready
    bool announcedAvailable = false;
    bool showing = false;
    double shownFor = 0;      // seconds of the desktop video watched
    double lastUpdate = -1;   // unscaled time of the last advance
    std::string placement;
    std::deque<std::function<void()>> queue;
  };
  static Data& State();
  static void Queue(std::function<void()> event) { State().queue.push_back(std::move(event)); }
  static void NoticeAvailability();
  static void FinishVideo(bool rewarded);
  static void OpenOverlay();
  static void CloseOverlay();
};

}  // namespace engine
