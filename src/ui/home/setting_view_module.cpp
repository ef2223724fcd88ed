/*
 * Builds the settings screen from its template, binds the row click areas and keeps what the rows
 * show in step with the stored settings. OnCreate looks the widgets up by name and keeps handles
 * to them, OnOpen fills them in, and OnClose drops them before destroying the tree. The music,
 * sound and quality handlers change the stored setting first and then redraw their row, music and
 * sound by reading the setting back. OnLanguageChange is the shared refresh, reached both from
 * opening and from the language event, and a null musicLabel tells it that no tree is up.
 */
#include "ui/home/setting_view_module.h"

#include <algorithm>
#include <string>

#include "app/core/constants.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/widgets/screen_fit_tool.h"
#include "ball/ball.h"
#include "bridges/cloud_utils.h"
#include "bridges/native_utils.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "online/consent_service.h"
#include "render/look/material_manager.h"
#include "render/scenery/midground_manager.h"
#include "run/game_manager.h"
#include "run/music_player.h"
#include "save/records/user_settings.h"

std::string SettingViewModule::GetName() const { return ViewsName::SettingsViewModule; }

void SettingViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void SettingViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE)) OnLanguageChange();
}

engine::GameObject* SettingViewModule::OnCreate() {
  // Without a template the method returns null before any member is touched, so the handles stay
  // empty and OnLanguageChange does nothing.
  engine::GameObject* root = ViewTools::InstantiateTemplate(kTemplatePath, "STNG: ERROR: no settings template at {0}");
  if (!root) return nullptr;
  m_gameobject = root;
  const auto w = ScreenWidgets::Of(root);
  musicLabel = w.Find<engine::UILabel>("MusicLabel");
  musicIcon = w.Find<engine::UISprite>("MusicIconSprite");
  soundLabel = w.Find<engine::UILabel>("SoundLabel");
  soundIcon = w.Find<engine::UISprite>("SoundIconSprite");
  languageLabel = w.Find<engine::UILabel>("LanguageLabel");
  qualityLabel = w.Find<engine::UILabel>("QualityLabel");
  qualityIcon = w.Find<engine::UISprite>("QualityIconSprite");
  // The privacy row lives under the template's RedeemCode names: its label here, its click area in
  // the table below and its handler ClickRedeemCode all belong together.
  privacyLabel = w.Find<engine::UILabel>("RedeemCodeLabel");
  notCollectDataObj = w.Find("NotCollectDataObj");
  notCollectDataLabel = w.Find<engine::UILabel>("NotCollectDataLabel");
  scrollView = w.Find<engine::UIScrollView>("Scroll View");
  // Pairs each click area's object name with the member function it runs; a new row needs one more
  // entry here. An area absent from the template is skipped and the other rows still work.
  const std::pair<const char*, void (SettingViewModule::*)()> rows[] = {
      {"MusicBgSprite", &SettingViewModule::MusicBgSpriteOnClick},
      {"SoundBgSprite", &SettingViewModule::SoundBgSpriteOnClick},
      {"LanguageBgSprite", &SettingViewModule::LanguageBgSpriteOnClick},
      {"QualityBgSprite", &SettingViewModule::ClickQualityItem},
      {"RedeemCodeBgSprite", &SettingViewModule::ClickRedeemCode},
      {"NotCollectDataBgSprite", &SettingViewModule::OnClickNotCollectData},
  };
  for (const auto& [name, handler] : rows) {
    if (engine::GameObject* area = w.Find(name)) {
      // The init-capture copies the member pointer into the closure, because the rows table is a
      // local that ends with OnCreate. The closure also holds this, so the module has to live as
      // long as the clickable tree.
      ViewTools::subscribeButtonEvent(area, [this, handler = handler] { (this->*handler)(); });
    }
  }
  // Decided once per built tree: if the consent answer changes while the screen is open, the row
  // keeps its state until the next OnCreate.
  ViewTools::SetActive(notCollectDataObj.Get(), DataConsent::Current().CheckIsGDPREnforcedCountry());
  return root;
}

void SettingViewModule::OnOpen() {
  if (engine::UIScrollView* view = scrollView.Get()) ScreenFitTool::SetArrangement(view, 0, 0, 0, 130);
  OnLanguageChange();
  // Scrolls back to the start last, after the arrangement and the texts are set, so the position
  // is worked out from the final content.
  if (engine::UIScrollView* view = scrollView.Get()) view->ResetPosition();
}

