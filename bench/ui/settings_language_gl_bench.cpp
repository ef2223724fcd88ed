// The language switch with the home screen, the settings and the language picker open, in a 720 x 1280
// window: the frame that applies a click on Simplified Chinese, then on Arabic (and back on English), each
// timed from the click to the end of its drawn frame. Run it under a display
// (xvfb-run -a -s "-screen 0 720x1280x24"). With TR_SCREENS set to a folder, it afterwards writes the
// settings (with and without the data-collection row), the picker in three scripts, two share cards, both
// leaderboards with made-up rows, the nickname dialog and the country list there as PNG files.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/render/screen_capture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_template.h"
#include "net/eea_checker.h"
#include "net/leaderboard_data_manager.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/records/progress_manager.h"
#include "ui/home/dialog_change_name_view_module.h"
#include "ui/home/dialog_choice_country_view_module.h"
#include "ui/home/language_ui_script.h"
#include "ui/home/leaderboard_view_module.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/home/select_language_view_module.h"
#include "ui/home/single_leaderboard_view_module.h"
#include "support/display.h"
#include "support/windowed_game.h"

namespace {

// Times language switches on a live game, then can reuse that same game as a picture studio. The
// benchmark boots the game, opens the settings and the picker, and keeps the slowest
// click-to-frame time for two of the three languages it cycles through. Screens then runs after
// the timing loop and starts from the views the benchmark left open, changing saved values and
// shared singletons as it goes, so its steps depend on their order. Its helpers register screens
// on demand, build sample rows, and let frames pass around each capture or close.
ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

// Reuses a module already known under the name; otherwise it registers a new one and looks it up
// again, so the caller gets the manager's entry in both cases. The shared pointer is handed to the
// manager, and callers hold only a plain pointer.
template <class T>
T* Registered(const char* name) {
  if (auto* view = Views().GetViewModule<T>(name)) return view;
  Views().RegisterViewModule(std::make_shared<T>(), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  return Views().GetViewModule<T>(name);
}

// The id and the continuity figure are derived from the rank: rank 12345 gives "u12345" and 12345
// % 4 = 1.
LeaderboardRow Row(std::int64_t rank, const char* name, const char* pic, int crowns, int gems, int score, bool mine = false) {
  LeaderboardRow row;
  row.userID = "u" + std::to_string(rank);
  row.global_num = rank;
  row.name = name;
  row.pic = pic;
  row.crowns_num = crowns;
  row.diamonds_num = gems;
  row.score_num = score;
  row.continuity_num = static_cast<int>(rank % 4);
  row.m_IsMy = mine;
  return row;
}

// Three frames run first so a view that was just opened or changed has been drawn. One more
// follows the request, before the caller can alter the screen.
void Shot(engine::sdl::SdlBackend& backend, const std::filesystem::path& folder, const std::string& name) {
  for (int i = 0; i < 3; ++i) backend.Step();
  engine::ScreenCapture::CaptureToFile((folder / (name + ".png")).string());
  backend.Step();
}

void CloseAndStep(engine::sdl::SdlBackend& backend, const char* name) {
  Views().CloseView(name);
  backend.Step();
}

// Expects the settings and the picker to be open, with the data-collection row showing. It leaves
// the name dialog and the country list open, so nothing that needs a clear screen can follow it.
void Screens(engine::sdl::SdlBackend& backend, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  auto& bus = Singleton<EventSystem>::GetSingleton();
  // This pointer is used again after the picker is closed and reopened, so it relies on the module
  // outliving its view.
  auto* picker = Views().GetViewModule<SelectLanguageViewModule>(ViewsName::SelectLanguageViewModule);
  picker->languageDic.at(1)->languageButtonHandler();
  CloseAndStep(backend, ViewsName::RedeemViewModule);  // the timed clicks counted five on one entry
  CloseAndStep(backend, ViewsName::SelectLanguageViewModule);
  Shot(backend, folder, "settings_with_data_row");
  CloseAndStep(backend, ViewsName::SettingsViewModule);
  // Cleared before the settings open again, as the flag decides whether the row is there. Going
  // through the Home tab first makes the second event a real change of tab.
  EEAChecker::isApplicable = false;
  bus.DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
  backend.Step();
  bus.DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Setting);
  Shot(backend, folder, "settings_without_data_row");
  Views().OpenView(ViewsName::SelectLanguageViewModule);
  for (const auto& [id, name] : std::vector<std::pair<int, const char*>>{{1, "picker_english"}, {3, "picker_chinese"}, {11, "picker_arabic"}}) {
    picker->languageDic.at(id)->languageButtonHandler();
    Shot(backend, folder, name);
  }
  picker->languageDic.at(1)->languageButtonHandler();
  CloseAndStep(backend, ViewsName::SelectLanguageViewModule);
  CloseAndStep(backend, ViewsName::SettingsViewModule);

  // Levels count from 1 but results are recorded by index from 0: level 7 is recorded at index 6
  // and its picture is share_card_7.png.
  for (const auto& [level, percent, gems, crowns] : std::vector<std::array<int, 4>>{{7, 64, 7, 0}, {12, 100, 96, 2}}) {
    GameManager::Record().worldNumStored = level;
    ProgressManager::RecordRunResult(level - 1, percent, gems, crowns);
    Views().OpenView(ViewsName::ShareViewModule);
    engine::ScreenCapture::CaptureToFile((folder / ("share_card_" + std::to_string(level) + ".png")).string());
    backend.Step();
    for (int i = 0; i < 5; ++i) backend.Step();
  }

  // The same name and country as the player's own row below, set before either leaderboard opens.
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_NAME, "You");
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_COUNTRY_CODE, "FR");
  auto* global = Registered<LeaderboardViewModule>(ViewsName::LeaderboardViewModule);
  Views().OpenView(ViewsName::LeaderboardViewModule);
  Views().CloseView(ViewsName::ProcessViewModule);
  // Ranks jump from 4 to 12345 to show the leaders together with a distant player, who is the only
  // row marked as mine and has a neighbour just below.
  global->addItem({Row(1, "Aurora", "JP", 159, 5210, 53), Row(2, "Bastian", "DE", 150, 5102, 53),
                   Row(3, "Chen", "CN", 148, 5003, 52), Row(4, "Dalia", "EG", 140, 4950, 51),
                   Row(12345, "You", "FR", 120, 4100, 48, true), Row(12346, "Eun", "KR", 119, 4090, 47)});
  Shot(backend, folder, "leaderboard_global");
  CloseAndStep(backend, ViewsName::LeaderboardViewModule);

  auto* home = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  // The home screen's map keeps this node's address, so the node is static and outlives the call.
  static SelectView::WorldNode node;
  node.m_levelNumber = 5;
  home->m_worldNodes[1000] = &node;
  const int key = home->m_currentKey;
  // The home screen is pointed at a made-up entry, key 1000 with level number 5, for the
  // single-world leaderboard. The real key is saved above and put back afterwards.
  home->m_currentKey = 1000;
  auto* single = Registered<SingleLeaderboardViewModule>(ViewsName::SingleLeaderboardViewModule);
  Views().OpenView(ViewsName::SingleLeaderboardViewModule);
  Views().CloseView(ViewsName::ProcessViewModule);
  std::vector<LeaderboardRow> rows;
  const char* names[] = {"Aurora", "Bastian", "Chen", "Dalia", "Eun", "Farah", "You", "Gil"};
  const char* codes[] = {"JP", "DE", "CN", "EG", "KR", "SA", "FR", "IL"};
  // Integer division steps the crowns down every three rows. For i = 6 the row is rank 7, "You",
  // FR, 3 - 6 / 3 = 1 crown, 62 gems and score 76, which agrees with the ranking and name set
  // below.
  for (int i = 0; i < 8; ++i) rows.push_back(Row(i + 1, names[i], codes[i], 3 - i / 3, 80 - i * 3, 100 - i * 4, i == 6));
  for (int i = 0; i < 120; ++i) backend.Step();  // the service's own request fails on the placeholder host
  Views().CloseView(ViewsName::DialogYesViewModule);
  Views().CloseView(ViewsName::ProcessViewModule);
  single->SetMyRanking("7");
  single->ChangeMyData("FR", "You");
  single->addItem(rows);
  Shot(backend, folder, "leaderboard_world_5");
  CloseAndStep(backend, ViewsName::SingleLeaderboardViewModule);
  // The key is restored before the entry is erased, so the current key never names a missing node.
  home->m_currentKey = key;
  home->m_worldNodes.erase(1000);

  auto* name = Registered<DialogChangeNameViewModule>(ViewsName::DialogChangeNameViewModule);
  // Registered here only so that it can be opened by name further down; the returned pointer is
  // not needed.
  Registered<DialogChoiceCountryViewModule>(ViewsName::DialogChoiceCountryViewModule);
  Views().OpenView(ViewsName::DialogChangeNameViewModule);
  name->ChangeCountryCode("FR");
  if (name->input) name->input->SetValue("Rolling Mo");
  Shot(backend, folder, "name_dialog");
  Views().OpenView(ViewsName::DialogChoiceCountryViewModule);
  Shot(backend, folder, "country_list");
}

