// The shell's wiring place installs the online side of every door that a layer below the online services
// declares: the content paths' new-address switch. Each door is reset first, so a missing install shows as
// the door's own answer.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/core/constants.h"
#include "app/launcher/game_launger.h"
#include "app/run_connection.h"
#include "engine/scene/game_object.h"
#include "net/config_manager.h"
#include "net/path_manager.h"
#include "shell_fixture.h"

namespace {

struct Door {
  const char* name;
  std::function<bool()> installed;
  std::function<void()> reset;
};

template <class Interface>
Door DoorOf(const char* name) {
  return {name, [] { return Interface::IsInstalled(); }, [] { Interface::Reset(); }};
}

const Door kDoors[] = {
    DoorOf<NewAddressSwitch>("NewAddressSwitch"),
};

class OnlineConnectionTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (const Door& door : kDoors) door.reset();
    m_previousBase = ConfigManager::m_httpBasePath;
  }
  void TearDown() override {
    ConfigManager::m_httpBasePath = m_previousBase;
    ConnectBridgesAndServices();  // as the rest of the process expects it
    ShellTest::TearDown();
  }
  std::string m_previousBase;
};

TEST_F(OnlineConnectionTest, TheManifestAddressFollowsTheLiveLaunchersNewAddressSwitch) {
  for (const Door& door : kDoors) EXPECT_FALSE(door.installed()) << door.name;
  ConnectBridgesAndServices();
  for (const Door& door : kDoors) EXPECT_TRUE(door.installed()) << door.name << " is left without its side";
  const auto manifest = [] {
    const std::string path = PathManager::m_httpRepositorysDataPath();
    return path.substr(path.rfind('/') + 1);
  };
  EXPECT_EQ(manifest(), "Repository.maggic") << "no launcher: the old address";
  engine::GameObject* object = engine::GameObject::Create("GameLaunger");
  Constants* constants = object->AddComponent<Constants>();
  auto* launcher = object->AddComponent<GameLaunger>();
  launcher->constants = constants;
  ASSERT_EQ(GameLaunger::m_gameLaunger.Get(), launcher);
  const struct {
    const char* useNewURI;
    const char* manifest;
  } cases[] = {{"true", "Repository.txt"}, {"false", "Repository.maggic"}, {"TRUE", "Repository.txt"}};
  for (const auto& c : cases) {
    constants->UseNewURI = c.useNewURI;
    launcher->UpdateConstants();
    EXPECT_EQ(manifest(), c.manifest) << c.useNewURI;
  }
  engine::GameObject::DestroyImmediate(object);
  EXPECT_EQ(manifest(), "Repository.maggic") << "the launcher is gone";
}

}  // namespace
