#include "engine/prefs/pref_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::PrefStore;

namespace {

using testing_support::TempFolder;

struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<PrefStore>(const fs::path& folder)> open;
};

std::string StoreName(const testing::TestParamInfo<StoreKind>& info) { return info.param.name; }

class PrefStoreBehaviour : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { m_store = GetParam().open(m_folder.Path()); }
  TempFolder m_folder{"prefs-test"};
  std::unique_ptr<PrefStore> m_store;
};

TEST_P(PrefStoreBehaviour, ValuesReadBackByKindAndOtherKindsReadAsDefault) {
  PrefStore& s = *m_store;
  EXPECT_TRUE(s.SetInt("coins", 42));
  EXPECT_TRUE(s.SetFloat("volume", 0.25f));
  EXPECT_TRUE(s.SetString("name", "Ada"));

  EXPECT_EQ(s.GetInt("coins", -7), 42);
  EXPECT_FLOAT_EQ(s.GetFloat("volume", -1.0f), 0.25f);
  EXPECT_EQ(s.GetString("name", "x"), "Ada");

  // A key read as another kind than it holds answers the default, like a missing key.
  EXPECT_EQ(s.GetInt("volume", -7), -7);
  EXPECT_EQ(s.GetInt("name", -7), -7);
  EXPECT_FLOAT_EQ(s.GetFloat("coins", -1.0f), -1.0f);
  EXPECT_EQ(s.GetString("coins", "dflt"), "dflt");
  EXPECT_EQ(s.GetInt("missing", 9), 9);
  EXPECT_EQ(s.GetString("missing"), "");

  // Setting a key again replaces its value and its kind.
  EXPECT_TRUE(s.SetString("coins", "many"));
  EXPECT_EQ(s.GetInt("coins", -7), -7);
  EXPECT_EQ(s.GetString("coins"), "many");
}

TEST_P(PrefStoreBehaviour, UnusualKeysAndValuesRoundTrip) {
  PrefStore& s = *m_store;
  const std::string withNul("a\0b", 3);
  const std::vector<std::string> keys = {"", "'; DROP TABLE prefs; --", "key with spaces", "\xe4\xb8\xad\xe6\x96\x87",
                                         withNul, "100%_like?"};
  for (size_t i = 0; i < keys.size(); ++i) ASSERT_TRUE(s.SetInt(keys[i], static_cast<int>(i) + 100)) << i;
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(s.GetInt(keys[i], -1), static_cast<int>(i) + 100) << i;
  EXPECT_FALSE(s.HasKey("a"));  // the key with a NUL inside is not cut short

  EXPECT_TRUE(s.SetString("text", withNul));
  EXPECT_EQ(s.GetString("text"), withNul);
  EXPECT_TRUE(s.SetString("empty", ""));
  EXPECT_TRUE(s.HasKey("empty"));
  EXPECT_EQ(s.GetString("empty", "dflt"), "");

  EXPECT_TRUE(s.SetInt("min", INT32_MIN));
  EXPECT_TRUE(s.SetInt("max", INT32_MAX));
  EXPECT_EQ(s.GetInt("min"), INT32_MIN);
  EXPECT_EQ(s.GetInt("max"), INT32_MAX);
  EXPECT_TRUE(s.SetFloat("nan", std::nanf("")));
  EXPECT_TRUE(std::isnan(s.GetFloat("nan", 1.0f)));
  EXPECT_TRUE(s.SetFloat("tiny", 1e-40f));
  EXPECT_EQ(s.GetFloat("tiny"), 1e-40f);
}

