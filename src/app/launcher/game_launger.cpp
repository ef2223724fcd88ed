/*
 * Brings the game from process start to the menu and answers other modules' questions about the
 * launcher. OnEnable makes one launcher the live one, clears what an earlier launch left and sets
 * the content base; Start then checks the start-up files, connects storage and services, fills the
 * world list, records new players and version changes, and activates the menu state. The order
 * inside Start matters, as later steps read what earlier ones set up. Three stateless side objects
 * serve the look, the home screens and the storage check, each looking up the live launcher at
 * every call and falling back when there is none.
 */
#include "app/launcher/game_launger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "anim/tile_animator.h"
#include "app/core/constants.h"
#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/device/fps_manager.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/launcher/launcher_sides.h"
#include "app/launcher/startup_files.h"
#include "app/level/game_tools.h"
#include "app/level/scene_switcher.h"
#include "app/menu/loading_controller.h"
#include "app/run_connection.h"
#include "app/states/game_app.h"
#include "bridges/ad_utils.h"
#include "bridges/orbix_sdk_script.h"
#include "bridges/resources_manager.h"
#include "data/language_list.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "data/table_color.h"
#include "engine/app/application.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/display.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_root.h"
#include "net/config_manager.h"
#include "net/local_notification.h"
#include "net/replace_controller.h"
#include "net/storage_bridge.h"
#include "render/look/image_tools.h"
#include "render/look/look_game.h"
#include "render/look/material_manager.h"
#include "run/collect_managers.h"
#include "run/end_game_tools.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "run/game_stop_run_manager.h"
#include "save/cipher_settings.h"
#include "save/encode_config.h"
#include "save/exception_manager.h"
#include "save/records/debug_config.h"
#include "save/records/diamond_manager.h"
#include "save/records/stored_records.h"
#include "save/system_safety.h"
#include "track/get_ball_current_tile_by_audio.h"
#include "track/level_designer.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/home_page_manager.h"
#include "ui/home/language_data_module.h"
#include "ui/home/language_ui_script.h"
#include "ui/home/login_view_module.h"
#include "ui/home/player_data_module.h"
#include "ui/home/select_view.h"
#include "ui/shared/home_shell.h"


// The language list is expanded into one text per language, its name, a # and its localisation,
// for instance English#... for a row named English. LoadLanguageConfig searches these texts, so a
// language added to the list is accepted there without a change here. The macro is undefined at
// once to keep its name out of the rest of the code.
GameLaunger::GameLaunger()
    : localizeConfig{
#define TR_LANGUAGE_LOCALISATION(X, Name, column, code, pickerName, tableName, localisation) #Name "#" localisation,
          TR_LANGUAGES(TR_LANGUAGE_LOCALISATION, _)
#undef TR_LANGUAGE_LOCALISATION
      } {
}

// OnEnable already uses m_debugEnable, versionData and constants, so these values have to be in
// place before the object is enabled. The handles may be empty; each use tests them first.
void GameLaunger::Properties(engine::PropertyIO& io) {
  io.Field("constants", constants);
  io.Field("notification", notification);
  io.Field("m_root", m_root);
  io.Field("m_viewPool", m_viewPool);
  io.Field("m_debugEnable", m_debugEnable);
  io.Field("m_appVersion", m_appVersion);
  io.Field("versionData", versionData);
  io.Field("levelCount", levelCount);
}

std::string GameLaunger::pathPrefix() {
  auto bytes = SystemSafety::FromBase64(kPathPrefixBase64);
  // Text that cannot be decoded and text that decodes to nothing both give an empty prefix, which
  // leaves the content base as dataPath alone.
  if (!bytes || bytes->empty()) return {};
  return std::string(bytes->begin(), bytes->end());
}

// Accepts true or false in any letter case with blanks around it. For "  True " the first letter
// is at 2 and the last at 5, so 5 - 2 + 1 = 4 characters are taken and lowered to "true". Any
// other text returns false and leaves value untouched, so the caller has to supply its own
// default.
bool GameLaunger::ParseTruth(const std::string& text, bool& value) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return false;
  const auto last = text.find_last_not_of(" \t\r\n");
  std::string word = text.substr(first, last - first + 1);
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  if (word == "true") {
    value = true;
    return true;
  }
  if (word == "false") {
    value = false;
    return true;
  }
  return false;
}