void SettingViewModule::OnLanguageChange() {
  // The language event can arrive while the screen is closed. OnClose has then nulled musicLabel,
  // so this returns; for the same reason a template lacking "MusicLabel" would leave all rows
  // without text.
  if (!m_gameobject || !musicLabel) return;
  ShowMusicTxt();
  ShowSoundTxt();
  LanguageManager::SetUILabelText(1, languageLabel);
  LanguageManager::SetUILabelText(227, privacyLabel);
  LanguageManager::SetUILabelText(79, notCollectDataLabel);
  // Goes through the stored tier, so the row shows the same after a reopening as after a click in
  // ClickQualityItem.
  ShowQuality(static_cast<int>(DeviceQualityUtil::DefaultQuality()));
}

void SettingViewModule::ShowQuality(int quality) {
  if (engine::UILabel* label = qualityLabel.Get()) label->SetText(GetQualityString(quality));
  if (engine::UISprite* icon = qualityIcon.Get()) icon->SetSpriteName(GetQualityIcon(quality));
}

void SettingViewModule::ShowMusicTxt() {
  const bool off = UserSettings::IsMusicOff();
  // The flag here means off, while ShowSoundTxt tests for on, so the text numbers are in opposite
  // order: music is 4 on and 5 off, sound is 6 on and 7 off. In both rows the icon ending in "_1"
  // is the off picture.
  LanguageManager::SetUILabelText(off ? 5 : 4, musicLabel);
  if (engine::UISprite* icon = musicIcon.Get()) icon->SetSpriteName(off ? "shezhi01_1" : "shezhi01");
}

void SettingViewModule::ShowSoundTxt() {
  const bool on = UserSettings::IsSoundOn();
  LanguageManager::SetUILabelText(on ? 6 : 7, soundLabel);
  if (engine::UISprite* icon = soundIcon.Get()) icon->SetSpriteName(on ? "shezhi02" : "shezhi02_1");
}

std::string SettingViewModule::GetQualityString(int quality) {
  switch (quality) {
    case static_cast<int>(DeviceQualityChecker::Quality::Pour): return Text(TextId::QualityLowest);
    case static_cast<int>(DeviceQualityChecker::Quality::Low): return Text(TextId::QualityLow);
    case static_cast<int>(DeviceQualityChecker::Quality::High): return Text(TextId::QualityHigh);
    // An unknown tier blanks the label here, whereas GetQualityIcon clamps the same value and
    // still names a picture.
    default: Debuger::LogError("BC === Quality Enum Error."); return {};
  }
}

std::string SettingViewModule::GetQualityIcon(int quality) {
  // Clamping keeps the name within the existing tiers: a value one above High gives High's icon,
  // one below Pour gives Pour's.
  return "quality_" + std::to_string(std::clamp(quality, static_cast<int>(DeviceQualityChecker::Quality::Pour),
                                                static_cast<int>(DeviceQualityChecker::Quality::High)));
}

void SettingViewModule::MusicBgSpriteOnClick() {
  UserSettings::ToggleMusic();
  // Read after the toggle, so the branch follows the new state. Turning music on lifts the mute
  // before starting the track; turning it off just mutes and leaves the player's track alone.
  if (UserSettings::IsMusicOn()) {
    MusicPlayer::setMute(false);
    MusicPlayer::PlaySceneMenuMusic(kMenuMusicLevel, std::nullopt, true);
  } else {
    MusicPlayer::setMute(true);
  }
  ShowMusicTxt();
}

void SettingViewModule::SoundBgSpriteOnClick() {
  UserSettings::ToggleSound();
  ShowSoundTxt();
}

void SettingViewModule::LanguageBgSpriteOnClick() { Views().OpenView(ViewsName::SelectLanguageViewModule); }

void SettingViewModule::ClickQualityItem() {
  const auto quality = DeviceQualityUtil::NextQuality();
  // The new tier is stored before the resets below, since none of them is handed the tier as an
  // argument.
  DeviceQualityUtil::SetDefaultQuality(quality);
  ShowQuality(static_cast<int>(quality));
  // The ball and the material manager may both be missing when settings are opened, so each is
  // reset only if present.
  if (Ball* ball = RunView::TheBall()) ball->ResetByQuality();
  if (MaterialManager* materials = MaterialManager::m_materialManager) materials->ResetByQuality();
  // The old scenery is cleared before it is configured anew, one unit above the main camera's
  // height: a camera at y 5 gives 6, and no camera counts as y 0 and gives 1.
  MidgroundManager::TryClear();
  engine::Camera* camera = engine::Camera::Main();
  const float y = camera ? camera->GetTransform()->Position().y : 0.0f;
  MidgroundManager::ConfigureMidground(0, y + 1.0f);
}

