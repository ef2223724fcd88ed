#include "engine/prefs/pref_store.h"

#include <fmt/format.h>
#include <errno.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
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

// What lies at the path is not a file (a folder, a fifo, a link to nothing): it is never opened nor made,
// the store stands in memory, and it says, for the player and in the log, that the saved progress cannot be
// read. A fifo opened as a database would hang the start on its first read.
TEST(PrefStoreFile, WhatIsNotAFileAtThePathIsLeftAsItIsAndThePlayerIsToldTheProgressCannotBeRead) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* cause;
  };
  const std::vector<Case> cases = {
      {"folder", [](const fs::path& p) { fs::create_directories(p); }, "a folder is in its place"},
      {"fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"dangling link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone" / "prefs.sqlite", p); },
       "a link to a file that does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder.Path() / "prefs.sqlite";
    c.make(file);
    const auto type = fs::symlink_status(file).type();
    testing_support::LogCapture log;
    auto s = engine::OpenPrefStoreFile(file);
    EXPECT_EQ(s->Describe(), "memory");
    EXPECT_TRUE(s->ProgressUnreadable());
    EXPECT_NE(s->SaveProblem().find(c.cause), std::string::npos) << s->SaveProblem();
    EXPECT_TRUE(log.Contains("PREF: ERROR: the saved progress in " + file.string() + " cannot be read"));
    EXPECT_TRUE(s->SetInt("still", 1));
    EXPECT_EQ(s->GetInt("still"), 1);
    EXPECT_EQ(fs::symlink_status(file).type(), type) << "what was at the path was changed";
    EXPECT_FALSE(fs::exists(folder.Path() / "gone")) << "the link's target was made";
  }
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
      if (!s->SetInt(fmt::format("k{0}", i), i * 3)) _exit(3);
      if (!s->SetString(fmt::format("t{0}", i % 50), fmt::format("v{0}", i))) _exit(3);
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
    EXPECT_TRUE(log.Contains("rows of the damaged preference database"));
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

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A file cut short in the middle of a page still holds most of its rows: they are copied into the fresh
// store, and the moved-aside file is left exactly as it was found.
TEST(PrefStoreSalvage, RowsStillReadableInADamagedFileAreCopiedIntoTheFreshStore) {
  TempFolder folder;
  const fs::path file = folder.Path() / "prefs.sqlite";
  {
    auto s = engine::OpenPrefStoreFile(file);
    for (int i = 0; i < 1000; ++i) s->SetString("key" + std::to_string(1000 + i), std::string(100, 'a' + i % 26));
    s->SetInt("coins", 1234);
    s->SetFloat("volume", 0.25f);
    s->Save();
  }
  fs::remove(folder.Path() / "prefs.sqlite-wal");
  fs::remove(folder.Path() / "prefs.sqlite-shm");
  fs::resize_file(file, fs::file_size(file) * 9 / 10 + 1000);
  const std::string damaged = ReadBytes(file);

  testing_support::LogCapture log;
  auto s = engine::OpenPrefStoreFile(file);
  EXPECT_TRUE(log.Contains("is damaged")) << testing::PrintToString(log.Texts());
  EXPECT_TRUE(log.Contains("the rows on its unreadable pages were lost")) << testing::PrintToString(log.Texts());
  int kept = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::string value = s->GetString("key" + std::to_string(1000 + i));
    if (value.empty()) continue;
    ++kept;
    EXPECT_EQ(value, std::string(100, 'a' + i % 26)) << i;
  }
  EXPECT_GT(kept, 500) << "of 1000 rows";
  EXPECT_LT(kept, 1000);
  EXPECT_TRUE(log.Contains("saved " + std::to_string(kept + s->HasKey("coins") + s->HasKey("volume")) + " rows"))
      << testing::PrintToString(log.Texts());
  if (s->HasKey("coins")) { EXPECT_EQ(s->GetInt("coins"), 1234); }
  if (s->HasKey("volume")) { EXPECT_FLOAT_EQ(s->GetFloat("volume"), 0.25f); }

  fs::path aside;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    if (entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0 &&
        entry.path().extension() != ".sqlite-wal" && entry.path().string().find("-wal") == std::string::npos &&
        entry.path().string().find("-shm") == std::string::npos) {
      aside = entry.path();
    }
  }
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(ReadBytes(aside), damaged) << "the moved-aside file is left as it was";
  EXPECT_FALSE(fs::exists(folder.Path() / "prefs.sqlite.salvage"));
}