namespace {

// A launch starts from nothing an earlier launch in the same process left (a test program launches the game
// once a case, each over a store of its own; the game itself launches once): the stored records read the
// store afresh, and whether the player is new is read again at the start; the held start of the last run, its
// finished world, the new player's jump to the first world and the object set the scene shows stand as at a
// first launch; and the animated rows of the last launch's run, whose tiles went with its scene, are
// forgotten before anything walks them.
void StartFromNothing() {
  stored_records::ReadAnew();
  GameLaunger::m_Is_New_User = false;  // this launch's store says it again at the start
  TileAnimator::animatedRows.clear();
  TileAnimator::completedTiles.clear();
  GameManager::PausedStart = false;
  GameHud::worldJustCompleted = false;
  LoginViewModule::mNewUserShowFirstLevel = false;
  SceneSwitcher::currentScene = SceneSwitcher::SceneEnum::Menu;
}

// The live launcher, or null while none stands. The sides below answer as their interfaces do while there
// is none, as in a test of the screens that starts no launcher.
GameLaunger* Live() { return GameLaunger::m_gameLaunger.Get(); }

// The launcher's answers to the world look: the carousel's logo-card flag and the level content check.
class LauncherForLook final : public LookGame {
 public:
  bool IsMenuShown() const override {
    // Without a live launcher the answer is false, as if no menu were shown.
    const GameLaunger* live = Live();
    return live && live->isMenu;
  }
  bool IsLevelContentPresent(int levelNumber) const override {
    if (!Live()) return LookGame::IsLevelContentPresent(levelNumber);
    return GameTools::GetIsPerfectForLevelNumber(levelNumber);
  }
};

// The launcher's answers to the home screens; the downloads go through the hot-update road.
class LauncherForHome final : public HomeShell {
 public:
  void SetIsMenu(bool menu) const override {
    // The method can be const because it changes the launcher, not this object; without a launcher
    // the value is dropped.
    if (GameLaunger* live = Live()) live->isMenu = menu;
  }
  // The flag is static and outlives a launcher, so the live test comes first; otherwise a value
  // from an earlier launch could be reported.
  bool IsNewUser() const override { return Live() ? GameLaunger::m_Is_New_User : HomeShell::IsNewUser(); }
  int LevelCount() const override {
    const GameLaunger* live = Live();
    return live ? live->levelCount : HomeShell::LevelCount();
  }
  void ClearPromotionWindowFlag() const override {
    if (Live()) LoadingController::m_IsShowZindelWindow = false;
  }
  bool InMenuState() const override {
    if (!Live()) return HomeShell::InMenuState();
    return Singleton<GameApp>::GetSingleton().Equals(StatesNames::Menu);
  }
  void UnDownload(bool all) const override {
    if (!Live()) return;
    auto& controller = Singleton<ReplaceController>::GetSingleton();
    if (all) {
      controller.UnDownLoadAll();
    } else {
      controller.UnDownLoad();
    }
  }
  void DownLoad(int level, std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure,
                std::function<void(float)> onProgress) const override {
    // With no launcher neither callback is ever called, so a caller must not wait for one to learn
    // that the request was dropped.
    if (!Live()) return;
    Singleton<ReplaceController>::GetSingleton().DownLoad(level, nullptr, std::move(onSuccess), std::move(onFailure),
                                                          std::move(onProgress));
  }
  void UnDownLoadLevel(int level) const override {
    if (Live()) Singleton<ReplaceController>::GetSingleton().UnDownLoad(level);
  }
};

// The storage check's dialogs, texts and download stop, as the screens and the hot-update road give them
// once the launcher stands.
class ScreensForStorage final : public StorageScreens {
 public:
  bool IsYesDialogOpen() const override {
    if (!Live()) return StorageScreens::IsYesDialogOpen();
    return Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::DialogYesViewModule);
  }
  // The dialog's row of the error table that ships with the game.
  std::optional<ExceptionManager::ErrorRow> ErrorRow(int id) const override {
    if (!Live()) return StorageScreens::ErrorRow(id);
    // An id without a row gives an empty optional, which the caller has to test before using the
    // fields.
    const Error_errorTable* row =
        Singleton<LocalModelManager>::GetSingleton().GetError_errorTableModelInstance().GetElementById(id);
    if (!row) return std::nullopt;
    return ExceptionManager::ErrorRow{row->id, row->notes, row->titleId, row->contentId, row->yesId, row->count};
  }
  std::string Text(int id) const override {
    if (!Live()) return StorageScreens::Text(id);
    return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id);
  }
  void StopDownloads() const override {
    if (Live()) Singleton<ReplaceController>::GetSingleton().UnHttpsDownload();
  }
  void ShowYesDialog(const std::string& message, const std::string& button, std::function<void()> onPress,
                     bool big) const override {
    if (!Live()) return StorageScreens::ShowYesDialog(message, button, std::move(onPress), big);
    ViewTools::ShowYesDialog(message, button, std::move(onPress), big);
  }
};

}  // namespace

