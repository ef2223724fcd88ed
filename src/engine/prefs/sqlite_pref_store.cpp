// The SQLite store: one table of (key, kind, value) rows in WAL mode with synchronous=NORMAL. Each write is
// its own transaction, committed to the write-ahead log before the call returns, so a killed process keeps
// every write that returned. Keys and values only ever reach SQLite as bound parameters.
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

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
  ~SqlitePrefStore() override { Close(); }
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  // Opens the database, moving a damaged one aside once. False when no usable database could be opened.
  bool Open() {
    std::string why;
    OpenResult result = TryOpen(why);
    if (result == OpenResult::Damaged) {
      if (!MoveAside(why)) return false;
      result = TryOpen(why);
    }
    if (result != OpenResult::Ok) {
      LogError("PREF: ERROR: cannot open the preference database " + m_file.string() + ": " + why);
      Close();
      return false;
    }
    return true;
  }

  bool HasKey(std::string_view key) override {
    bool found = false;
    Read(key, [&](sqlite3_stmt*) { found = true; });
    return found;
  }

  int GetInt(std::string_view key, int defaultValue) override {
    int result = defaultValue;
    Read(key, [&](sqlite3_stmt* s) {
      if (sqlite3_column_int(s, 0) == static_cast<int>(Kind::Int)) result = sqlite3_column_int(s, 1);
    });
    return result;
  }

  float GetFloat(std::string_view key, float defaultValue) override {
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
    std::string result(defaultValue);
    Read(key, [&](sqlite3_stmt* s) {
      if (sqlite3_column_int(s, 0) != static_cast<int>(Kind::Text)) return;
      const auto* text = static_cast<const char*>(sqlite3_column_blob(s, 1));
      result.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
    });
    return result;
  }

  bool SetInt(std::string_view key, int value) override {
    return Write("write", [&] {
      BindKey(m_upsert, key);
      sqlite3_bind_int(m_upsert, 2, static_cast<int>(Kind::Int));
      sqlite3_bind_int(m_upsert, 3, value);
      return m_upsert;
    });
  }

  bool SetFloat(std::string_view key, float value) override {
    return Write("write", [&] {
      BindKey(m_upsert, key);
      sqlite3_bind_int(m_upsert, 2, static_cast<int>(Kind::Float));
      sqlite3_bind_double(m_upsert, 3, static_cast<double>(value));
      return m_upsert;
    });
  }

  bool SetString(std::string_view key, std::string_view value) override {
    return Write("write", [&] {
      BindKey(m_upsert, key);
      sqlite3_bind_int(m_upsert, 2, static_cast<int>(Kind::Text));
      sqlite3_bind_text(m_upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
      return m_upsert;
    });
  }

  bool DeleteKey(std::string_view key) override {
    return Write("delete", [&] {
      BindKey(m_delete, key);
      return m_delete;
    });
  }

  bool DeleteAll() override {
    return Write("delete-all", [&] { return m_deleteAll; });
  }

  void Save() override {
    if (m_db) sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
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
    sqlite3_busy_timeout(m_db, 2000);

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
      LogError("PREF: ERROR: the preference database " + m_file.string() + " is damaged (" + why +
               ") and cannot be moved aside: " + ec.message());
      return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
      fs::path side = m_file;
      side += suffix;
      fs::path sideAside = aside;
      sideAside += suffix;
      if (fs::exists(side, ec)) fs::rename(side, sideAside, ec);
    }
    LogError("PREF: ERROR: the preference database " + m_file.string() + " is damaged (" + why + "); moved it to " +
             aside.string() + " and started a fresh one");
    return true;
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

  // Runs one write statement as its own transaction. `bind` binds the parameters and answers the statement.
  template <class Bind>
  bool Write(const char* what, Bind&& bind) {
    for (int attempt = 0; attempt < 2 && m_db; ++attempt) {
      sqlite3_stmt* stmt = bind();
      const int rc = sqlite3_step(stmt);
      sqlite3_reset(stmt);
      sqlite3_clear_bindings(stmt);
      if (rc == SQLITE_DONE) return true;
      if (!Recover(rc, what)) return false;
    }
    if (!m_db) LogError(std::string("PREF: ERROR: ") + what + " dropped: the preference database is not open");
    return false;
  }

  // After a failed statement: a damaged database is replaced by a fresh one and the caller may retry;
  // any other failure is logged and reported.
  bool Recover(int rc, const char* what) {
    const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    if (IsDamage(rc)) {
      if (MoveAside(message)) {
        std::string why;
        if (TryOpen(why) == OpenResult::Ok) return true;
        LogError("PREF: ERROR: cannot start a fresh preference database " + m_file.string() + ": " + why);
        Close();
      }
      return false;
    }
    LogError(std::string("PREF: ERROR: ") + what + " failed on " + m_file.string() + ": " + message);
    return false;
  }

  fs::path m_file;
  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_select = nullptr;
  sqlite3_stmt* m_upsert = nullptr;
  sqlite3_stmt* m_delete = nullptr;
  sqlite3_stmt* m_deleteAll = nullptr;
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