// Runs `body` in a child process as a user without root's right to write any file (the tests may run as
// root), and answers the child's exit code; 100 when the child could not drop root.
int AsPlainUser(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return 101;
  if (child == 0) {
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 102;
}

// Another program (a process of its own) that takes the database's write lock with BEGIN EXCLUSIVE when
// told to, and lets it go when told to.
class LockHolder {
 public:
  // Forked before the test opens anything, so the child carries no connection of the parent's.
  explicit LockHolder(const fs::path& file) {
    if (pipe(m_orders) != 0 || pipe(m_answers) != 0) return;
    m_pid = fork();
    if (m_pid != 0) {
      close(m_orders[0]);
      close(m_answers[1]);
      return;
    }
    close(m_orders[1]);
    close(m_answers[0]);
    char order = 0;
    sqlite3* db = nullptr;
    while (read(m_orders[0], &order, 1) == 1) {
      char answer = 'x';
      if (order == 'L' && sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
          sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        answer = 'l';
      } else if (order == 'R' && db && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;
        answer = 'r';
      }
      if (write(m_answers[1], &answer, 1) != 1) break;
    }
    _exit(0);
  }
  ~LockHolder() {
    if (m_pid <= 0) return;
    close(m_orders[1]);
    close(m_answers[0]);
    int status = 0;
    waitpid(m_pid, &status, 0);
  }
  bool Lock() { return Ask('L') == 'l'; }
  bool Release() { return Ask('R') == 'r'; }

 private:
  char Ask(char order) {
    char answer = 0;
    if (m_pid <= 0 || write(m_orders[1], &order, 1) != 1 || read(m_answers[0], &answer, 1) != 1) return 0;
    return answer;
  }
  int m_orders[2] = {-1, -1};
  int m_answers[2] = {-1, -1};
  pid_t m_pid = -1;
};

// Another process holds the write lock for 600 frames of 25 writes each (a batch among them): no write
// waits for it (the store's own count of the time it waited for locks stays at zero, and no frame comes
// near 50 ms, where the old busy wait of 4 ms a write made every frame 100 ms), reads see every write at
// once, and once the lock is gone the next frame commits every one of them.
TEST(PrefStoreLock, WritesUnderAnotherProgramsLockNeverStallTheFrameAndAreAllCommittedLater) {
  TempFolder folder;
  const fs::path file = folder.Path() / "prefs.sqlite";
  LockHolder other(file);
  auto store = engine::OpenPrefStoreFile(file);
  ASSERT_TRUE(store->SetString("gone", "soon"));
  ASSERT_TRUE(store->SetInt("k0", -1));
  ASSERT_TRUE(other.Lock());

  testing_support::LogCapture log;
  using Clock = std::chrono::steady_clock;
  constexpr int kFrames = 600;
  constexpr int kKeys = 20;
  int slowFrames = 0;
  Clock::duration longest{};
  const double waitedBefore = store->LockWaitMilliseconds();
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto start = Clock::now();
    for (int k = 0; k < kKeys; ++k) EXPECT_TRUE(store->SetInt(fmt::format("k{0}", k), frame * kKeys + k));
    EXPECT_TRUE(store->SetString("last", fmt::format("v{0}", frame)));
    {
      engine::PrefBatch together(*store);
      EXPECT_TRUE(store->SetInt("P", frame));
      EXPECT_TRUE(store->SetString("SPK", fmt::format("c{0}", frame)));
    }
    if (frame == 2) {
      EXPECT_TRUE(store->DeleteKey("gone"));
    }
    EXPECT_TRUE(store->SetFloat("f", static_cast<float>(frame)));
    EXPECT_EQ(store->GetInt("k3", -7), frame * kKeys + 3);
    store->Update();
    const auto took = Clock::now() - start;
    longest = std::max(longest, took);
    slowFrames += took > std::chrono::milliseconds(50);
  }
  EXPECT_EQ(store->LockWaitMilliseconds(), waitedBefore) << "a frame waited for the lock";
  EXPECT_EQ(slowFrames, 0) << "longest frame "
                           << std::chrono::duration<double, std::milli>(longest).count() << " ms";
  EXPECT_EQ(store->GetString("last"), fmt::format("v{0}", kFrames - 1));
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(log.Count("saves are waiting"), 1u) << testing::PrintToString(log.Texts());

  ASSERT_TRUE(other.Release());
  store->Update();
  EXPECT_TRUE(log.Contains("the waiting saves are committed"));

  // What another connection reads is what the game wrote, in order, the last value of each key winning.
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
  const auto read = [reader](const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(reader, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      out = text ? text : "";
    }
    sqlite3_finalize(stmt);
    return out;
  };
  for (int k = 0; k < kKeys; ++k) {
    EXPECT_EQ(read(fmt::format("SELECT value FROM prefs WHERE key = 'k{0}'", k)),
              std::to_string((kFrames - 1) * kKeys + k));
  }
  EXPECT_EQ(read("SELECT value FROM prefs WHERE key = 'last'"), fmt::format("v{0}", kFrames - 1));
  EXPECT_EQ(read("SELECT value FROM prefs WHERE key = 'P'"), std::to_string(kFrames - 1));
  EXPECT_EQ(read("SELECT value FROM prefs WHERE key = 'SPK'"), fmt::format("c{0}", kFrames - 1));
  EXPECT_EQ(read("SELECT value FROM prefs WHERE key = 'f'"), std::to_string(kFrames - 1) + ".0");
  EXPECT_EQ(read("SELECT count(*) FROM prefs WHERE key = 'gone'"), "0");
  sqlite3_close(reader);
}

