// The language data module: the stored language, the once-per-installation first launch, and the
// announcement that stores a language and asks the world lists to reload.

#include "ui/home/language_data_module.h"

#include <gtest/gtest.h>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "save/player_prefences.h"

namespace {

// Subscribes for exactly its own lifetime, so a count starts at zero where the counter is declared
// and events dispatched earlier are not in it. hadPayload describes the latest event only.
class EventCounter : public EventObserver {
 public:
  explicit EventCounter(LocalMessageType type) : m_type(type) { Singleton<EventSystem>::GetSingleton().SubscribeEvent(type, this); }
  ~EventCounter() override { Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(m_type, this); }
  void HandleEvent(const EventObject& e) override {
    ++count;
    hadPayload = e.HasPayload();
  }
  int count = 0;
  bool hadPayload = false;

 private:
  LocalMessageType m_type;
};

class LanguageDataModuleTest : public ::testing::Test {
 protected:
  // What registration does: the module hears the bus and the text service finds it.
  static void Register(LanguageDataModule& module) {
    module.SubscribeEvents(Singleton<EventSystem>::GetSingleton());
    // The lambda refers to the test's own module and does not keep it alive, which is why TearDown
    // clears the lookup again.
    LanguageManager::SetDataModuleLookup([&module]() -> LanguageDataSource* { return &module; });
  }
  void SetUp() override {
    // The memory store starts empty, so each test begins as a new installation; the previous store
    // is held and handed back in TearDown.
    m_previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
    engine::Device::Reset();
  }
  void TearDown() override {
    engine::Device::Reset();
    LanguageManager::SetDataModuleLookup(nullptr);
    engine::SetPrefs(std::move(m_previous));
  }
  std::unique_ptr<engine::PrefStore> m_previous;
};

TEST_F(LanguageDataModuleTest, TheCurrentLanguageIsTheStoredPreference) {
  LanguageDataModule module;
  // Nothing is stored yet, and a missing preference reads as language 0.
  EXPECT_EQ(module.CurrentLanguage(), 0);
  // Written past the module on purpose: the next read gives 4 only if the module asks the store
  // each time and keeps no copy of its own.
  PlayerPrefences::SetInt("Chosen Language", 4);
  EXPECT_EQ(module.CurrentLanguage(), 4);
  module.SetCurrentLanguage(9);
  EXPECT_EQ(PlayerPrefences::GetInt("Chosen Language", -1), 9);
}

TEST_F(LanguageDataModuleTest, FirstLoginAnswersTrueOncePerInstallation) {
  LanguageDataModule module;
  EXPECT_TRUE(module.IsFirstLogin());
  // The question itself uses up the answer: the first call writes 1 under this key, and later
  // calls find it.
  EXPECT_EQ(PlayerPrefences::GetInt("l_idlc", 0), 1);
  EXPECT_FALSE(module.IsFirstLogin());
  // A second module over the same store also answers false, so the mark belongs to the store and
  // not to the object.
  LanguageDataModule later;
  EXPECT_FALSE(later.IsFirstLogin());
}

TEST_F(LanguageDataModuleTest, AnAnnouncedLanguageIsStoredAndTheWorldListsAreAskedToReload) {
  LanguageDataModule module;
  Register(module);
  EventCounter reload(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER);
  auto& bus = Singleton<EventSystem>::GetSingleton();
  // The enum payload is stored as its number: Japanese becomes 4.
  bus.DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_LANGUAGE, LanguageType::Japanese));
  EXPECT_EQ(module.CurrentLanguage(), 4);
  EXPECT_EQ(reload.count, 1);
  EXPECT_FALSE(reload.hadPayload);
  // The language picker announces a row's id - 1 as a plain integer.
  bus.DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_LANGUAGE, 7));
  EXPECT_EQ(module.CurrentLanguage(), 7);
  EXPECT_EQ(reload.count, 2);
  // A payload of another kind changes nothing.
  bus.DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_LANGUAGE, std::string("fr")));
  EXPECT_EQ(module.CurrentLanguage(), 7);
  EXPECT_EQ(reload.count, 2);
}

TEST_F(LanguageDataModuleTest, TheFirstLaunchStoresTheDeviceLanguageThroughOneAnnouncement) {
  LanguageDataModule module;
  Register(module);
  // The device facts have to be set before the first-login call, which reads the system language
  // from them.
  auto facts = engine::Device::Facts();
  facts.systemLanguage = engine::SystemLanguage::ChineseTraditional;
  engine::Device::Set(facts);
  EventCounter announced(LocalMessageType::CC_REFRESH_LANGUAGE);
  EventCounter reload(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER);
  auto& texts = Singleton<LanguageManager>::GetSingleton();

  // One call runs the whole chain: ChineseTraditional is announced once, the registered module
  // stores it as 3, and one reload request follows.
  texts.SetLanguageForFirstLogin();
  EXPECT_EQ(PlayerPrefences::GetInt("Chosen Language", -1), 3);
  EXPECT_EQ(texts.GetCurrentLanguage(), LanguageType::ChineseTraditional);
  EXPECT_EQ(announced.count, 1);
  EXPECT_EQ(reload.count, 1);

  // The device now says French, yet the second call neither announces nor stores anything, because
  // the first launch is already used up. A language the player has is therefore not overwritten by
  // the device's.
  facts.systemLanguage = engine::SystemLanguage::French;
  engine::Device::Set(facts);
  texts.SetLanguageForFirstLogin();
  EXPECT_EQ(PlayerPrefences::GetInt("Chosen Language", -1), 3);
  EXPECT_EQ(announced.count, 1);
}

}  // namespace