std::string SettingViewModule::PrivacyUrl() {
  engine::Scene* scene = engine::Scene::Active();
  const Constants* constants = scene ? scene->FindObjectOfType<Constants>(true) : nullptr;
  // The scene's constants win only if they exist and carry a non-empty site; a missing scene,
  // missing constants or an empty site all lead to the server settings.
  std::string site = constants && !constants->WebSite.empty() ? constants->WebSite : ServerSettings::Get().WebSite;
  while (!site.empty() && site.back() == '/') site.pop_back();
  // kPrivacyPath begins with a slash, so the trailing ones are stripped from the site first: a
  // site ending in two slashes loses both and the joined address has exactly one.
  return site + kPrivacyPath;
}

void SettingViewModule::ClickRedeemCode() { ViewTools::OpenLink(PrivacyUrl()); }

void SettingViewModule::OnClickNotCollectData() {
  // The opt-out runs from the first answer's callback, which captures nothing of this module and
  // so does not depend on the settings screen still being open when the player answers.
  ViewTools::ShowYesOrNoDialog(
      Text(TextId::DataCollectionOptOutQuestion), Text(TextId::DataCollectionOptOut), Text(TextId::DialogOk), [] { DataConsent::Current().SetGDPRCensent(); }, nullptr, /*showClose=*/false, /*big=*/true);
}

void SettingViewModule::ResumeProgressBgSpriteOnClick() {
  // The switch is compared as text: exactly "1" opens the progress screen, and any other value, an
  // empty one included, shows the one-button notice.
  if (CloudUtils::Get_Cloud_Close_Rusume_Progress() == "1") {
    Views().OpenView(ViewsName::ResumeProgressViewModule);
  } else {
    ViewTools::ShowYesDialog(Text(TextId::OfflineForSocial), Text(TextId::NoticeOk), nullptr, false);
  }
}

bool SettingViewModule::HasInternet() {
  // Tells whether the device reports some network, not whether a server answers.
  return engine::Device::Reachability() != engine::NetworkReachability::NotReachable;
}

bool SettingViewModule::SocialInstalled(const std::string& package) {
  return NativeUtils::Instance().Call_bool("isInstalled", {package});
}

void SettingViewModule::ClickSocial() {
  // Checked before the addresses are looked up, so an offline player gets the notice and no link
  // is opened.
  if (!HasInternet()) {
    ViewTools::ShowYesDialog(Text(TextId::NoNetwork), Text(TextId::NoticeOk), nullptr, false);
    return;
  }
  engine::Scene* scene = engine::Scene::Active();
  const Constants* constants = scene ? scene->FindObjectOfType<Constants>(true) : nullptr;
  const ServerSettings& fallback = ServerSettings::Get();
  // With the app installed the Android address is used, otherwise the normal one. Either is taken
  // from the scene's constants when found, else from the server settings.
  if (SocialInstalled(kSocialPackage)) {
    ViewTools::OpenLink(constants ? constants->SocialAndroid : fallback.SocialAndroid);
  } else {
    ViewTools::OpenLink(constants ? constants->SocialNormal : fallback.SocialNormal);
  }
}

void SettingViewModule::OnClose() {
  // Nulling musicLabel is also what switches OnLanguageChange off until the next OnCreate, so it
  // must stay among the cleared handles.
  musicLabel = nullptr;
  soundLabel = nullptr;
  languageLabel = nullptr;
  qualityLabel = nullptr;
  privacyLabel = nullptr;
  notCollectDataLabel = nullptr;
  musicIcon = nullptr;
  soundIcon = nullptr;
  qualityIcon = nullptr;
  notCollectDataObj = nullptr;
  scrollView = nullptr;
  // The root goes last, once no handle to its widgets is left; both template paths are handed over
  // with it.
  ViewTools::DestroyTemplateTree(m_gameobject, {kTemplatePath, kPrivacyPopUpPath});
}
