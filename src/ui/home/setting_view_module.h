#pragma once
// The settings screen (class SettingViewModule, registered as "SettingsViewModule"), a tab window of the
// home screen. Its tree is built from "Prefab/UI/SettingUI" at every opening that finds none and destroyed
// at closing. Rows, each with its click area:
//   music     "MusicBgSprite"   flips the stored music switch; on, it unmutes and plays level 53's menu
//                               music (whatever world the home screen shows), off, it mutes
//   sound     "SoundBgSprite"   flips the stored sound-effects switch
//   language  "LanguageBgSprite"  opens the language picker over the settings
//   quality   "QualityBgSprite" steps the rendering quality (Pour, Low, High, Low, ...), stores it and
//                               resets the ball (when there is one), the materials and the scenery to it
//   privacy   "RedeemCodeBgSprite"  opens the privacy-policy page through the link opener
//   data collection "NotCollectDataBgSprite"  shown only while the region's consent rules apply (or the
//                               region is not known yet); asks text 328: text 79 opts out of data
//                               collection (the refusal is stored and reaches the ad network), text 30 only
//                               closes the question
// A language change while the screen is open re-applies every row's text at once.

#include <string>

#include "app/device/device_quality_util.h"
#include "app/framework/module.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
class UISprite;
class UIScrollView;
}  // namespace engine

class SettingViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/SettingUI";
  static constexpr const char* kPrivacyPopUpPath = "base/popup/PrivacyPopUp";
  // The privacy page below the publisher's site (the launcher constants' "WebSite").
  static constexpr const char* kPrivacyPath = "/en/policies/privacy-policy?hl=en";
  static constexpr const char* kSocialPackage = "com.example.social";
  static constexpr int kMenuMusicLevel = 53;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  // Row handlers.
  void MusicBgSpriteOnClick();
  void SoundBgSpriteOnClick();
  void LanguageBgSpriteOnClick();
  void ClickQualityItem();
  void ClickRedeemCode();
  void OnClickNotCollectData();

  // Handlers a template may bind.
  // Kept without a caller: one of the handlers SettingViewModule offers; no button or event reaches it yet.
  void ResumeProgressBgSpriteOnClick();
  // Kept without a caller: one of the handlers SettingViewModule offers; no button or event reaches it yet.
  void ClickSocial();
  // Whether an Android package is installed; the desktop bridge has none.
  static bool SocialInstalled(const std::string& package);
  static bool HasInternet();
  void NoticeBgSpriteOnClick() {}
  void ShowAlertsTxt() {}
  void clickLeaderboard() {}
  void clickAchievements() {}
  void ClickFeedback() {}
  void OnClickAdPs() {}
  void OnClickServicePs() {}
  void OnClickClearData() {}

  void ShowMusicTxt();
  void ShowSoundTxt();
  // The quality row of a tier: its text and its icon.
  void ShowQuality(int quality);
  // Texts 189, 188 and 187 for Pour, Low and High; anything else logs and gives empty text.
  static std::string GetQualityString(int quality);
  // The quality row's icon of a tier: "quality_" and the tier's number, so each tier has its own picture.
  static std::string GetQualityIcon(int quality);
  static std::string PrivacyUrl();

  engine::Handle<engine::GameObject> m_gameobject;
  engine::Handle<engine::GameObject> notCollectDataObj;
  engine::Handle<engine::UILabel> musicLabel, soundLabel, languageLabel, qualityLabel, privacyLabel, notCollectDataLabel;
  engine::Handle<engine::UISprite> musicIcon, soundIcon, qualityIcon;
  engine::Handle<engine::UIScrollView> scrollView;
};
