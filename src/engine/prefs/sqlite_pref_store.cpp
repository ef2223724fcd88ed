// The SQLite store: one table of (key, kind, value) rows in WAL mode with synchronous=NORMAL. Each write is
// its own transaction, committed to the write-ahead log before the call returns, so a killed process keeps
// every write that returned. Keys and values only ever reach SQLite as bound parameters.
//
// A write never stalls the frame. It goes into a pending view at once, which reads see first, and is
// committed with a short busy time-out; when another process holds the write lock, the pending changes are
// committed together on a later frame (Update), in order, the last value of a key winning. A file the
// store may not write (a read-only database) keeps this session's changes in the pending view for good.
#include <sqlite3.h>

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "engine/log.h"
#include "engine/prefs/pref_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSalvageForward = "SELECT key, kind, value FROM prefs ORDER BY key";
constexpr const char* kSalvageBackward = "SELECT key, kind, value FROM prefs ORDER BY key DESC";
constexpr const char* kSalvageInsert = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";

// Opening waits for a busy database as long as a player would wait for the game to start.
constexpr int kOpenBusyMilliseconds = 2000;
// A commit during play gives up this soon and is tried again next frame.
constexpr int kCommitBusyMilliseconds = 4;

bool IsBusy(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsReadOnly(int code) { return (code & 0xff) == SQLITE_READONLY; }

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
  return buffer;
}

// Outcome of opening a database file.
enum class OpenResult { Ok, Damaged, Failed };

class SqlitePrefStore final : public PrefStore {
 public:
  explicit SqlitePrefStore(fs::path file) : m_file(std::move(file)) {}
  ~SqlitePrefStore() override {
    // The last chance for changes still waiting: wait as long as at opening.
    if (HasPending() && m_db && !m_readOnly) {
      sqlite3_busy_timeout(m_db, kOpenBusyMilliseconds);
      Commit();
      if (HasPending()) LogError(fmt::format("PREF: ERROR: {0} unsaved changes were lost: {1} stayed locked",
                                             m_pending.size() + (m_pendingDeleteAll ? 1 : 0), m_file.string()));
    }
    Close();
  }
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  // Opens the database, moving a damaged one aside once. False when no usable database could be opened.
  bool Open() {
    std::string why;
    OpenResult result = TryOpen(why);
    if (result == OpenResult::Damaged) {
      if (!MoveAside(why)) return false;
      result = TryOpen(why);
      if (result == OpenResult::Ok) Salvage();
    }
    if (result != OpenResult::Ok) {
      LogError(fmt::format("PREF: ERROR: cannot open the preference database {0}: {1}", m_file.string(), why));
      Close();
      return false;
    }
    if (sqlite3_db_readonly(m_db, "main") == 1) BecomeReadOnly("the file is read-only");
    return true;
  }

  bool HasKey(std::string_view key) override {
    if (const Pending* p = FindPending(key)) return p->has_value();
    if (m_pendingDeleteAll) return false;
    bool found = false;
    Read(key, [&](sqlite3_stmt*) { found = true; });
    return found;
  }

  int GetInt(std::string_view key, int defaultValue) override {
    if (auto pending = PendingValue<int>(key)) return pending->value_or(defaultValue);
    int result = defaultValue;
    Read(key, [&](sqlite3_stmt* s) {
      if (sqlite3_column_int(s, 0) == static_cast<int>(Kind::Int)) result = sqlite3_column_int(s, 1);
    });
    return result;
  }