void BM_LanguageSwitchFrame(benchmark::State& state) {
  if (bench_support::SkipWithoutADisplay(state)) return;
  {
    engine::sdl::SdlSettings settings;
    settings.windowWidth = 720;
    settings.windowHeight = 1280;
    settings.sound = false;
    settings.uncapped = true;
    // Not a new player (the carousel starts on the logo page), who answered the consent question then, so
    // the settings pictures show settings, not the consent pop-up.
    bench_support::WindowedGame game(settings, [] {
      engine::Prefs().SetString("AppVersion", "1.0.1");
      engine::Prefs().SetInt("UserConsent", 1);
    });
    if (!game.Ok()) {
      state.SkipWithError("no OpenGL 3.3 window (run under a display)");
      return;
    }
    engine::sdl::SdlBackend& backend = game.Backend();
    game.BootToHome();
    if (!Views().IsOpened(ViewsName::LoginViewModule)) {
      state.SkipWithError("the home screen did not open");
    } else {
      for (int i = 0; i < 60; ++i) backend.Step();
      // Must be set before the Setting tab is shown, so that the settings open with the
      // data-collection row.
      EEAChecker::isApplicable = true;
      Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Setting);
      Views().OpenView(ViewsName::SelectLanguageViewModule);
      for (int i = 0; i < 30; ++i) backend.Step();
      auto* picker = Views().GetViewModule<SelectLanguageViewModule>(ViewsName::SelectLanguageViewModule);
      double slowestChinese = 0, slowestArabic = 0;
      // Covers the click handler and the whole frame after it, so work the handler leaves for that
      // frame is counted too.
      auto timed = [&](int id) {
        const auto start = std::chrono::steady_clock::now();
        picker->languageDic.at(id)->languageButtonHandler();
        backend.Step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      };
      // Each pass runs 18 frames: three timed switches, each followed by five untracked ones that
      // keep leftover work out of the next measurement. The benchmark's own time includes all 18,
      // so the counters are the figures for a single switch.
      for (auto _ : state) {
        slowestChinese = std::max(slowestChinese, timed(3));
        for (int i = 0; i < 5; ++i) backend.Step();
        slowestArabic = std::max(slowestArabic, timed(11));
        for (int i = 0; i < 5; ++i) backend.Step();
        // Returns to English so the next pass again times Chinese from the same language; this
        // time is discarded.
        timed(1);
        for (int i = 0; i < 5; ++i) backend.Step();
      }
      state.counters["to_chinese_ms_slowest"] = 1000.0 * slowestChinese;
      state.counters["to_arabic_ms_slowest"] = 1000.0 * slowestArabic;
      // Runs after the loop, so the captures do not affect the timings, and inside the block where
      // the game still exists.
      if (const char* folder = std::getenv("TR_SCREENS")) Screens(backend, folder);
    }
  }
}
BENCHMARK(BM_LanguageSwitchFrame)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