// The object is built at the first call and lasts to the end of the program, so the reference can
// be kept. It holds no launcher itself, which lets it be handed out before one exists and stay
// right after one is replaced. The next two functions work the same way.
const LookGame& LauncherSideForLook() {
  static const LauncherForLook look;
  return look;
}

const HomeShell& LauncherSideForHome() {
  static const LauncherForHome home;
  return home;
}

const StorageScreens& LauncherSideForStorage() {
  static const ScreensForStorage screens;
  return screens;
}

void GameLaunger::OnEnable() {
  // A second launcher, for example from loading its scene again, destroys its own object and
  // returns before the resets below, so the running game keeps its state. The live launcher passes
  // this test when it is enabled again.
  if (GameLaunger* live = m_gameLaunger.Get(); live && live != this) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  m_gameLaunger = this;
  StartFromNothing();
  // The object has to survive scene changes, because the sides above and the static handle reach
  // the launcher through it for the rest of the game.
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  Debuger::EnableLog = m_debugEnable;
  RefreshConfigManager();
}

// Gives the configuration a first content base before Start runs. useNewURI is taken as it stands,
// since its text is parsed only in UpdateConstants, which then chooses the base again.
void GameLaunger::RefreshConfigManager() {
  ConfigManager::m_version = versionData;
  ConfigManager::m_isRelease = true;
  DebugConfig::IsRelease = true;
  if (Constants* c = constants.Get()) dataPath = c->dataURL;
  ConfigManager::m_httpBasePath = useNewURI ? dataPath + pathPrefix() : ServerSettings::Get().contentBasePath;
}

void GameLaunger::UpdateConstants() {
  ADUtils::Instance().InitializeAds();
  // The ads are initialised even without a Constants object; in that case the method ends here and
  // the base set by RefreshConfigManager stays.
  Constants* c = constants.Get();
  if (!c) return;
  dataPath = c->dataURL;
  adsInterval = c->AdsInterval;
  // A text that is no truth value is logged and read as false, so the content base is still chosen.
  if (!ParseTruth(c->UseNewURI, useNewURI)) {
    Debuger::LogError(fmt::format("GMLG: ERROR: UseNewURI is not true or false: \"{0}\"; reading it as false", c->UseNewURI));
    useNewURI = false;
  }
  // ParseTruth leaves isMoreGames unchanged on failure, so it is set to false explicitly; an
  // earlier true would otherwise remain.
  if (!ParseTruth(c->MoreGames, isMoreGames)) {
    Debuger::LogError(fmt::format("GMLG: ERROR: MoreGames is not true or false: \"{0}\"; reading it as false", c->MoreGames));
    isMoreGames = false;
  }
  ConfigManager::m_version = versionData;
  ConfigManager::m_isRelease = true;
  // Chosen only now that useNewURI has its parsed value: true joins dataPath and the prefix, false
  // takes the base from ServerSettings.
  ConfigManager::m_httpBasePath = useNewURI ? dataPath + pathPrefix() : ServerSettings::Get().contentBasePath;
}

void GameLaunger::SwitchToSceneMenu() {
  engine::Application::SetRunInBackground(false);
  Singleton<GameApp>::GetSingleton().ActiveState(StatesNames::Menu);
}

bool GameLaunger::HasInternet() {
  // Any kind of connection counts as internet. No server is contacted, so a download can still
  // fail after a true answer.
  return engine::Device::Reachability() != engine::NetworkReachability::NotReachable;
}