TEST_P(PrefStoreBehaviour, DeleteKeyAndDeleteAll) {
  PrefStore& s = *m_store;
  s.SetInt("a", 1);
  s.SetFloat("b", 2.0f);
  s.SetString("c", "3");
  EXPECT_TRUE(s.HasKey("a"));
  EXPECT_TRUE(s.DeleteKey("a"));
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a", -1), -1);
  EXPECT_TRUE(s.DeleteKey("never-there"));
  EXPECT_TRUE(s.HasKey("b"));
  EXPECT_TRUE(s.DeleteAll());
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_FALSE(s.HasKey("c"));
  EXPECT_TRUE(s.SetInt("a", 5));
  EXPECT_EQ(s.GetInt("a"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefStoreBehaviour,
    testing::Values(StoreKind{"Memory", [](const fs::path&) { return engine::MakeMemoryPrefStore(); }},
                    StoreKind{"Sqlite",
                              [](const fs::path& folder) { return engine::OpenPrefStoreFile(folder / "p.sqlite"); }}),
    StoreName);

TEST(PrefStoreFile, ValuesSurviveReopeningAndDeletesStayDeleted) {
  TempFolder folder;
  const fs::path file = folder.Path() / "sub" / "dir" / "prefs.sqlite";
  {
    auto s = engine::OpenPrefStoreFile(file);
    EXPECT_EQ(s->Describe(), file.string());
    s->SetInt("level", 12);
    s->SetFloat("speed", 1.5f);
    s->SetString("lang", "English");
    s->SetInt("gone", 1);
    s->DeleteKey("gone");
  }
  auto s = engine::OpenPrefStoreFile(file);
  EXPECT_EQ(s->GetInt("level"), 12);
  EXPECT_FLOAT_EQ(s->GetFloat("speed"), 1.5f);
  EXPECT_EQ(s->GetString("lang"), "English");
  EXPECT_FALSE(s->HasKey("gone"));
}

TEST(PrefStoreFile, ChoiceFromTheCommandLine) {
  TempFolder folder;
  EXPECT_EQ(engine::OpenPrefStore("memory", folder.Path())->Describe(), "memory");
  EXPECT_EQ(engine::OpenPrefStore("", folder.Path())->Describe(), (folder.Path() / engine::kPrefsFileName).string());
  const fs::path other = folder.Path() / "other.db";
  EXPECT_EQ(engine::OpenPrefStore(other.string(), folder.Path())->Describe(), other.string());
  EXPECT_TRUE(fs::exists(other));
}

TEST(PrefStoreFile, UnopenableFileFallsBackToMemoryWithALoggedError) {
  TempFolder folder;
  fs::create_directories(folder.Path() / "is-a-folder");
  testing_support::LogCapture log;
  auto s = engine::OpenPrefStoreFile(folder.Path() / "is-a-folder");
  EXPECT_EQ(s->Describe(), "memory");
  EXPECT_TRUE(log.Contains("PREF: ERROR: cannot open the preference database"));
  EXPECT_TRUE(s->SetInt("still", 1));
  EXPECT_EQ(s->GetInt("still"), 1);
}

TEST(PrefStoreFile, ProcessWideStoreDefaultsToMemoryAndCanBeReplaced) {
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Prefs().SetInt("x", 3);
  EXPECT_EQ(engine::Prefs().GetInt("x"), 3);
  engine::SetPrefs(nullptr);
  EXPECT_EQ(engine::Prefs().Describe(), "memory");
  EXPECT_FALSE(engine::Prefs().HasKey("x"));
  engine::SetPrefs(std::move(previous));
}

// A child process writes in a loop and reports each write after it returned; the parent kills it with
// SIGKILL in the middle and checks that every reported write is in the database.
TEST(PrefStoreCrash, EveryWriteThatReturnedSurvivesSigkill) {
  TempFolder folder;
  const fs::path file = folder.Path() / "prefs.sqlite";
  {
    auto s = engine::OpenPrefStoreFile(file);
    s->SetString("before", "kept");
  }
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    auto s = engine::OpenPrefStoreFile(file);
    for (int i = 0;; ++i) {
      if (!s->SetInt("k" + std::to_string(i), i * 3)) _exit(3);
      if (!s->SetString("t" + std::to_string(i % 50), "v" + std::to_string(i))) _exit(3);
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
    }
  }
  close(fds[1]);
  int last = -1;
  int value = 0;
  while (last < 2000 && read(fds[0], &value, sizeof value) == sizeof value) last = value;
  kill(child, SIGKILL);
  // Acknowledgements already in the pipe belong to writes that returned before the kill.
  while (read(fds[0], &value, sizeof value) == sizeof value) last = value;
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with " << WEXITSTATUS(status);
  ASSERT_GE(last, 2000);

  auto s = engine::OpenPrefStoreFile(file);
  EXPECT_EQ(s->GetString("before"), "kept");
  int missing = 0;
  for (int i = 0; i <= last; ++i) missing += s->GetInt("k" + std::to_string(i), -1) != i * 3;
  EXPECT_EQ(missing, 0) << "of " << last + 1 << " returned writes";
  for (int j = 0; j < 50; ++j) {
    // The newest text under each key is that of the last returned write to it, or a later one in flight.
    const int newest = last - ((last - j) % 50 + 50) % 50;
    if (newest < 0) continue;
    const std::string got = s->GetString("t" + std::to_string(j));
    EXPECT_TRUE(got == "v" + std::to_string(newest) || got == "v" + std::to_string(newest + 50)) << j << ": " << got;
  }
}

struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
};

