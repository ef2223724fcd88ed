// The shell's wiring place installs every door that a lower layer declares for a later one, and the sides
// it installs for objects that come and go (the launcher, the menu controller, the run's ball, the role
// gallery, the geometry pools' manager) answer from the object that stands, or as the interface does while
// none stands. The doors are the list of doors the game fills itself (DoorList), checked against the doors
// the sources declare; each is reset first, so a door left to be installed somewhere else shows as not
// installed.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "anim/tile_animator.h"
#include "app/core/constants.h"
#include "app/core/seam.h"
#include "app/launcher/game_launger.h"
#include "app/level/level_entry_screens.h"
#include "app/level/scene_switcher.h"
#include "app/menu/menu_controller.h"
#include "app/run_connection.h"
#include "app/widgets/tutorial_view_module.h"
#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "bridges/ad_game.h"
#include "bridges/bridge_game.h"
#include "bridges/native_utils.h"
#include "data/localizer.h"
#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "net/content_home.h"
#include "net/path_manager.h"
#include "online/consent_service.h"
#include "online/leaderboard_service.h"
#include "online/notice_pictures.h"
#include "render/look/downloaded_textures.h"
#include "render/look/look_game.h"
#include "render/look/next_world.h"
#include "render/pools/downloaded_templates.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager_services.h"
#include "run/game_manager_tile_rules.h"
#include "run/music_player.h"
#include "run/run_shell_services.h"
#include "save/exception_manager.h"
#include "save/records/record_events.h"
#include "shell_fixture.h"
#include "track/course_services.h"
#include "track/crown_lottery.h"
#include "track/smart_board.h"
#include "track/tile_animation_registry.h"
#include "track/track_run_services.h"
#include "ui/home/progress_backup.h"
#include "ui/shared/home_shell.h"

namespace {

namespace fs = std::filesystem;

// The door's class name without its enclosing classes ("GameManagerTunables::ServerReaders" is "ServerReaders").
std::string ShortName(const std::string& name) {
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

struct SourceLine {
  std::string file;  // relative to src/
  int number;
  std::string text;
};

// Every line of the game's sources outside the platform layer, comments left out.
std::vector<SourceLine> GameSourceLines() {
  std::vector<SourceLine> lines;
  const fs::path root = fs::path(TR_SOURCE_DIR) / "src";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
    const std::string relative = fs::relative(path, root).generic_string();
    if (relative.starts_with("engine/")) continue;
    std::ifstream in(path);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
      const size_t comment = text.find("//");
      if (comment != std::string::npos) text.erase(comment);
      if (text.find_first_not_of(" \t") != std::string::npos) lines.push_back({relative, number, text});
    }
  }
  return lines;
}

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The name that starts at `at`.
std::string NameAt(const std::string& text, size_t at) {
  size_t end = at;
  while (end < text.size() && IsNameCharacter(text[end])) ++end;
  return text.substr(at, end - at);
}

// The name that ends just before `end`.
std::string NameBefore(const std::string& text, size_t end) {
  size_t start = end;
  while (start > 0 && IsNameCharacter(text[start - 1])) --start;
  return text.substr(start, end - start);
}

// The door a line declares ("class X : public Seam<X>", or a struct, or final), or "".
std::string DeclaredDoor(const std::string& text) {
  static const std::string base = "public Seam<";
  const size_t seam = text.find(base);
  if (seam == std::string::npos) return "";
  const std::string name = NameAt(text, seam + base.size());
  for (const std::string keyword : {"class ", "struct "}) {
    const size_t at = text.find(keyword);
    if (at < seam && NameAt(text, at + keyword.size()) == name) return name;
  }
  return "";
}

// The doors the sources declare, each with where.
std::map<std::string, std::string> DeclaredDoors(const std::vector<SourceLine>& lines) {
  std::map<std::string, std::string> doors;
  for (const SourceLine& line : lines) {
    const std::string name = DeclaredDoor(line.text);
    if (!name.empty()) doors[name] = line.file + ":" + std::to_string(line.number);
  }
  return doors;
}

