#pragma once
// ADUtils: the game's ad placement, one scene object for the whole process. Every screen asks it with its
// ad scene and ad kind: `adCanShow` answers whether a rewarded video (or an interstitial) is ready,
// `showAd` shows one. It remembers the scene of the last request and hands the end of a video, with that
// scene, to the game's side (AdGame, whose routing table the shell keeps): a completed video calls the
// asking screen's Ads_Call_Success (or the run's or the shield's reward), and then CC_AD_VIDEO_SUCCESS goes
// out with the scene; a video that was not completed calls the screen's Ads_Call_Failure where it has one,
// and then CC_AD_VIDEO_FAIL goes out. The shield offers (scenes 3, 4, 7, 13) send CC_SHOW_NORMAL_DUN_AD
// first. Image ads (interstitials) show nothing.
//
// Screens receive outcomes through AdVideoReceiver; a screen that does not implement it yet answers
// with a log line.

#include <string>

#include "engine/scene/component.h"

namespace engine {
class GameObject;
class UILabel;
class UITexture;
}  // namespace engine

class AdVideoReceiver {
 public:
  virtual ~AdVideoReceiver() = default;
  virtual void Ads_Call_Success(int scene) = 0;
  virtual void Ads_Call_Failure() {}
};

class ADUtils : public engine::Component {
 public:
  enum class AD_TYPE : int { TYPE_AD_VIDEO = 1, TYPE_AD_IMAGE = 2 };
  enum class AD_SENCE : int {
    SENCE_IMAGE = 0,
    SENCE_RESLUT = 1,
    SENCE_FREE_BALL = 2,
    SENCE_FREE_SHIELD = 3,
    SENCE_GAME = 4,
    SENCE_UNLOCK = 5,
    SENCE_DOUBLE_PRIZE = 6,
    SCENCE_RESULT_SHIED = 7,
    SCENCE_RESULT_FUHUO = 8,
    SCENCE_RESULT_FUHUO_2 = 9,
    SCENCE_MAIN_GIFT = 10,
    SCENCE_LOTTERY = 11,
    SENCE_RESLUT_BEFORE = 12,
    SCENCE_RESULT_SHIED_2 = 13,
    SCENCE_RESULT_FUHUO_3 = 14,
    SCENCE_RESULT_WELFARE = 15,
    SCENE_START_WELFARE = 16,
    SCENE_RESULT_WELFARE_IMAGE = 17,
    SENCE_RESULT_HOT = 18,
    SENCE_RESULT_FUHUO_HOT = 19,
    SENCE_RESULT_BEFORE_HOT = 20,
    SCENE_ARCHIVING_IMAGE = 21,
    SCENE_ROLE_FRAG = 22,
    SCENE_LEVEL_INFORMATION_FLOW = 23,
    SCENE_TICKET_USE_UP = 24,
    SCENE_RECEIVE_LEVEL_FRAG = 25,
    SCENE_LOGO_VIEW = 26,
    SCENE_TIME_INTERVAL_IMAGE = 27,
    SCENE_ADD_DIAMOND = 28,
  };
  static constexpr int kSceneCount = 29;

  // The live instance: the first enabled one in the scene, else a process-wide one.
  static ADUtils& Instance();
  // The scene of the last showAd request of a kind other than image.
  static inline AD_SENCE m_RewardType = AD_SENCE::SENCE_IMAGE;

  // The consent pop-up has to be shown: set by the start-up decision, cleared by either of its answers.
  static inline bool isGDPR = false;

  ~ADUtils() override;

  static bool adCanShow(AD_SENCE scene, AD_TYPE adType);
  static void showAd(AD_SENCE scene, AD_TYPE adType);
  // The end-of-run router calls it after every run; it shows nothing.
  static void ShowInterstitial() {}
  static bool HasInternet();
  // The start-up consent decision; the ad network waits for it, the loading does not:
  //   a stored consent    passed to the network at once; nothing is asked
  //   online              the region question (EEAChecker) decides once its answer arrives: outside the EEA
  //                       consent is stored as given and the network starts; inside or unknown (a failed
  //                       or timed-out question included) the consent pop-up is asked, over the loading
  //                       screen (which opens it) or, when the loading screen has closed, over the home screen
  //   offline             nothing is stored; the network starts without consent for this launch and the
  //                       question comes at the next online start
  // A second call while a decision stands or waits does nothing.
  void InitializeAds();
  // Takes the region answer once it has arrived; the component calls it each frame.
  static void PollConsentDecision();
  // The consent pop-up's answer: stored with the network (started now when it has not started yet), and
  // the pop-up is no longer due.
  static void AnswerConsent(bool accept);
  // Whether the decision waits for the region answer.
  static bool ConsentDecisionPending() { return s_decision == Decision::Waiting; }
  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;
  // The wrapper's completion: the routing above.
  static void RewardedVideoCallBack(bool completed);
  // Native ads are not shown: the card keeps what its template shows.
  static void ShowNativeAd(engine::GameObject* clickObj, engine::UITexture* showTex, engine::UILabel* btnLabel,
                           engine::UILabel* explainLabel) {}

  // Becomes the instance (a second one destroys its object) and stamps the interstitial clock.
  void OnEnable() override;
  void Update() override { PollConsentDecision(); }

 private:
  enum class Decision { None, Waiting, Made };
  static inline Decision s_decision = Decision::None;
};