engine::Color GameLaunger::HexToColor(const std::string& hex) {
  engine::Color color{1, 1, 1, 1};
  if (!data::ParseTableColor(hex, color)) {
    Debuger::LogErrorFormat("GMLG: ERROR: \"{0}\" is not a colour of eight hexadecimal digits; white is used", hex);
    // A new white is returned instead of color, so nothing a failed parse may have written into it
    // reaches the caller.
    return engine::Color{1, 1, 1, 1};
  }
  return color;
}

// Writes eight upper-case digits in the order red, green, blue, alpha. A channel of 0.5 gives
// 127.5, which the default rounding takes to the even 128, so 80; 1.2 gives 306, is cut to 255 and
// becomes FF.
std::string GameLaunger::ColorToHex(const engine::Color& color) {
  auto channel = [](float v) {
    const float scaled = std::nearbyint(v * 255.0f);
    return static_cast<unsigned>(std::clamp(scaled, 0.0f, 255.0f));
  };
  // Clamping keeps each channel at two digits, so eight digits and the closing zero fit well
  // within the 16 characters.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                channel(color.a));
  return buffer;
}

void GameLaunger::ConnectServices() {
  // The cipher settings are installed before the storage bridge is connected, and Start calls all
  // of this before the first manager's Init.
  InstallCipherSettingsFromPackage(engine::Device::PackageFolder());
  const std::string content = engine::Device::PersistentDataFolder() + "/";
  StorageBridge::Connect(content, engine::Device::ApplicationIdentifier());

  // The lookup is a function, not a pointer to the module, so the module is searched for at each
  // use and need not exist yet when this line runs.
  LanguageManager::SetDataModuleLookup([]() -> LanguageDataSource* {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LanguageDataModule>(DataNames::LanguageDataModule);
  });
  ConnectRecordScreens();
}

void GameLaunger::Start() {
  // A failed check ends the start here: no service is connected, no event is sent and the menu
  // state is never activated.
  if (!StartupFiles::Check()) return;
  ConnectServices();
  User::Collect::CollectDataManager::GetInstance().Init();
  Singleton<DiamondManager>::GetSingleton().Init();
  // The reminders are set whenever the player leaves the game and cancelled when the player is back.
  LocalNotification::CancelAllNotifications();
  LoginDataModule::Get_Cloud_Hiden_LevelIds();
  GetBallCurrentTileByAudio::LoadMap();

  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  views.SetUIRoot(m_root ? m_root->GetGameObject() : nullptr);
  // The world list is filled before the app starts and the menu state is activated, so the home
  // screen's code finds it complete.
  RefreshLevelData();
  views.SetViewPool(m_viewPool.Get());

  GameApp& app = Singleton<GameApp>::GetSingleton();
  app.Starup();
  ConnectRecordServices();
  ConnectRunServices();
  auto& language = Singleton<LanguageManager>::GetSingleton();
  // The language is settled before GetLogogram is read, so both calls to the kit below receive the
  // code this step leaves behind.
  language.SetLanguageForFirstLogin();
  Singleton<FPSController>::GetSingleton().ShowFPS(GetGameObject());
  OrbixSDKScript::m_builder.InitMagic(language.GetLogogram());
  OrbixSDKScript::m_builder.ChangeGameLanguage(language.GetLogogram());

  if (auto* player = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(DataNames::PlayerDataModule)) {
    player->RefreshTime();
    // The stored version is read before it is overwritten, as it decides two things. On a first
    // launch it is empty: the player is new, and version and time are written. On the next launch
    // it equals m_appVersion and neither happens. After an update it differs: version and time are
    // written again, but m_Is_New_User keeps the false set by StartFromNothing.
    const std::string stored = player->AppVersion();
    if (stored.empty()) {
      m_Is_New_User = true;
      engine::Prefs().SetInt(EndGameTools::ResultPlayTimesKey, 0);  // straight to the store: the gate's switch does not hold it back
    }
    if (stored.empty() || stored != m_appVersion) {
      player->SetAppVersion(m_appVersion);
      EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME,
                                     DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
    }
    // Counts each launch that gets this far, whether or not the version changed.
    player->SetLoginTimes(player->LoginTimes() + 1);
  }

  auto& bus = Singleton<EventSystem>::GetSingleton();
  // Sent after the player block, so handlers already see the new-player flag, the current version
  // and the raised login count.
  bus.DispatchEvent(LocalMessageType::CC_REFRESH_PROPSDATAMODULE);
  bus.DispatchEvent(LocalMessageType::CC_GAME_START_INIT);
  AnalysisJson();
  SetDrapFrameCloudFlag();
  app.ActiveState(StatesNames::Menu);
  LevelDesigner::InitWorldRhythms();
  // The texts are loaded before the language is chosen, so that SetLanguage has them to choose
  // from.
  LocalizationData();
  LoadLanguageConfig();
  engine::Display::SetScreenSleepAllowed(false);
}

