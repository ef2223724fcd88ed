#pragma once
// ResultWelfareDataModule ("ResultWelfareDataModule"): the welfare gift of balls that may pop up while the
// player waits out of balls over the normal result screen: 5 balls after a 5 s count-down, at most a
// remotely set number of times a calendar day (2 when the remote text is no integer). The day's count is
// reset by date once, when the module is made at start-up; a process running past midnight keeps it.

#include <string>

#include "app/framework/module.h"

class ResultWelfareDataModule : public DataModule {
 public:
  static constexpr int kBalls = 5;
  static constexpr int kDefaultShowNumPerDay = 2;

  int ballAddNum = kBalls;
  float mTimeCountDown = 5.0f;
  int mShowNumPerDay = kDefaultShowNumPerDay;

  // Resets the day's count when the stored day is not today, then reads the remote daily limit.
  ResultWelfareDataModule();
  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}

  float TimeCountDown() const { return mTimeCountDown; }
  std::string TitleMain() const;
  std::string TitleSub() const;
  std::string LabelGet() const;

  // What the out-of-balls screen's wait looks at, once a second.
  struct WaitFacts {
    bool online = false;
    bool canShowWelfare = false;      // ResultDataModule::mCanShowResultWelfare
    bool videoReady = false;          // a rewarded video for the welfare scene (the video is offered instead)
    bool imageReady = false;          // an image ad for the welfare image scene
    std::string remoteSwitch = "1";   // "0" turns the pop-up off
    bool underDailyLimit = false;
  };
  // Whether the wait opens the pop-up now.
  static bool ShouldPopUp(const WaitFacts& facts);
  // The facts as they stand now.
  static WaitFacts CurrentFacts(bool canShowWelfare);

  // The pop-up opened fewer times today than the daily limit (of the registered module; 2 without one).
  static bool CanShowByNum();
  // The daily limit a remote text gives: its integer, else 2.
  static int LimitFrom(const std::string& remoteText);
  // The day's openings so far (a stored text that is no integer reads 0).
  static int ShownToday();
};