// The writes of a batch reach the file together when it ends; a process killed inside it (by the store's
// own crash-test setting, at the batch's third write) keeps none of them, and keeps what came before.
TEST(PrefStoreBatch, WritesOfABatchAreCommittedTogetherOrNotAtAll) {
  TempFolder folder;
  const fs::path file = folder.Path() / "prefs.sqlite";
  {
    auto s = engine::OpenPrefStoreFile(file);
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    const auto rowsOnDisk = [reader] {
      sqlite3_stmt* stmt = nullptr;
      int n = -1;
      if (sqlite3_prepare_v2(reader, "SELECT count(*) FROM prefs", -1, &stmt, nullptr) == SQLITE_OK &&
          sqlite3_step(stmt) == SQLITE_ROW) {
        n = sqlite3_column_int(stmt, 0);
      }
      sqlite3_finalize(stmt);
      return n;
    };
    {
      engine::PrefBatch outer(*s);
      s->SetInt("a", 1);
      {
        engine::PrefBatch inner(*s);
        s->SetString("b", "x");
      }
      EXPECT_EQ(s->GetString("b"), "x") << "reads see a batch's writes at once";
      EXPECT_EQ(rowsOnDisk(), 0) << "an inner batch's end commits nothing";
    }
    EXPECT_EQ(rowsOnDisk(), 2);
    sqlite3_close(reader);
  }

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("TILERUNNER_PREFS_KILL_AT_WRITE", "4", 1);
    auto s = engine::OpenPrefStoreFile(file);
    s->SetInt("before", 7);  // write 1
    {
      engine::PrefBatch together(*s);
      s->SetInt("P0", 100);         // write 2
      s->SetString("S0PK", "check");  // write 3
      s->SetInt("G0", 22);          // write 4: the kill
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the store did not kill itself";

  auto s = engine::OpenPrefStoreFile(file);
  EXPECT_EQ(s->GetInt("before"), 7);
  EXPECT_FALSE(s->HasKey("P0"));
  EXPECT_FALSE(s->HasKey("S0PK"));
  EXPECT_FALSE(s->HasKey("G0"));
  EXPECT_EQ(s->GetString("b"), "x");
}

// A database file the game may not write, in a folder it may or may not write: it opens read-only, its saved
// values read back, the values written this session read back over them, the failure is said once, and
// nothing is made beside the file, so that once the file is writable again the next start saves as before.
TEST(PrefStoreReadOnly, AReadOnlyFileShowsItsValuesKeepsThisSessionsWritesInMemoryAndLeavesNothingBeside) {
  for (const bool folderReadOnly : {true, false}) {
    SCOPED_TRACE(folderReadOnly ? "read-only folder" : "writable folder");
    TempFolder folder;
    const fs::path file = folder.Path() / "prefs.sqlite";
    {
      auto s = engine::OpenPrefStoreFile(file);
      s->SetInt("level", 3);
      s->SetString("name", "before");
      s->SetInt("untouched", 9);
      s->SetFloat("speed", 1.5f);
    }
    const auto listing = [&] {
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
      std::sort(names.begin(), names.end());
      return names;
    };
    const std::vector<std::string> before = listing();
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder.Path(), folderReadOnly ? fs::perms::owner_read | fs::perms::owner_exec |
                                                        fs::perms::group_read | fs::perms::group_exec |
                                                        fs::perms::others_read | fs::perms::others_exec
                                                  : fs::perms::all);

    // Bits: 0 the file store was not used, 1-3 a saved value was not shown, 4-7 a write did not read back,
    // 8 the store did not say it refuses saves, 9 the failure was not said exactly once.
    const int failed = AsPlainUser([&] {
      int bits = 0;
      testing_support::LogCapture log;
      auto s = engine::OpenPrefStoreFile(file);
      bits |= (s->Describe() != file.string()) << 0;
      bits |= (s->GetInt("level") != 3) << 1;
      bits |= (s->GetString("name") != "before") << 2;
      bits |= (s->GetFloat("speed") != 1.5f) << 3;
      s->SetInt("level", 4);
      s->SetString("name", "after");
      s->SetFloat("new", 2.5f);
      s->DeleteKey("untouched");
      s->Update();
      s->Save();
      bits |= (s->GetInt("level") != 4) << 4;
      bits |= (s->GetString("name") != "after") << 5;
      bits |= (s->GetFloat("new") != 2.5f) << 6;
      bits |= s->HasKey("untouched") << 7;
      bits |= !s->SavesRefused() << 8;
      bits |= (log.Count("will not be saved") != 1) << 9;
      return bits;
    });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(listing(), before) << "files were made beside the read-only file";

    // Writable again: the file kept its values and the next start saves.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    EXPECT_EQ(AsPlainUser([&] {
                auto s = engine::OpenPrefStoreFile(file);
                const int bits = (s->GetInt("level") != 3) | (s->GetString("name") != "before") << 1 |
                                 !s->HasKey("untouched") << 2 | s->SavesRefused() << 3;
                s->SetInt("level", 5);
                return bits;
              }),
              0);
    EXPECT_EQ(engine::OpenPrefStoreFile(file)->GetInt("level"), 5);
  }
}

