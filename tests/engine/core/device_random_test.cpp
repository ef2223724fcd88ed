// Device facts from the command line and the engine's own random generator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>

#include "engine/device/device.h"
#include "engine/random/random.h"

namespace {

TEST(DeviceTest, HeadlessValuesAreFixed) {
  // The getters are static and read shared facts, so they are reset before the fixed values are
  // compared.
  engine::Device::Reset();
  EXPECT_EQ(engine::Device::ScreenWidth(), 1080);
  EXPECT_EQ(engine::Device::ScreenHeight(), 1920);
  EXPECT_FLOAT_EQ(engine::Device::Dpi(), 440.0f);
  EXPECT_EQ(engine::Device::SystemMemoryMb(), 3072);
  EXPECT_STREQ(engine::Device::LanguageName(), "English");
  EXPECT_EQ(engine::Device::Reachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(engine::Device::ProductName(), "tilerunner");
}

TEST(DeviceTest, CommandLineOptions) {
  struct Row {
    const char* name;
    const char* value;
    bool ok;
  };
  // The rows run in order on one set of facts, so a refused value must leave the accepted one
  // before it alone: "720" and "0x10" come after "720x1280", and the size is still 720 by 1280 at
  // the end.
  const Row rows[] = {
      {"--screen", "720x1280", true}, {"--screen", "720", false},       {"--screen", "0x10", false},
      {"--dpi", "0", true},           {"--dpi", "-3", false},           {"--memory", "1024", true},
      {"--memory", "lots", false},    {"--language", "German", true},   {"--language", "Klingon", false},
      {"--network", "none", true},    {"--network", "wifi", false},     {"--product", "../etc", false},
      {"--data", "/tmp/trdata", true}, {"--package", "", false},    {"--app-id", "com.x.y", true},
      {"--app-id", "a b", false},
  };
  engine::DeviceFacts f = engine::DeviceFacts::Headless();
  for (const Row& row : rows) {
    std::string error;
    EXPECT_EQ(engine::Device::ApplyOption(f, row.name, row.value, error), row.ok) << row.name << " " << row.value;
    // The error text is filled exactly when a row is refused.
    EXPECT_EQ(error.empty(), row.ok) << error;
  }
  EXPECT_EQ(f.screenWidth, 720);
  EXPECT_EQ(f.screenHeight, 1280);
  EXPECT_EQ(f.dpi, 0.0f);
  EXPECT_EQ(f.systemMemoryMb, 1024);
  EXPECT_EQ(f.systemLanguage, engine::SystemLanguage::German);
  EXPECT_EQ(f.networkReachability, engine::NetworkReachability::NotReachable);
  EXPECT_EQ(f.persistentDataFolder, "/tmp/trdata");
  EXPECT_EQ(f.applicationIdentifier, "com.x.y");
  std::string error;
  // False with an empty error means the option is not a device option at all, which a caller can
  // tell from a bad value, where the error has text.
  EXPECT_FALSE(engine::Device::ApplyOption(f, "--frames", "3", error));
  EXPECT_TRUE(error.empty()) << "not a device option";
  engine::Device::Reset();
}

TEST(DeviceTest, DataFolderFollowsXdg) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // The value is copied because changing the environment may invalidate the pointer from getenv.
  // From here on the pointer only tells whether the variable was set.
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(engine::Device::DefaultPersistentDataFolder("tilerunner"), "/tmp/xdg-test/tilerunner");
  engine::DeviceFacts f = engine::DeviceFacts::Headless();
  std::string error;
  // Changing the product also moves the data folder, here to /tmp/xdg-test/other, so this must run
  // while XDG_DATA_HOME is still set.
  ASSERT_TRUE(engine::Device::ApplyOption(f, "--product", "other", error));
  EXPECT_EQ(f.persistentDataFolder, "/tmp/xdg-test/other");
  unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // Without XDG_DATA_HOME the folder lies under HOME, or under the current folder when HOME is
  // missing too.
  EXPECT_EQ(engine::Device::DefaultPersistentDataFolder("p"), std::string(home ? home : ".") + "/.local/share/p");
  // If the variable was not set at the start, the unsetenv above has already restored that.
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(DeviceTest, EveryLanguageHasItsName) {
  // Unknown ends the loop, so a language placed after it in the enum would not be checked.
  for (int i = 0; i <= static_cast<int>(engine::SystemLanguage::Unknown); ++i) {
    const auto lang = static_cast<engine::SystemLanguage>(i);
    // The round trip also requires the names to differ: two languages sharing one could not both
    // come back.
    const auto back = engine::SystemLanguageFromName(engine::SystemLanguageName(lang));
    ASSERT_TRUE(back.has_value()) << i;
    EXPECT_EQ(*back, lang);
  }
  EXPECT_STREQ(engine::SystemLanguageName(engine::SystemLanguage::ChineseSimplified), "ChineseSimplified");
}

TEST(RandomTest, SeedsRepeatAndGeneratorsAreIndependent) {
  engine::RandomGenerator a(35), b(35), c(36);
  std::vector<uint32_t> sa, sb, sc;
  for (int i = 0; i < 100; ++i) {
    sa.push_back(a.NextUInt());
    sb.push_back(b.NextUInt());
    sc.push_back(c.NextUInt());
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  // Drawing from the engine-wide generator leaves an instance's sequence alone.
  engine::RandomGenerator d(35);
  d.NextUInt();
  for (int i = 0; i < 10; ++i) engine::Random::Value();
  // One number was already drawn from this generator, so the next must be the second of the
  // sequence for seed 35, whatever the shared generator drew in between.
  EXPECT_EQ(d.NextUInt(), sa[1]);
  // State round trip.
  auto state = a.GetState();
  // The state was taken just before this draw, so setting it again must repeat the same number.
  const uint32_t next = a.NextUInt();
  a.SetState(state);
  EXPECT_EQ(a.NextUInt(), next);
}

TEST(RandomTest, RangesStayInBounds) {
  engine::RandomGenerator g(1);
  std::set<int> ints;
  for (int i = 0; i < 10000; ++i) {
    const float v = g.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    const float r = g.Range(-2.0f, 3.0f);
    ASSERT_GE(r, -2.0f);
    ASSERT_LT(r, 3.0f);
    // The upper bound is excluded, so this can give -3 to 3.
    const int k = g.Range(-3, 4);
    ASSERT_GE(k, -3);
    ASSERT_LT(k, 4);
    ints.insert(k);
    ASSERT_LE(glm::length(g.InsideUnitCircle()), 1.0f + 1e-6f);
    ASSERT_NEAR(glm::length(g.OnUnitSphere()), 1.0f, 1e-5f);
  }
  // All seven integers from -3 to 3 must turn up in the 10000 draws, which shows that both ends
  // are reached.
  EXPECT_EQ(ints.size(), 7u);
  // An empty range gives its lower bound, and a reversed one gives its first argument.
  EXPECT_EQ(g.Range(5, 5), 5);
  EXPECT_EQ(g.Range(2.0f, 1.0f), 2.0f);
  g.SetState({0, 0, 0, 0});
  // The two draws are joined with OR, so one zero among them is accepted and only two in a row
  // fail.
  EXPECT_NE(g.NextUInt() | g.NextUInt(), 0u) << "an all-zero state would stick";
}

}  // namespace

namespace {

TEST(DeviceTest, LocaleNamesMapToLanguages) {
  struct Row {
    const char* locale;
    engine::SystemLanguage language;
  };
  // The region matters for Chinese: CN gives simplified, TW traditional and a bare "zh" plain
  // Chinese. Suffixes such as ".UTF-8" and "@latin" do not get in the way, and a code without a
  // language here gives Unknown.
  const Row rows[] = {
      {"de_DE.UTF-8", engine::SystemLanguage::German},
      {"en_US", engine::SystemLanguage::English},
      {"C", engine::SystemLanguage::English},
      {"POSIX", engine::SystemLanguage::English},
      {"zh_CN.UTF-8", engine::SystemLanguage::ChineseSimplified},
      {"zh_TW", engine::SystemLanguage::ChineseTraditional},
      {"zh", engine::SystemLanguage::Chinese},
      {"pt_BR", engine::SystemLanguage::Portuguese},
      {"nb_NO", engine::SystemLanguage::Norwegian},
      {"sr_RS@latin", engine::SystemLanguage::SerboCroatian},
      {"eo", engine::SystemLanguage::Unknown},
  };
  for (const Row& row : rows) EXPECT_EQ(engine::SystemLanguageFromLocale(row.locale), row.language) << row.locale;
}

TEST(DeviceTest, DesktopMeasuresMemoryAndReadsTheLocale) {
  const char* old = std::getenv("LANGUAGE");
  const std::string saved = old ? old : "";
  // LANGUAGE holds a list separated by colons in order of preference, so "fr_FR:en" must give
  // French.
  setenv("LANGUAGE", "fr_FR:en", 1);
  const engine::DeviceFacts f = engine::DeviceFacts::Desktop("pkg");
  EXPECT_EQ(f.systemLanguage, engine::SystemLanguage::French);
  EXPECT_GT(f.systemMemoryMb, 0);
  EXPECT_EQ(f.packageFolder, "pkg");
  // Multiplying across compares the ratio exactly, where an integer division would drop the
  // remainder; 1080 by 1920 gives 17280 on both sides.
  EXPECT_EQ(f.screenWidth * 16, f.screenHeight * 9) << "portrait 9:16";
  if (old) {
    setenv("LANGUAGE", saved.c_str(), 1);
  } else {
    // A variable that was not set is removed again, since an empty value is not the same as none.
    unsetenv("LANGUAGE");
  }
}

}  // namespace

namespace {

TEST(DeviceTest, TheLanguageOptionTakesNamesAndShortCodes) {
  struct Row {
    const char* value;
    std::optional<engine::SystemLanguage> language;  // nothing: refused
  };
  // The option differs from the locale mapping in places: "zh" means simplified Chinese here, and
  // "C" is refused instead of standing for English. Names are also taken in lower case.
  const Row rows[] = {
      {"Japanese", engine::SystemLanguage::Japanese},
      {"zh", engine::SystemLanguage::ChineseSimplified},
      {"zh_TW", engine::SystemLanguage::ChineseTraditional},
      {"ja", engine::SystemLanguage::Japanese},
      {"ar", engine::SystemLanguage::Arabic},
      {"ru", engine::SystemLanguage::Russian},
      {"C", std::nullopt},
      {"x", std::nullopt},
      {"eo", std::nullopt},
      {"japanese", engine::SystemLanguage::Japanese},
  };
  for (const Row& row : rows) {
    // Each row starts from fresh facts, so a language left by an earlier row cannot make a later
    // one pass; three rows expect Japanese.
    engine::DeviceFacts f = engine::DeviceFacts::Headless();
    std::string error;
    EXPECT_EQ(engine::Device::ApplyOption(f, "--language", row.value, error), row.language.has_value()) << row.value;
    if (row.language) {
      EXPECT_EQ(f.systemLanguage, *row.language) << row.value;
    }
  }
}

}  // namespace