  float GetFloat(std::string_view key, float defaultValue) override {
    if (auto pending = PendingValue<float>(key)) return pending->value_or(defaultValue);
    float result = defaultValue;
    Read(key, [&](sqlite3_stmt* s) {
      if (sqlite3_column_int(s, 0) != static_cast<int>(Kind::Float)) return;
      // SQLite keeps a NaN as NULL; it is read back as the NaN it was.
      result = sqlite3_column_type(s, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                        : static_cast<float>(sqlite3_column_double(s, 1));
    });
    return result;
  }

  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    if (auto pending = PendingValue<std::string>(key)) return pending->value_or(std::string(defaultValue));
    std::string result(defaultValue);
    Read(key, [&](sqlite3_stmt* s) {
      if (sqlite3_column_int(s, 0) != static_cast<int>(Kind::Text)) return;
      const auto* text = static_cast<const char*>(sqlite3_column_blob(s, 1));
      result.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
    });
    return result;
  }

  // The pending change is built in place: moving a number-holding variant into it makes GCC 12 report the
  // variant's string alternative as read uninitialised.
  bool SetInt(std::string_view key, int value) override {
    return Keep(key, Pending(std::in_place, std::in_place_type<int>, value));
  }
  bool SetFloat(std::string_view key, float value) override {
    return Keep(key, Pending(std::in_place, std::in_place_type<float>, value));
  }
  bool SetString(std::string_view key, std::string_view value) override {
    return Keep(key, Value(std::string(value)));
  }
  bool DeleteKey(std::string_view key) override { return Keep(key, std::nullopt); }

  bool DeleteAll() override {
    m_pending.clear();
    m_pendingDeleteAll = true;
    return Commit();
  }

  void Update() override {
    if (HasPending()) Commit();
  }

  void Save() override {
    if (HasPending()) Commit();
    if (m_db && !m_readOnly) sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }

  std::string Describe() const override { return m_file.string(); }

 private:
  OpenResult TryOpen(std::string& why) {
    Close();
    std::error_code ec;
    if (m_file.has_parent_path()) fs::create_directories(m_file.parent_path(), ec);
    int rc = sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return Fail(rc, why);
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kOpenBusyMilliseconds);

    std::string mode;
    rc = Query("PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return Fail(rc, why);
    if (mode != "wal") {
      why = "the database refused WAL mode (" + mode + ")";
      return OpenResult::Failed;
    }
    if ((rc = Query("PRAGMA synchronous=NORMAL", nullptr)) != SQLITE_OK) return Fail(rc, why);

    std::string check;
    rc = Query("PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return Fail(rc, why);
    if (check != "ok") {
      why = "integrity check: " + check;
      return OpenResult::Damaged;
    }
    if ((rc = Query(kSchema, nullptr)) != SQLITE_OK) return Fail(rc, why);

    for (auto [sql, stmt] : {std::pair{kSelect, &m_select}, std::pair{kUpsert, &m_upsert},
                             std::pair{kDelete, &m_delete}, std::pair{kDeleteAll, &m_deleteAll}}) {
      rc = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
      if (rc != SQLITE_OK) {
        // A table of another shape under our name: the file is not a preference database we can use.
        why = std::string("unexpected table layout: ") + sqlite3_errmsg(m_db);
        return (rc & 0xff) == SQLITE_ERROR || IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
      }
    }
    sqlite3_busy_timeout(m_db, kCommitBusyMilliseconds);
    return OpenResult::Ok;
  }

  OpenResult Fail(int rc, std::string& why) {
    why = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }

  // Runs one statement, keeping the first column of its first row in `firstValue` when given.
  int Query(const char* sql, std::string* firstValue) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      if (first && firstValue) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        *firstValue = text ? text : "";
      }
      first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  void Close() {
    for (sqlite3_stmt** stmt : {&m_select, &m_upsert, &m_delete, &m_deleteAll}) {
      sqlite3_finalize(*stmt);
      *stmt = nullptr;
    }
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
  }