// An earlier start on the read-only file (by an older build, or another program) left a read-only log and
// index beside it; once the file is writable again, the store makes them writable again and saves.
TEST(PrefStoreReadOnly, ReadOnlyLogFilesLeftBesideAWritableFileAreRecovered) {
  TempFolder folder;
  const fs::path file = folder.Path() / "prefs.sqlite";
  {
    auto s = engine::OpenPrefStoreFile(file);
    s->SetInt("level", 3);
  }
  fs::permissions(folder.Path(), fs::perms::all);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // SQLite opened in place on a read-only file makes the log files with the file's read-only permissions.
  ASSERT_EQ(AsPlainUser([&] {
              sqlite3* db = nullptr;
              int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
              if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr);
              sqlite3_close(db);
              return rc;
            }),
            SQLITE_OK);
  fs::path shm = file;
  shm += "-shm";
  ASSERT_TRUE(fs::exists(shm));
  fs::permissions(file, fs::perms::all);

  EXPECT_EQ(AsPlainUser([&] {
              testing_support::LogCapture log;
              auto s = engine::OpenPrefStoreFile(file);
              int bits = (s->GetInt("level") != 3) | s->SavesRefused() << 1;
              bits |= !s->SetInt("level", 4) << 2;
              bits |= s->SavesRefused() << 3;
              bits |= log.Contains("cannot be written") << 4;
              return bits;
            }),
            0);
  EXPECT_EQ(engine::OpenPrefStoreFile(file)->GetInt("level"), 4);
}