// The classes a line installs or resets a side of ("X::Install(", "X::Reset(").
std::vector<std::string> InstalledOn(const std::string& text) {
  std::vector<std::string> names;
  for (const std::string call : {"::Install(", "::Reset("}) {
    for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
      names.push_back(NameBefore(text, at));
    }
  }
  return names;
}

// A line that declares a static Install of its own.
bool DeclaresItsOwnInstall(const std::string& text) {
  const size_t install = text.find("Install(");
  const size_t keyword = text.find("static ");
  return install != std::string::npos && keyword < install &&
         text.find_first_of("(;", keyword) == install + std::string("Install").size();
}

// What the launcher connects: the registration of the app's components at the boot, then its start.
void ConnectAsTheLauncherDoes() {
  ConnectBridgesAndServices();
  ConnectRecordServices();
  ConnectRunServices();
}

class ShellWiringTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (const DoorEntry& door : DoorList::All()) door.reset();
  }
  void TearDown() override {
    ConnectAsTheLauncherDoes();  // as the rest of the process expects it
    ShellTest::TearDown();
  }
};

// Each door the game has is on the list; the wiring installs every one except those whose own answers are
// the game's, which it leaves alone.
TEST_F(ShellWiringTest, TheLaunchersConnectInstallsEveryDoor) {
  ASSERT_FALSE(DoorList::All().empty());
  for (const DoorEntry& door : DoorList::All()) EXPECT_FALSE(door.installed()) << door.name << " was installed before the wiring";
  ConnectAsTheLauncherDoes();
  for (const DoorEntry& door : DoorList::All()) {
    if (door.whyBuiltIn.empty()) {
      EXPECT_TRUE(door.installed()) << door.name << " is left without its side";
    } else {
      EXPECT_FALSE(door.installed()) << door.name << " keeps its own answers (" << door.whyBuiltIn << ") but was installed";
    }
  }
}

// A door declared in the sources but missing from the list is one nothing in the game asks or installs; a
// class that keeps its own installed side is a door of another kind, outside the list.
TEST_F(ShellWiringTest, EveryDoorTheSourcesDeclareIsOnTheList) {
  const std::vector<SourceLine> lines = GameSourceLines();
  for (const SourceLine& line : lines) {
    if (line.file != "app/core/seam.h" && DeclaresItsOwnInstall(line.text)) {
      ADD_FAILURE() << line.file << ":" << line.number << ": a door of another kind; every door is a Seam";
    }
  }
  const std::map<std::string, std::string> declared = DeclaredDoors(lines);
  ASSERT_GT(declared.size(), 1u) << "no door declarations found under " << TR_SOURCE_DIR;
  std::set<std::string> listed;
  for (const DoorEntry& door : DoorList::All()) listed.insert(ShortName(door.name));
  for (const auto& [name, where] : declared) EXPECT_TRUE(listed.contains(name)) << where << ": " << name << " is outside the list of doors";
  for (const std::string& name : listed) EXPECT_TRUE(declared.contains(name)) << name << " is listed but its declaration was not found";
}

// Sides are installed (and taken back) only in the wiring place; tests install their own.
TEST_F(ShellWiringTest, DoorsAreInstalledOnlyFromTheWiringPlace) {
  const std::vector<SourceLine> lines = GameSourceLines();
  const std::map<std::string, std::string> declared = DeclaredDoors(lines);
  int installs = 0;
  for (const SourceLine& line : lines) {
    for (const std::string& name : InstalledOn(line.text)) {
      if (!declared.contains(name)) continue;
      ++installs;
      EXPECT_EQ(line.file, "app/run_connection.cpp") << line.file << ":" << line.number << ": " << name
                                                     << " is installed outside the wiring place";
    }
  }
  EXPECT_GT(installs, 0) << "the wiring place installs no door";
}