  // Moves the damaged file and its log files to one side so the player's old saves can still be looked at.
  bool MoveAside(const std::string& why) {
    Close();
    fs::path aside = m_file;
    aside += ".damaged-" + UtcStamp();
    for (int n = 1; fs::exists(aside); ++n) {
      aside = m_file;
      aside += ".damaged-" + UtcStamp() + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(m_file, aside, ec);
    if (ec) {
      LogError(fmt::format("PREF: ERROR: the preference database {0} is damaged ({1}) and cannot be moved aside: {2}",
                           m_file.string(), why, ec.message()));
      return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
      fs::path side = m_file;
      side += suffix;
      fs::path sideAside = aside;
      sideAside += suffix;
      if (fs::exists(side, ec)) fs::rename(side, sideAside, ec);
    }
    LogError(fmt::format(
        "PREF: ERROR: the preference database {0} is damaged ({1}); moved it to {2} and started a fresh one",
        m_file.string(), why, aside.string()));
    m_salvageFrom = aside;
    return true;
  }

  // A file cut in the middle of a page reads the missing end of that page as zeros, which would turn its
  // rows into wrong values rather than lost ones: the copy is cut back to its last whole page.
  static void DropPartialPage(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || size < 100) return;
    unsigned char header[18] = {};
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
      const size_t got = std::fread(header, 1, sizeof header, f);
      std::fclose(f);
      if (got != sizeof header) return;
    }
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return;
    const unsigned raw = header[16] << 8 | header[17];
    const std::uintmax_t page = raw == 1 ? 65536 : raw;
    if (page < 512 || (page & (page - 1)) != 0) return;
    if (size % page != 0) fs::resize_file(file, size - size % page, ec);
  }

  // Copies every row that can still be read from the moved-aside file into the fresh database. The reading
  // is done on a copy, so the moved-aside file stays exactly as it was found. Rows are read in key order
  // from both ends, so one damaged stretch of the file loses only the rows stored in it.
  void Salvage() {
    const fs::path aside = std::exchange(m_salvageFrom, {});
    if (aside.empty() || !m_db) return;
    fs::path copy = m_file;
    copy += ".salvage";
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) {
      fs::path from = aside, to = copy;
      from += suffix;
      to += suffix;
      fs::remove(to, ec);
      // The index file is rebuilt from the log; a stale one must not be read.
      if (std::string_view(suffix) != "-shm" && fs::exists(from, ec)) fs::copy_file(from, to, ec);
    }
    DropPartialPage(copy);
    sqlite3* old = nullptr;
    int saved = 0;
    bool whole = false;
    if (sqlite3_open_v2(copy.c_str(), &old, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
      // A file cut short is refused whole unless the schema may be damaged; the copy is only ever read.
      sqlite3_exec(old, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
      sqlite3_stmt* insert = nullptr;
      sqlite3_prepare_v2(m_db, kSalvageInsert, -1, &insert, nullptr);
      sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
      std::optional<std::string> lastForward;
      const auto scan = [&](const char* sql, bool forward) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(old, sql, -1, &select, nullptr) != SQLITE_OK) return false;
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
          const auto* k = static_cast<const char*>(sqlite3_column_blob(select, 0));
          std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
          if (!forward && lastForward && key <= *lastForward) break;  // met the rows the forward scan read
          if (forward) lastForward = key;
          sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
          sqlite3_bind_value(insert, 2, sqlite3_column_value(select, 1));
          sqlite3_bind_value(insert, 3, sqlite3_column_value(select, 2));
          if (sqlite3_step(insert) == SQLITE_DONE) ++saved;
          sqlite3_reset(insert);
          sqlite3_clear_bindings(insert);
        }
        sqlite3_finalize(select);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
      };
      whole = scan(kSalvageForward, true);
      if (!whole) scan(kSalvageBackward, false);
      sqlite3_finalize(insert);
      sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(old);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      fs::path side = copy;
      side += suffix;
      fs::remove(side, ec);
    }
    if (whole) {
      LogError(fmt::format("PREF: ERROR: saved all {0} rows of the damaged preference database {1}; none were lost",
                           saved, aside.string()));
    } else {
      LogError(fmt::format("PREF: ERROR: saved {0} rows of the damaged preference database {1}; the rows on its "
                           "unreadable pages were lost",
                           saved, aside.string()));
    }
  }

  static void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  }

  // Looks a key up; `onRow` sees the (kind, value) row when there is one. A store that failed to open
  // reads as empty.
  template <class OnRow>
  void Read(std::string_view key, OnRow&& onRow) {
    for (int attempt = 0; attempt < 2 && m_select; ++attempt) {
      BindKey(m_select, key);
      const int rc = sqlite3_step(m_select);
      if (rc == SQLITE_ROW) onRow(m_select);
      sqlite3_reset(m_select);
      sqlite3_clear_bindings(m_select);
      if (rc == SQLITE_ROW || rc == SQLITE_DONE) return;
      if (!Recover(rc, "read")) return;
    }
  }

  using Value = std::variant<int, float, std::string>;
  using Pending = std::optional<Value>;  // nothing: the key was deleted

  bool HasPending() const { return m_pendingDeleteAll || !m_pending.empty(); }

  const Pending* FindPending(std::string_view key) const {
    const auto it = m_pending.find(key);
    return it == m_pending.end() ? nullptr : &it->second;
  }

  // For a key with a pending change: its value when it holds a T, an empty inner answer (the default)
  // when it was deleted or holds another kind. Nothing when the database has the key's last word.
  template <class T>
  std::optional<std::optional<T>> PendingValue(std::string_view key) const {
    if (const Pending* p = FindPending(key)) {
      if (*p) {
        if (const T* v = std::get_if<T>(&**p)) return std::optional<T>(*v);
      }
      return std::optional<T>();
    }
    if (m_pendingDeleteAll) return std::optional<T>();
    return std::nullopt;
  }

  bool Keep(std::string_view key, Pending value) {
    const auto it = m_pending.find(key);
    if (it == m_pending.end()) {
      m_pending.emplace(std::string(key), std::move(value));
    } else {
      it->second = std::move(value);
    }
    return Commit();
  }

  // Commits every pending change in one transaction. True when they are committed or wait for a later
  // frame; false when the database refuses them for good (they stay in this session's view).
  bool Commit() {
    if (m_readOnly) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!m_db) {
        BecomeReadOnly("the preference database is not open");
        return false;
      }
      int rc = CommitPending();
      if (rc == SQLITE_OK) {
        m_pending.clear();
        m_pendingDeleteAll = false;
        if (m_waiting) LogInfo(fmt::format("PREF: the waiting saves are committed to {0}", m_file.string()));
        m_waiting = false;
        m_failing = false;
        return true;
      }
      if (IsBusy(rc)) {
        if (!m_waiting) {
          LogWarning(fmt::format("PREF: {0} is locked by another program; saves are waiting and will be committed "
                                 "when it is free",
                                 m_file.string()));
        }
        m_waiting = true;
        return true;
      }
      if (IsReadOnly(rc)) {
        BecomeReadOnly(sqlite3_errstr(rc));
        return false;
      }
      if (!IsDamage(rc)) {
        // A full disk or an input-output error: the changes stay pending and are tried again next frame.
        if (!m_failing) {
          LogError(fmt::format("PREF: ERROR: write failed on {0}: {1}; the changes are kept and tried again",
                               m_file.string(), sqlite3_errstr(rc)));
        }
        m_failing = true;
        return false;
      }
      if (!Recover(rc, "write")) return false;
    }
    return false;
  }

  // One transaction of every pending change; SQLITE_OK or the code of the step that failed (rolled back).
  int CommitPending() {
    int rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return sqlite3_extended_errcode(m_db);
    const auto step = [](sqlite3_stmt* stmt) {
      const int result = sqlite3_step(stmt);
      sqlite3_reset(stmt);
      sqlite3_clear_bindings(stmt);
      return result == SQLITE_DONE ? SQLITE_OK : result;
    };
    if (m_pendingDeleteAll) rc = step(m_deleteAll);
    for (auto it = m_pending.begin(); rc == SQLITE_OK && it != m_pending.end(); ++it) {
      const auto& [key, pending] = *it;
      if (!pending) {
        BindKey(m_delete, key);
        rc = step(m_delete);
        continue;
      }
      BindKey(m_upsert, key);
      if (const int* i = std::get_if<int>(&*pending)) {
        sqlite3_bind_int(m_upsert, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int(m_upsert, 3, *i);
      } else if (const float* f = std::get_if<float>(&*pending)) {
        sqlite3_bind_int(m_upsert, 2, static_cast<int>(Kind::Float));
        sqlite3_bind_double(m_upsert, 3, static_cast<double>(*f));
      } else {
        const std::string& text = std::get<std::string>(*pending);
        sqlite3_bind_int(m_upsert, 2, static_cast<int>(Kind::Text));
        sqlite3_bind_text(m_upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
      rc = step(m_upsert);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      rc = sqlite3_extended_errcode(m_db);
      sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return rc;
  }

  // From now on this session's changes live in the pending view only; said once.
  void BecomeReadOnly(const std::string& why) {
    if (m_readOnly) return;
    m_readOnly = true;
    LogError(fmt::format("PREF: ERROR: the preference database {0} cannot be written ({1}); this session's "
                         "changes are kept in memory and will not be saved",
                         m_file.string(), why));
  }

  // After a failed statement: a damaged database is replaced by a fresh one and the caller may retry;
  // any other failure is logged and reported.
  bool Recover(int rc, const char* what) {
    const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    if (IsDamage(rc)) {
      if (MoveAside(message)) {
        std::string why;
        if (TryOpen(why) == OpenResult::Ok) {
          Salvage();
          return true;
        }
        LogError(fmt::format("PREF: ERROR: cannot start a fresh preference database {0}: {1}", m_file.string(), why));
        Close();
      }
      return false;
    }
    LogError(fmt::format("PREF: ERROR: {0} failed on {1}: {2}", what, m_file.string(), message));
    return false;
  }

  fs::path m_file;
  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_select = nullptr;
  sqlite3_stmt* m_upsert = nullptr;
  sqlite3_stmt* m_delete = nullptr;
  sqlite3_stmt* m_deleteAll = nullptr;
  std::map<std::string, Pending, std::less<>> m_pending;
  bool m_pendingDeleteAll = false;  // applied before m_pending
  bool m_waiting = false;           // another program holds the lock; said once until it is free
  bool m_failing = false;           // a commit failed for another reason; said once until one succeeds
  bool m_readOnly = false;
  fs::path m_salvageFrom;  // a damaged file just moved aside, to copy into the fresh database
};

}  // namespace

std::unique_ptr<PrefStore> OpenPrefStoreFile(const std::filesystem::path& file) {
  auto store = std::make_unique<SqlitePrefStore>(file);
  if (store->Open()) return store;
  LogError("PREF: ERROR: keeping preferences in memory for this session; they will not be saved");
  return MakeMemoryPrefStore();
}

std::unique_ptr<PrefStore> OpenPrefStore(std::string_view choice, const std::filesystem::path& persistentDataDir) {
  if (choice == "memory") return MakeMemoryPrefStore();
  if (choice.empty()) return OpenPrefStoreFile(persistentDataDir / kPrefsFileName);
  return OpenPrefStoreFile(std::filesystem::path(std::string(choice)));
}

namespace {
std::unique_ptr<PrefStore>& Installed() {
  static std::unique_ptr<PrefStore> store;
  return store;
}
}  // namespace

PrefStore& Prefs() {
  auto& store = Installed();
  if (!store) store = MakeMemoryPrefStore();
  return *store;
}

std::unique_ptr<PrefStore> SetPrefs(std::unique_ptr<PrefStore> store) {
  auto previous = std::move(Installed());
  Installed() = store ? std::move(store) : MakeMemoryPrefStore();
  return previous;
}

}  // namespace engine