// Another program holds the file in its exclusive locking mode, so it cannot be opened for writing: the saved
// values are still shown (read from a private copy), the store says why this session is not saved, and the
// file is left as the other program has it.
TEST(PrefStoreOpening, AFileLockedByAnotherProgramStillShowsItsSavedProgressReadOnly) {
  TempFolder folder;
  const fs::path file = folder.Path() / "prefs.sqlite";
  {
    auto s = engine::OpenPrefStoreFile(file);
    s->SetInt("level", 36);
    s->SetString("UserConsent", "1");
  }
  int orders[2], answers[2];
  ASSERT_EQ(pipe(orders), 0);
  ASSERT_EQ(pipe(answers), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    sqlite3* db = nullptr;
    char answer = 'x';
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value;", nullptr,
                     nullptr, nullptr) == SQLITE_OK) {
      answer = 'l';
    }
    char order = 0;
    if (write(answers[1], &answer, 1) == 1 && read(orders[0], &order, 1) == 1) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    _exit(0);
  }
  char answer = 0;
  ASSERT_EQ(read(answers[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'l');
  {
    testing_support::LogCapture log;
    auto s = engine::OpenPrefStoreFile(file);
    EXPECT_EQ(s->Describe(), file.string());
    EXPECT_EQ(s->GetInt("level"), 36);
    EXPECT_EQ(s->GetString("UserConsent"), "1");
    EXPECT_TRUE(s->SavesRefused());
    EXPECT_FALSE(s->ProgressUnreadable());
    EXPECT_EQ(s->SaveProblem(), "another program holds the save file locked");
    EXPECT_EQ(log.Count("will not be saved"), 1u);
    s->SetInt("level", 37);
    EXPECT_EQ(s->GetInt("level"), 37);
    EXPECT_EQ(s->Finish(), 0) << "the player was told at the start; nothing is counted as lost";
  }
  const char order = 'c';
  ASSERT_EQ(write(orders[1], &order, 1), 1);
  int status = 0;
  waitpid(holder, &status, 0);
  for (int fd : {orders[0], orders[1], answers[0], answers[1]}) close(fd);
  EXPECT_EQ(engine::OpenPrefStoreFile(file)->GetInt("level"), 36);
}

// A valid SQLite file of another program is never changed: no table added, no switch to WAL, nothing made
// beside it. Named by the player it is refused with the reason; at the default place it is moved aside as it
// was and a fresh database started. What the game made itself, or an empty database, is its own.
struct Content {
  const char* name;
  const char* sql;  // run on a fresh file in rollback-journal mode
  bool foreign;
};

class PrefStoreForeignFile : public testing::TestWithParam<Content> {};

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_P(PrefStoreForeignFile, OnlyTheGamesOwnDatabaseIsOpened) {
  const Content& c = GetParam();
  for (const engine::ForeignFile policy : {engine::ForeignFile::Refuse, engine::ForeignFile::MoveAside}) {
    SCOPED_TRACE(policy == engine::ForeignFile::Refuse ? "named" : "at the default place");
    TempFolder folder;
    const fs::path file = folder.Path() / "prefs.sqlite";
    {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
      sqlite3_close(db);
    }
    const std::string before = Bytes(file);
    testing_support::LogCapture log;
    auto s = engine::OpenPrefStoreFile(file, policy);
    if (!c.foreign) {
      EXPECT_EQ(s->Describe(), file.string());
      EXPECT_TRUE(s->SetInt("level", 2));
      EXPECT_FALSE(log.Contains("not this game's progress file"));
      continue;
    }
    std::vector<fs::path> beside;
    for (const auto& entry : fs::directory_iterator(folder.Path())) beside.push_back(entry.path());
    if (policy == engine::ForeignFile::Refuse) {
      EXPECT_EQ(s->Describe(), "memory");
      EXPECT_NE(s->SaveProblem().find("not this game's progress file"), std::string::npos) << s->SaveProblem();
      EXPECT_TRUE(log.Contains(file.string() + ": it is not this game's progress file"));
      EXPECT_EQ(Bytes(file), before) << "the other program's file was changed";
      EXPECT_EQ(beside, std::vector<fs::path>{file}) << "files were made beside it";
    } else {
      EXPECT_EQ(s->Describe(), file.string());
      EXPECT_TRUE(s->SetInt("level", 2));
      const auto aside = std::find_if(beside.begin(), beside.end(), [](const fs::path& p) {
        return p.filename().string().rfind("prefs.sqlite.foreign-", 0) == 0;
      });
      ASSERT_NE(aside, beside.end()) << "the other program's file was not moved aside";
      EXPECT_EQ(Bytes(*aside), before) << "the other program's file was changed";
      EXPECT_TRUE(log.Contains("moved it to " + aside->string()));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Contents, PrefStoreForeignFile,
    testing::Values(
        Content{"AnotherProgramsTables", "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES(1, 'x');", true},
        Content{"ThePrefsTableBesideOthers",
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
                "CREATE TABLE accounts(name TEXT);",
                true},
        Content{"APrefsTableOfAnotherShape", "CREATE TABLE prefs(name TEXT, colour TEXT);", true},
        Content{"AnEmptyFile", "", false},
        Content{"AnEmptyDatabase", "PRAGMA user_version = 0; VACUUM;", false},
        Content{"TheGamesOwnTable",
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
                "INSERT INTO prefs VALUES('P0', 0, 100);",
                false},
        Content{"TheGamesTableWithRowids",
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);", false}),
    [](const testing::TestParamInfo<Content>& param) { return std::string(param.param.name); });

// A full disk (the store's own switch makes commits from the 3rd write fail as SQLite does on a full disk):
// the store says the disk is full, never that the file is locked; the changes are kept, and committed with
// the next write once there is room again, which is said once. Changes still waiting at the end are counted
// as lost, with the cause.
TEST(PrefStoreFullDisk, TheCauseIsNamedSavingResumesOnceThereIsRoomAndWhatIsLeftIsCountedLost) {
  struct Case {
    const char* name;
    const char* full;  // the switch's writes
    long long lost;
  };
  for (const Case& c : {Case{"room again at the 6th write", "3-6", 0}, Case{"full to the end", "3", 3}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder.Path() / "prefs.sqlite";
    ASSERT_EQ(setenv("TILERUNNER_PREFS_DISK_FULL_AT_WRITE", c.full, 1), 0);
    testing_support::LogCapture log;
    {
      auto s = engine::OpenPrefStoreFile(file);
      unsetenv("TILERUNNER_PREFS_DISK_FULL_AT_WRITE");
      EXPECT_TRUE(s->SetInt("a", 1));
      EXPECT_TRUE(s->SetInt("b", 2));
      EXPECT_EQ(s->SaveProblem(), "");
      s->SetInt("c", 3);
      s->SetInt("d", 4);
      s->Update();
      s->SetInt("e", 5);
      EXPECT_EQ(s->SaveProblem(), "the disk is full");
      EXPECT_EQ(s->GetInt("d"), 4) << "a change that could not be saved still reads back";
      EXPECT_EQ(log.Count("write failed on " + file.string() + ": database or disk is full"), 1u);
      if (c.lost == 0) {
        EXPECT_TRUE(s->SetInt("f", 6));
        EXPECT_EQ(s->SaveProblem(), "");
        s->SetInt("g", 7);
      }
      EXPECT_EQ(s->Finish(), c.lost);
    }
    EXPECT_EQ(log.Count("works again"), c.lost ? 0u : 1u);
    EXPECT_EQ(log.Count("were lost"), c.lost ? 1u : 0u);
    if (c.lost) {
      EXPECT_TRUE(log.Contains("3 unsaved changes to " + file.string() + " were lost: the disk is full"));
    }
    EXPECT_FALSE(log.Contains("locked"));
    auto again = engine::OpenPrefStoreFile(file);
    EXPECT_EQ(again->GetInt("b"), 2);
    EXPECT_EQ(again->GetInt("e", -1), c.lost ? -1 : 5);
    EXPECT_EQ(again->GetInt("g", -1), c.lost ? -1 : 7);
  }
}

// Save folds the log back into the file and cuts it to nothing, so that a long session's log never grows.
TEST(PrefStoreFile, SaveCutsTheWriteAheadLogToNothing) {
  TempFolder folder;
  const fs::path file = folder.Path() / "prefs.sqlite";
  fs::path wal = file;
  wal += "-wal";
  auto s = engine::OpenPrefStoreFile(file);
  for (int i = 0; i < 200; ++i) s->SetInt(fmt::format("key{0}", i), i);
  ASSERT_GT(fs::file_size(wal), 100000u);
  s->Save();
  EXPECT_EQ(fs::file_size(wal), 0u);
  EXPECT_EQ(s->GetInt("key199"), 199);
  s.reset();
  EXPECT_EQ(engine::OpenPrefStoreFile(file)->GetInt("key150"), 150);
}

// The bytes of a live store's file and log read in memory hold what the store holds, each commit whole: a log
// cut inside its last commit gives the values before that commit; bytes that are no database are refused.
TEST(PrefStoreImage, AFilesAndLogsBytesReadInMemoryHoldEveryWholeCommit) {
  TempFolder folder;
  const fs::path file = folder.Path() / "prefs.sqlite";
  const auto bytes = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  auto s = engine::OpenPrefStoreFile(file);
  s->SetInt("level", 12);
  s->SetString("lang", "English");
  const std::string logBeforeLast = bytes(file.string() + "-wal");
  s->SetInt("level", 13);
  const std::string db = bytes(file), log = bytes(file.string() + "-wal");
  ASSERT_GT(log.size(), logBeforeLast.size());

  struct Case {
    const char* what;
    std::string log;
    int level;
  };
  const Case cases[] = {
      {"the whole log", log, 13},
      {"the last commit cut short", log.substr(0, log.size() - 10), 12},
      {"the log before the last commit", logBeforeLast, 12},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto read = engine::ReadPrefStoreImage(db, c.log, why);
    ASSERT_TRUE(read) << c.what << ": " << why;
    EXPECT_EQ(read->GetInt("level"), c.level) << c.what;
    EXPECT_EQ(read->GetString("lang"), "English") << c.what;
  }
  std::string why;
  EXPECT_FALSE(engine::ReadPrefStoreImage(std::string(200, 'x'), log, why));
  EXPECT_EQ(why, "it is not a database");
  EXPECT_TRUE(engine::ReadPrefStoreImage({}, {}, why)) << "an empty file is an empty database";
}

// A real full disk: a small file system of its own (a tmpfs mounted in a private mount namespace, so only a
// process with root's rights runs it), nearly filled by another file. Saves fail with the disk named as the
// cause; once the other file is removed, the next save commits everything kept, which is said once; and what
// is still waiting at the end of a session on a full disk is counted lost with its cause, never as a lock.
TEST(PrefStoreFullDisk, OnARealFullDiskTheCauseIsTheDiskAndSavingResumesWhenThereIsRoom) {
  TempFolder folder;
  const fs::path disk = folder.Path() / "disk";
  fs::create_directories(disk);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0) {
      _exit(77);
    }
    int bits = 0;
    const fs::path file = disk / "prefs.sqlite";
    const std::string page(6000, 'x');
    for (const bool room : {true, false}) {
      testing_support::LogCapture log;
      auto s = engine::OpenPrefStoreFile(file);
      s->SetInt("before", 1);
      // The rest of the disk but a few kilobytes goes to another file.
      {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 1024 && filler.write(block.data(), block.size()); ++i) {
        }
      }
      int n = 0;
      while (n < 200 && s->SaveProblem().empty()) s->SetString(fmt::format("big{0}", n++), page);
      bits |= (s->SaveProblem() != "the disk is full") << 0;
      bits |= (log.Count("disk is full; the changes are kept and tried again") != 1) << 1;
      bits |= (s->GetString(fmt::format("big{0}", n - 1)) != page) << 2;
      if (room) {
        fs::remove(disk / "filler");
        s->SetInt("after", 2);
        bits |= !s->SaveProblem().empty() << 3;
        bits |= (log.Count("works again") != 1) << 4;
        bits |= (s->Finish() != 0) << 5;
      } else {
        bits |= (s->Finish() <= 0) << 6;
        bits |= !log.Contains("were lost: the disk is full") << 7;
      }
      bits |= log.Contains("locked") << 8;
      s.reset();
      fs::remove(disk / "filler");
      auto again = engine::OpenPrefStoreFile(file);
      bits |= (again->GetInt("before") != 1) << 9;
      if (room) bits |= (again->GetString(fmt::format("big{0}", n - 1)) != page || again->GetInt("after") != 2) << 10;
      again.reset();
      for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) fs::remove(disk / name);
    }
    _exit(bits);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private tmpfs can be mounted here (needs root's rights)";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks, as bits";
}

}  // namespace

namespace {

// A progress file whose saves reach two places: "kept" is folded into the file itself, "inLog" and "last" are
// two later commits a killed game left in its write-ahead log. `damageLastCommit` spoils a byte of the last
// commit's page, as a write cut by a power loss would, so that only what came before it is the progress.
void MakeProgressWithALog(const fs::path& file, bool damageLastCommit) {
  engine::OpenPrefStoreFile(file)->SetInt("kept", 1);
  const pid_t child = fork();
  if (child == 0) {
    auto s = engine::OpenPrefStoreFile(file);
    s->SetInt("inLog", 2);
    s->SetInt("last", 3);
    _exit(0);  // killed: the log is never folded back into the file
  }
  int status = 0;
  waitpid(child, &status, 0);
  fs::path log = file;
  log += "-wal";
  ASSERT_GT(fs::file_size(log), 2u * 4096u) << "the two commits are in the log";
  if (damageLastCommit) {
    std::fstream bytes(log, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekg(-100, std::ios::end);
    const char c = static_cast<char>(bytes.get() ^ 0x5a);
    bytes.seekp(-100, std::ios::end);
    bytes.put(c);
  }
}

// Sets an environment variable for as long as it lives.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (m_old) {
      setenv(m_name, m_old->c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

// A disk that is full for the files below one folder, as SQLite meets a full disk at opening: the log's
// index is made but cannot be given its room, and the system says there is no space. It is SQLite's default
// file system while it lives; files elsewhere are served as usual.
class FullDiskBelow {
 public:
  explicit FullDiskBelow(const fs::path& folder) {
    s_folder = folder.string() + "/";
    s_real = sqlite3_vfs_find(nullptr);
    m_vfs = *s_real;
    m_vfs.zName = "full-disk-below";
    m_vfs.xOpen = &Open;
    sqlite3_vfs_register(&m_vfs, 1);
  }
  ~FullDiskBelow() {
    sqlite3_vfs_unregister(&m_vfs);
    sqlite3_vfs_register(s_real, 1);
  }
  FullDiskBelow(const FullDiskBelow&) = delete;
  FullDiskBelow& operator=(const FullDiskBelow&) = delete;

 private:
  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int rc = s_real->xOpen(s_real, name, file, flags, outFlags);
    // The index belongs to the database file (the log and journals have methods of their own).
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && name && file->pMethods &&
        std::string_view(name).starts_with(s_folder)) {
      s_realMethods = file->pMethods;
      s_methods = *file->pMethods;
      s_methods.xShmMap = &ShmMap;
      file->pMethods = &s_methods;
    }
    return rc;
  }
  static int ShmMap(sqlite3_file* file, int region, int size, int, void volatile** mapped) {
    s_realMethods->xShmMap(file, region, size, 0, mapped);  // made, never grown
    *mapped = nullptr;
    errno = ENOSPC;
    return SQLITE_IOERR_SHMSIZE;
  }

  sqlite3_vfs m_vfs{};
  static inline std::string s_folder;
  static inline sqlite3_vfs* s_real = nullptr;
  static inline const sqlite3_io_methods* s_realMethods = nullptr;
  static inline sqlite3_io_methods s_methods{};
};

}  // namespace

// The progress file cannot be written (a full disk at the start, a read-only file), and a private copy of it
// may not be possible either (the temporary folder on the same full disk, or unusable): the saved progress is
// still shown, with what the log had committed and without a commit that was cut, the player is told only
// why this session is not saved, and the file and its log are left exactly as they were.
TEST(PrefStoreOpening, ProgressThatCannotBeWrittenIsShownWhereverItsCopyCanBeRead) {
  enum class Why { FullDisk, ReadOnly };
  enum class Copy { InTheTemporaryFolder, NoTemporaryFolder, OnTheSameFullDisk };
  struct Case {
    const char* name;
    Why why;
    Copy copy;
    bool damageLastCommit;
  };
  for (const Case& c : {Case{"full disk, copy in the temporary folder", Why::FullDisk, Copy::InTheTemporaryFolder, false},
                        Case{"full disk, no temporary folder", Why::FullDisk, Copy::NoTemporaryFolder, false},
                        Case{"full disk, temporary folder on it", Why::FullDisk, Copy::OnTheSameFullDisk, false},
                        Case{"full disk, copy, a commit cut", Why::FullDisk, Copy::InTheTemporaryFolder, true},
                        Case{"full disk, temporary folder on it, a commit cut", Why::FullDisk, Copy::OnTheSameFullDisk,
                             true},
                        Case{"read-only file, no temporary folder", Why::ReadOnly, Copy::NoTemporaryFolder, false},
                        Case{"read-only file, no temporary folder, a commit cut", Why::ReadOnly,
                             Copy::NoTemporaryFolder, true}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    const fs::path file = data / "prefs.sqlite";
    MakeProgressWithALog(file, c.damageLastCommit);
    fs::path log = file;
    log += "-wal";
    const std::string fileBefore = Bytes(file), logBefore = Bytes(log);
    // Where the copy would go: the temporary folder, a plain file in its place, or a folder on the full disk.
    std::string temporary = folder.Path() / "tmp";
    if (c.copy == Copy::NoTemporaryFolder) temporary = folder.Write("not-a-folder", "x");
    if (c.copy == Copy::OnTheSameFullDisk) temporary = data / "tmp";
    if (c.copy != Copy::NoTemporaryFolder) fs::create_directories(temporary);
    if (c.why == Why::ReadOnly) {
      for (const fs::path& f : {file, log}) fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      fs::permissions(folder.Path(), fs::perms::all);
      fs::permissions(temporary, fs::perms::all);
    }
    const ScopedEnvironment tmpdir("TMPDIR", temporary);
    const auto check = [&] {
      // Bits: 0-2 a saved value shown wrong, 3 saves not refused, 4 the progress called unreadable, 5 the
      // cause not the real one, 6 a write does not read back, 7 "cannot be read" in the log, 8 not read from the
      // private copy where one can be made, or from memory where none can.
      testing_support::LogCapture lines;
      auto s = engine::OpenPrefStoreFile(file);
      int bits = (s->GetInt("kept") != 1) | (s->GetInt("inLog") != 2) << 1;
      bits |= (s->GetInt("last", -1) != (c.damageLastCommit ? -1 : 3)) << 2;
      bits |= !s->SavesRefused() << 3;
      bits |= s->ProgressUnreadable() << 4;
      bits |= (s->SaveProblem() != (c.why == Why::FullDisk ? "the disk is full" : "the save file is read-only")) << 5;
      s->SetInt("kept", 9);
      bits |= (s->GetInt("kept") != 9) << 6;
      bits |= lines.Contains("cannot be read") << 7;
      bits |= (lines.Contains("read in memory") != (c.copy != Copy::InTheTemporaryFolder)) << 8;
      return bits;
    };
    if (c.why == Why::FullDisk) {
      const FullDiskBelow full(data);
      EXPECT_EQ(check(), 0) << "failed checks, as bits";
    } else {
      EXPECT_EQ(AsPlainUser(check), 0) << "failed checks, as bits";
    }
    EXPECT_EQ(Bytes(file), fileBefore);
    EXPECT_EQ(Bytes(log), logBefore);
    if (c.copy != Copy::NoTemporaryFolder) {
      EXPECT_TRUE(fs::is_empty(temporary)) << "the private copy is removed";
    }
  }
}

// A real disk full at the start (a tmpfs of its own in a private mount namespace, so only with root's rights),
// with the temporary folder on it too: the progress is shown and the cause is the full disk, not an
// input-output error.
TEST(PrefStoreFullDisk, ADiskFullAtTheStartShowsTheProgressAndNamesTheDisk) {
  TempFolder folder;
  const fs::path disk = folder.Path() / "disk";
  fs::create_directories(disk);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0) {
      _exit(77);
    }
    int bits = 0;
    const fs::path file = disk / "prefs.sqlite";
    {
      auto s = engine::OpenPrefStoreFile(file);
      s->SetInt("level", 36);
      s->SetString("UserConsent", "1");
    }
    fs::create_directories(disk / "tmp");
    {
      std::ofstream filler(disk / "filler", std::ios::binary);
      const std::string block(4096, 'f');
      for (int i = 0; i < 1024 && filler.write(block.data(), block.size()); ++i) {
      }
    }
    for (const bool tmpOnTheDisk : {false, true}) {
      const std::optional<ScopedEnvironment> tmpdir =
          tmpOnTheDisk ? std::make_optional<ScopedEnvironment>("TMPDIR", (disk / "tmp").string()) : std::nullopt;
      testing_support::LogCapture log;
      auto s = engine::OpenPrefStoreFile(file);
      bits |= (s->GetInt("level") != 36 || s->GetString("UserConsent") != "1") << (0 + 4 * tmpOnTheDisk);
      bits |= (s->SaveProblem() != "the disk is full") << (1 + 4 * tmpOnTheDisk);
      bits |= (s->ProgressUnreadable() || log.Contains("cannot be read")) << (2 + 4 * tmpOnTheDisk);
      bits |= log.Contains("input-output") << (3 + 4 * tmpOnTheDisk);
    }
    _exit(bits);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private tmpfs can be mounted here (needs root's rights)";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks, as bits";
}