void GameLaunger::RefreshLevelData() {
  const auto& rows = Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetAllElements();
  std::vector<SelectView::WorldNode>& worlds = SelectView::m_worlds;
  // The list is static and shared, so it is emptied first: a second call replaces the worlds
  // instead of doubling them. Pointers, references and iterators into it from before the call are
  // no longer valid.
  worlds.clear();
  worlds.reserve(rows.size());
  // One node is made per table row, in the table's order. A colour that cannot be read turns white
  // in HexToColor and is logged, so the row still gives a world.
  for (const auto& row : rows) {
    SelectView::WorldNode node;
    node.m_levelNumber = row->level;
    node.m_skinColors.m_levelName = HexToColor(row->levelName);
    node.m_skinColors.m_levelNameDisabled = HexToColor(row->Disabled);
    node.m_skinColors.m_levelNameEffect = HexToColor(row->levelNameEffect);
    node.m_skinColors.m_levelNameEffectDisabled = HexToColor(row->EffectDisabled);
    node.m_skinColors.m_wroldFront = HexToColor(row->wroldFront);
    node.m_skinFonts.m_levelNameFontSize = row->FontSize;
    node.m_skinFonts.m_levelNameLanguageID = row->LanguageID;
    node.m_levelType = row->levelType;
    node.m_LevelDifficulty = row->LevelDifficulty;
    node.m_HideLanguage = row->HideLanguage;
    worlds.push_back(node);
  }
}

void GameLaunger::AnalysisJson() {
  Debuger::Log("homePage GetHomePageData start!!!");
  const std::string notice = OrbixSDKScript::m_builder.GetHomePageData();
  auto& homePage = Singleton<HomePageManager>::GetSingleton();
  // The fetched text is handed over before Check, so that the check works on this launch's data.
  homePage.SetJsonInfo(notice);
  homePage.Check();
}

void GameLaunger::SetDrapFrameCloudFlag() { GameStopRunManager::SetDrapFrameFlag(); }

void GameLaunger::LocalizationData() {
  auto text = ResourcesManager::Load<engine::TextAsset>(kLocalizationResource);
  // A missing resource is logged and the start goes on; LoadLanguageConfig still runs afterwards.
  if (!text) {
    Debuger::LogErrorFormat("GMLG: ERROR: no text resource \"{0}\"", kLocalizationResource);
    return;
  }
  engine::Localization::Load(text->Bytes(), false);
}

void GameLaunger::LoadLanguageConfig() {
  std::string candidate = engine::Device::LanguageName();
  // The toolkit's language lives in the store itself, outside the preference gate's switch.
  const std::string cached = engine::Prefs().GetString(LanguageUIScript::kCacheLanguageKey, "");
  // The player's stored language outranks the device's, which only serves until one has been
  // stored.
  if (!cached.empty()) candidate = cached;
  // The empty text has to be kept out, because find reports it at position 0 of any string and the
  // first entry would match.
  if (!candidate.empty()) {
    for (const std::string& entry : localizeConfig) {
      // The match is a search inside the whole entry, case-sensitive, and the first hit is enough.
      // A device language of English is found in an entry beginning English#. What is passed on
      // and stored is the candidate itself, not the entry.
      if (entry.find(candidate) == std::string::npos) continue;
      engine::Localization::SetLanguage(candidate);
      engine::Prefs().SetString(LanguageUIScript::kCacheLanguageKey, candidate);
      return;
    }
  }
  // Reached when the candidate is empty or in no entry. English is set but not stored, so the next
  // launch tries the stored or device language afresh.
  engine::Localization::SetLanguage("English");
  if (LocalNotification* n = notification.Get()) n->ScheduleNotification();
}