TEST_F(ShellWiringTest, ATestsOwnTileRulesStayWhenTheWiringRuns) {
  const TileActs own{};
  TileActs::Install(&own);
  ConnectAsTheLauncherDoes();
  EXPECT_EQ(&TileActs::Current(), &own);
}

// A device that reports Chinese without a script is told apart by the native bridge's language code: the
// wiring gives the phrase table that question.
TEST_F(ShellWiringTest, ThePhraseTableAsksTheNativeBridgeWhichChinese) {
  Localizer::SetSystemLanguageCodeSource(nullptr);
  ConnectAsTheLauncherDoes();
  engine::DeviceFacts facts = engine::DeviceFacts::Headless();
  facts.systemLanguage = engine::SystemLanguage::Chinese;
  engine::Device::Set(facts);
  const struct {
    const char* code;
    Localizer::Language language;
  } cases[] = {{"cn", Localizer::Language::ChineseSimplified}, {"tw", Localizer::Language::ChineseTraditional}};
  for (const auto& c : cases) {
    NativeUtils::SetAnswer("getSystemLanguage", std::string(c.code));
    EXPECT_EQ(Localizer::DeviceSystemLanguageToLanguage(), c.language) << c.code;
  }
  NativeUtils::ResetAnswers();
  engine::Device::Reset();
}

// The sides installed once stand for objects made later: they answer from the object while it stands and
// as their interface does before it is made and after it is gone.
TEST_F(ShellWiringTest, TheStandingSidesFollowTheirObjectsLife) {
  ConnectAsTheLauncherDoes();
  EXPECT_EQ(HomeShell::Current().LevelCount(), 0) << "no launcher";
  EXPECT_FALSE(LookGame::Current().IsMenuShown());
  engine::GameObject* object = engine::GameObject::Create("GameLaunger");
  object->AddComponent<Constants>();
  auto* launcher = object->AddComponent<GameLaunger>();
  ASSERT_EQ(GameLaunger::m_gameLaunger.Get(), launcher);
  launcher->levelCount = 53;
  HomeShell::Current().SetIsMenu(true);
  EXPECT_EQ(HomeShell::Current().LevelCount(), 53) << "the launcher made after the wiring answers";
  EXPECT_TRUE(launcher->isMenu);
  EXPECT_TRUE(LookGame::Current().IsMenuShown());
  engine::Object::DestroyImmediate(object);
  EXPECT_EQ(HomeShell::Current().LevelCount(), 0) << "the launcher is gone";
  EXPECT_FALSE(LookGame::Current().IsMenuShown());

  // No menu controller, no ball: the cross-fade and the shield do nothing.
  ASSERT_EQ(MenuController::Live(), nullptr);
  HomeBackdrop::Current().StartLerp(1, 2, 0.5f);
  HomeBackdrop::Current().EndLerp(1, 2);
  ASSERT_EQ(Ball::ShieldBall(), nullptr);
  record_events::Announce(RecordEvent::ShieldShown);
  record_events::Announce(RecordEvent::ShieldHidden);
  record_events::Announce(RecordEvent::ShieldSounded);
  // No role gallery built: the preview's centring and drags reach nothing.
  BallGallery::Current().CenterOn();
  BallGallery::Current().OnDragMove();
  EXPECT_FALSE(BallGallery::Current().IsScrollMove());

  // A menu controller is live from its making to its destruction, and an earlier one's going leaves a
  // later one live.
  MenuController* first = MenuController::Builder();
  EXPECT_EQ(MenuController::Live(), first);
  MenuController* second = MenuController::Builder();
  EXPECT_EQ(MenuController::Live(), second);
  engine::Object::DestroyImmediate(first->GetGameObject());
  EXPECT_EQ(MenuController::Live(), second);
  engine::Object::DestroyImmediate(second->GetGameObject());
  EXPECT_EQ(MenuController::Live(), nullptr);
}

}  // namespace