void Overwrite(const fs::path& file, std::streamoff at, const std::string& bytes) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(at);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string DamageName(const testing::TestParamInfo<Damage>& info) { return info.param.name; }

class PrefStoreDamage : public testing::TestWithParam<Damage> {};

TEST_P(PrefStoreDamage, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  TempFolder folder;
  const fs::path file = folder.Path() / "prefs.sqlite";
  {
    auto s = engine::OpenPrefStoreFile(file);
    for (int i = 0; i < 400; ++i) s->SetString("key" + std::to_string(i), std::string(200, 'x'));
    s->Save();
  }
  fs::remove(folder.Path() / "prefs.sqlite-wal");
  fs::remove(folder.Path() / "prefs.sqlite-shm");
  GetParam().apply(file);

  testing_support::LogCapture log;
  {
    auto s = engine::OpenPrefStoreFile(file);
    EXPECT_EQ(s->Describe(), file.string());
    EXPECT_EQ(log.Count("is damaged"), 1u);
    EXPECT_TRUE(log.Contains("moved it to " + file.string() + ".damaged-"));
    EXPECT_FALSE(s->HasKey("key1"));
    EXPECT_TRUE(s->SetInt("fresh", 1));
  }
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    aside += entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0;
  EXPECT_EQ(aside, 1);

  log.Clear();
  auto again = engine::OpenPrefStoreFile(file);
  EXPECT_EQ(again->GetInt("fresh"), 1);
  EXPECT_FALSE(log.Contains("damaged"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PrefStoreDamage,
    testing::Values(Damage{"NotADatabase",
                           [](const fs::path& f) {
                             std::ofstream(f, std::ios::binary | std::ios::trunc) << std::string(8192, 'G');
                           }},
                    Damage{"HeaderScrambled", [](const fs::path& f) { Overwrite(f, 0, std::string(100, '\x5a')); }},
                    Damage{"PagesScrambled",
                           [](const fs::path& f) {
                             // Keep the header page, wreck the b-tree pages behind it.
                             const auto size = static_cast<std::streamoff>(fs::file_size(f));
                             for (std::streamoff at = 4096; at + 64 < size; at += 1024) Overwrite(f, at, std::string(64, '\xff'));
                           }}),
    DamageName);

// Damage found while the game runs (not at opening): the store starts afresh and the write goes through.
TEST(PrefStoreDamageWhileOpen, DamagedPagesMetByAStatementAreRecovered) {
  TempFolder folder("prefs-test");
  const fs::path file = folder.Path() / "prefs.sqlite";
  auto store = engine::OpenPrefStoreFile(file);
  for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'x'));

  // Another connection changes the database and folds the log into the file, so the store's cached pages
  // are stale and its next statement reads the file itself.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "UPDATE prefs SET value = 'y' WHERE key = 'key1'", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_wal_checkpoint_v2(other, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  const auto size = static_cast<std::streamoff>(fs::file_size(file));
  for (std::streamoff at = 4096; at + 64 < size; at += 1024) Overwrite(file, at, std::string(64, '\xff'));

  testing_support::LogCapture log;
  EXPECT_TRUE(store->SetInt("after", 7));
  EXPECT_EQ(store->GetInt("after", -1), 7);
  EXPECT_TRUE(log.Contains("is damaged"));
  EXPECT_TRUE(log.Contains("started a fresh one"));
  store.reset();
  EXPECT_EQ(engine::OpenPrefStoreFile(file)->GetInt("after", -1), 7);
}

}  // namespace
