// The SQLite store: one table of (key, kind, value) rows in WAL mode with synchronous=NORMAL. A write outside
// a batch is its own transaction, committed to the write-ahead log before the call returns, so a killed
// process keeps every write that returned; the writes of a batch are one transaction, committed when the
// batch ends. Keys and values only ever reach SQLite as bound parameters.
//
// A write never stalls the frame. It goes into a pending view at once, which reads see first, and is
// committed without waiting for a lock; when another process holds the write lock, the pending changes
// are committed together on a later frame (Update), in order, the last value of a key winning. Only
// opening and closing wait for a lock, as long as a player waits for the game to start. A file the store
// may not write is read whole from a private copy (or, where no copy can be made, from its bytes read into
// memory) and keeps this session's changes in the pending view.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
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

// Opening and closing wait for a busy database as long as a player would wait for the game to start.
constexpr double kOpenBusyMilliseconds = 2000;
// A read cannot be put off; in WAL mode another program's write lock never blocks it, so this short wait
// only covers the moment another connection rebuilds the log's index.
constexpr double kReadBusyMilliseconds = 4;
// A commit during play never waits: a busy database is tried again next frame.
constexpr double kCommitBusyMilliseconds = 0;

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

// Below this much free room on its disk an input-output error is taken for a full disk: SQLite needs 32 KiB
// for the log's index and a page or more for each commit, and a disk that cannot give them fails its writes
// with an I/O error as often as with "full".
constexpr std::uintmax_t kNearlyFullBytes = 64 * 1024;

// True when the disk that holds `folder` has (nearly) no room left for the game.
bool DiskIsFull(const fs::path& folder) {
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) != 0) return false;
  return static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize < kNearlyFullBytes;
}

// Outcome of opening a database file.
enum class OpenResult { Ok, Damaged, Failed };

// Why the game may not write `file` (or make its log files beside it); empty when it may.
std::string WhyNotWritable(const fs::path& file) {
  if (access(file.c_str(), W_OK) != 0) return "the file is read-only";
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (access(folder.c_str(), W_OK) != 0) return "its folder is read-only";
  return {};
}

// True when some process holds a lock on the log index `shm`, that is, has the database open.
bool IndexInUse(const fs::path& shm) {
  const int fd = ::open(shm.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = 0;
  probe.l_len = 0;  // the whole file: the index's lock bytes lie in its first page
  const bool inUse = fcntl(fd, F_GETLK, &probe) != 0 || probe.l_type != F_UNLCK;
  ::close(fd);
  return inUse;
}

// The environment's crash-test settings (see OpenPrefStoreFile).
long long KillAtWriteFromEnvironment() {
  const char* text = std::getenv("TILERUNNER_PREFS_KILL_AT_WRITE");
  if (!text || !*text) return 0;
  char* end = nullptr;
  const long long n = std::strtoll(text, &end, 10);
  return end && *end == '\0' && n > 0 ? n : 0;
}

// The writes during which the disk is made to seem full: [first, last), last 0 for the rest of the session.
std::pair<long long, long long> DiskFullFromEnvironment() {
  const char* text = std::getenv("TILERUNNER_PREFS_DISK_FULL_AT_WRITE");
  if (!text || !*text) return {0, 0};
  char* end = nullptr;
  const long long first = std::strtoll(text, &end, 10);
  long long last = 0;
  if (end && *end == '-') last = std::strtoll(end + 1, &end, 10);
  if (!end || *end != '\0' || first <= 0 || (last != 0 && last <= first)) return {0, 0};
  return {first, last};
}

// A failure's cause in words for the player.
std::string CauseOf(int code) {
  switch (code & 0xff) {
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "another program holds the save file locked";
    case SQLITE_READONLY: return "the save file is read-only";
    case SQLITE_IOERR: return "the disk failed to write it (input-output error)";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "the game may not write the save file";
    case SQLITE_CANTOPEN: return "the save file cannot be opened";
    default: return sqlite3_errstr(code);
  }
}

// Why a valid database is not the game's own, or empty when it is: an empty database, or one whose only table
// is the game's (key, kind, value) table (with that table's own indexes), belongs to the game. The file is
// only read, without locks or log files (immutable), so nothing beside it or in it changes; a file that cannot
// be read so is left to the opening, which tells damage from the rest.
std::string ForeignContent(const fs::path& file) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{0:02X}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  uri += "?mode=ro&immutable=1";
  sqlite3* db = nullptr;
  std::string foreign;
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) ==
      SQLITE_OK) {
    std::vector<std::string> others;
    bool prefsTable = false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, name, tbl_name FROM sqlite_schema", -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto text = [stmt](int column) {
          const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
          return std::string(t ? t : "");
        };
        const std::string type = text(0), name = text(1), table = text(2);
        if (type == "table" && name == "prefs") {
          prefsTable = true;
        } else if (!(type == "index" && table == "prefs")) {
          others.push_back(type + " " + name);
        }
      }
    }
    sqlite3_finalize(stmt);
    if (prefsTable) {
      std::vector<std::string> columns;
      if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs')", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
          const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
          columns.emplace_back(t ? t : "");
        }
      }
      sqlite3_finalize(stmt);
      if (columns != std::vector<std::string>{"key", "kind", "value"}) {
        others.insert(others.begin(), "a prefs table of another shape");
      }
    }
    for (size_t i = 0; i < others.size() && i < 5; ++i) foreign += (i ? ", " : "") + others[i];
    if (others.size() > 5) foreign += fmt::format(" and {0} more", others.size() - 5);
  }
  sqlite3_close_v2(db);
  return foreign;
}

class SqlitePrefStore final : public PrefStore {
 public:
  SqlitePrefStore(fs::path file, ForeignFile foreign)
      : m_file(std::move(file)),
        m_foreignFile(foreign),
        m_killAtWrite(KillAtWriteFromEnvironment()),
        m_diskFull(DiskFullFromEnvironment()) {
    if (const char* log = std::getenv("TILERUNNER_PREFS_WRITE_LOG"); log && *log) m_writeLog = std::fopen(log, "a");
  }
  ~SqlitePrefStore() override {
    Finish();
    Close();
    if (m_writeLog) std::fclose(m_writeLog);
  }

  // The last chance for changes still waiting: wait as long as at opening. The loss is logged once for each
  // new count, so writes made after the session's summary are still told of at closing.
  long long Finish() override {
    m_batchDepth = 0;
    if (HasPending() && m_db && !m_readOnly) Commit(kOpenBusyMilliseconds);
    const long long pending = static_cast<long long>(m_pending.size()) + (m_pendingDeleteAll ? 1 : 0);
    const long long lost = m_refusedAtOpen ? 0 : pending;
    if (lost > 0 && lost != m_lostLogged) {
      LogError(fmt::format("PREF: ERROR: {0} unsaved changes to {1} were lost: {2}", lost, m_file.string(),
                           SaveProblem().empty() ? std::string("they could not be written") : SaveProblem()));
      m_lostLogged = lost;
    }
    return lost;
  }

  std::string SaveProblem() const override {
    if (m_readOnly || m_failing || m_waiting) return m_problem;
    return {};
  }

  // Why the file was refused at opening, in the player's words (not the game's own, unreadable, or it could
  // not be made); empty when it was not. Unread: there was saved progress and it could not be read.
  const std::string& OpenCause() const { return m_openCause; }
  bool Unread() const { return m_unread; }
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  // Opens the database, moving a damaged one aside once. False when no usable database could be opened
  // (OpenCause says why).
  bool Open() {
    std::string why;
    std::error_code ec;
    // Only a file is ever opened: a folder, a fifo or a link to nothing in its place is left as it is.
    const fs::file_status status = fs::status(m_file, ec);
    if (fs::is_symlink(fs::symlink_status(m_file, ec)) && !fs::exists(status)) {
      return Unreadable("it is a link to a file that does not exist");
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
      return Unreadable(fs::is_directory(status) ? "a folder is in its place" : "it is not a regular file");
    }
    bool existed = fs::exists(status);
    // A file the game may not write is only read, from a copy: opened in place, SQLite would leave log
    // files beside it that keep refusing writes once the file is writable again.
    if (existed) {
      if (std::string notWritable = WhyNotWritable(m_file); !notWritable.empty()) {
        if (!ReadSnapshot(why)) return Unreadable(why);
        m_refusedAtOpen = true;
        BecomeReadOnly(notWritable, notWritable == "the file is read-only" ? "the save file is read-only"
                                                                           : "the save file's folder is read-only");
        return true;
      }
      if (std::string foreign = ForeignContent(m_file); !foreign.empty()) {
        existed = false;  // moved aside below, or refused
        if (m_foreignFile == ForeignFile::Refuse || !MoveForeignAside(foreign)) {
          m_openCause = fmt::format("it is not this game's progress file (it holds {0}); it is left as it is", foreign);
          LogError(fmt::format("PREF: ERROR: {0}: {1}", m_file.string(), m_openCause));
          return false;
        }
      } else {
        RecoverReadOnlySideFiles();
      }
    }
    OpenResult result = TryOpen(why);
    if (result == OpenResult::Damaged) {
      if (!MoveAside(why)) return false;
      result = TryOpen(why);
      if (result == OpenResult::Ok) Salvage();
    }
    if (result != OpenResult::Ok) {
      LogError(fmt::format("PREF: ERROR: cannot open the preference database {0} for writing: {1}", m_file.string(),
                           why));
      Close();
      // The saved progress is still shown when the file can be read: from a private copy, read-only.
      if (!existed) {
        m_openCause = CauseOf(m_openCode);
        return false;
      }
      std::string unread;
      if (!fs::is_regular_file(m_file, ec) || !ReadSnapshot(unread)) return Unreadable(unread.empty() ? why : unread);
      m_refusedAtOpen = true;
      BecomeReadOnly(why, CauseOf(m_openCode));
      return true;
    }
    if (sqlite3_db_readonly(m_db, "main") == 1) BecomeReadOnly("the file is read-only", "the save file is read-only");
    return true;
  }

  bool HasKey(std::string_view key) override {
    if (const Pending* p = FindPending(key)) return p->has_value();
    if (m_pendingDeleteAll) return false;
    return Stored(key).exists;
  }

  int GetInt(std::string_view key, int defaultValue) override { return Get<int>(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) override { return Get<float>(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    return Get<std::string>(key, std::string(defaultValue));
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
    CountWrite("*");
    m_pending.clear();
    m_pendingDeleteAll = true;
    return CommitUnlessHeld();
  }

  void BeginBatch() override {
    if (m_batchDepth++ == 0) ++m_batches;
  }
  void EndBatch() override {
    if (m_batchDepth == 0) return;
    if (--m_batchDepth == 0 && HasPending() && !m_waiting) Commit();
  }

  void Update() override {
    if (HasPending() && m_batchDepth == 0) Commit();
  }

  // Folds the log back into the file and cuts it to nothing, so that the log never holds more than the writes
  // since the last save point (a run's end, a result): on a nearly full disk a long log could cost a run.
  // Another program reading the file keeps the log as it is; nothing waits for it.
  void Save() override {
    if (HasPending() && m_batchDepth == 0) Commit();
    if (m_db && !m_readOnly) sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }

  bool SavesRefused() const override { return m_readOnly; }
  double LockWaitMilliseconds() const override { return m_waited; }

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
    sqlite3_busy_handler(m_db, &SqlitePrefStore::OnBusy, this);
    m_waitBudget = kOpenBusyMilliseconds;

    std::string mode;
    rc = Query("PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return Fail(rc, why);
    if (mode != "wal") {
      m_openCode = SQLITE_CANTOPEN;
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
    m_waitBudget = 0;
    return OpenResult::Ok;
  }

  OpenResult Fail(int rc, std::string& why) {
    m_openCode = NameFullDisk(rc);
    why = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    if (m_openCode != rc) why += " (the disk is full)";
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }

  // SQLite reports a full disk as an input-output error where the system's "no space" met it outside a
  // write of the file itself (making room for the log's index at opening, most often): such a failure, or
  // any input-output error on a disk with no room left, is named a full disk, so the player is told the real
  // cause.
  int NameFullDisk(int rc) const {
    const int primary = rc & 0xff;
    if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN) return rc;
    const int error = m_db ? sqlite3_system_errno(m_db) : 0;
    if (error == ENOSPC || error == EDQUOT) return SQLITE_FULL;
    return DiskIsFull(m_file.has_parent_path() ? m_file.parent_path() : fs::path(".")) ? SQLITE_FULL : rc;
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

  using Value = std::variant<int, float, std::string>;
  using Pending = std::optional<Value>;  // nothing: the key was deleted

  // A stored row: whether the key exists, its kind and its value in the field of that kind (a row of a
  // kind this store never writes exists, but every read of it answers the default).
  struct Row {
    bool exists = false;
    int kind = -1;
    int number = 0;
    float real = 0.0f;
    std::string text;
  };

  // The row the database (or the read-only copy's rows) holds for a key. A store that failed to open reads
  // as empty.
  Row Stored(std::string_view key) {
    if (m_snapshot) {
      const auto it = m_snapshot->find(key);
      return it == m_snapshot->end() ? Row{} : it->second;
    }
    Row found;
    for (int attempt = 0; attempt < 2 && m_select; ++attempt) {
      m_waitBudget = kReadBusyMilliseconds;
      BindKey(m_select, key);
      const int rc = sqlite3_step(m_select);
      if (rc == SQLITE_ROW) found = ReadRow(m_select, 0);
      sqlite3_reset(m_select);
      sqlite3_clear_bindings(m_select);
      m_waitBudget = 0;
      if (rc == SQLITE_ROW || rc == SQLITE_DONE) return found;
      if (!Recover(rc, "read")) return {};
    }
    return found;
  }

  // The (kind, value) row whose kind is column `first` of the statement's current row.
  static Row ReadRow(sqlite3_stmt* s, int first) {
    Row row;
    row.exists = true;
    row.kind = sqlite3_column_int(s, first);
    if (row.kind == static_cast<int>(Kind::Int)) {
      row.number = sqlite3_column_int(s, first + 1);
    } else if (row.kind == static_cast<int>(Kind::Float)) {
      // SQLite keeps a NaN as NULL; it is read back as the NaN it was.
      row.real = sqlite3_column_type(s, first + 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                                  : static_cast<float>(sqlite3_column_double(s, first + 1));
    } else if (row.kind == static_cast<int>(Kind::Text)) {
      const auto* text = static_cast<const char*>(sqlite3_column_blob(s, first + 1));
      row.text.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, first + 1)));
    }
    return row;
  }

  // A key read as T: the pending change first, then the stored row; the default when the key is missing or
  // holds another kind.
  template <class T>
  T Get(std::string_view key, T defaultValue) {
    if (const Pending* p = FindPending(key)) {
      if (*p) {
        if (const T* v = std::get_if<T>(&**p)) return *v;
      }
      return defaultValue;
    }
    if (m_pendingDeleteAll) return defaultValue;
    Row row = Stored(key);
    if constexpr (std::is_same_v<T, int>) {
      return row.kind == static_cast<int>(Kind::Int) ? row.number : defaultValue;
    } else if constexpr (std::is_same_v<T, float>) {
      return row.kind == static_cast<int>(Kind::Float) ? row.real : defaultValue;
    } else {
      return row.kind == static_cast<int>(Kind::Text) ? std::move(row.text) : defaultValue;
    }
  }

  bool HasPending() const { return m_pendingDeleteAll || !m_pending.empty(); }

  const Pending* FindPending(std::string_view key) const {
    const auto it = m_pending.find(key);
    return it == m_pending.end() ? nullptr : &it->second;
  }

  // Counts a write for the crash tests; the chosen write kills the process before it takes effect.
  void CountWrite(std::string_view key) {
    ++m_writes;
    if (m_writeLog) {
      std::fprintf(m_writeLog, "%lld\t%.*s\t%lld\n", m_writes, static_cast<int>(key.size()), key.data(),
                   m_batchDepth > 0 ? m_batches : 0);
      std::fflush(m_writeLog);
    }
    if (m_killAtWrite != 0 && m_writes == m_killAtWrite) ::raise(SIGKILL);
  }

  bool Keep(std::string_view key, Pending value) {
    CountWrite(key);
    const auto it = m_pending.find(key);
    if (it == m_pending.end()) {
      m_pending.emplace(std::string(key), std::move(value));
    } else {
      it->second = std::move(value);
    }
    return CommitUnlessHeld();
  }

  // A write outside a batch is committed at once, unless another program's lock already holds the earlier
  // ones back: then it joins them, and the next frame's Update tries again.
  bool CommitUnlessHeld() {
    if (m_readOnly) return false;
    if (m_batchDepth > 0 || m_waiting) return true;
    return Commit();
  }

  // Commits every pending change in one transaction, waiting at most `waitMilliseconds` for another
  // program's lock. True when they are committed or wait for a later frame; false when the database
  // refuses them for good (they stay in this session's view).
  bool Commit(double waitMilliseconds = kCommitBusyMilliseconds) {
    if (m_readOnly) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!m_db) {
        BecomeReadOnly("the preference database is not open", "the save file is not open");
        return false;
      }
      m_waitBudget = waitMilliseconds;
      const auto [fullFrom, fullUntil] = m_diskFull;
      const bool diskFull = fullFrom != 0 && m_writes >= fullFrom && (fullUntil == 0 || m_writes < fullUntil);
      int rc = diskFull ? SQLITE_FULL : NameFullDisk(CommitPending());
      m_waitBudget = 0;
      if (rc == SQLITE_OK) {
        m_pending.clear();
        m_pendingDeleteAll = false;
        if (m_waiting) LogInfo(fmt::format("PREF: the waiting saves are committed to {0}", m_file.string()));
        if (m_failing) {
          LogInfo(fmt::format("PREF: saving to {0} works again; the changes kept since it failed are saved",
                              m_file.string()));
        }
        m_waiting = false;
        m_failing = false;
        return true;
      }
      m_problem = CauseOf(rc);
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
        BecomeReadOnly(sqlite3_errstr(rc), CauseOf(rc));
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

  // SQLite's busy handler: waits a millisecond at a time while the budget of the statement running lasts.
  static int OnBusy(void* self, int) {
    auto* store = static_cast<SqlitePrefStore*>(self);
    if (store->m_waitBudget <= 0) return 0;
    const auto start = std::chrono::steady_clock::now();
    sqlite3_sleep(1);
    const double waited = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    store->m_waitBudget -= waited;
    store->m_waited += waited;
    return 1;
  }

  using Rows = std::map<std::string, Row, std::less<>>;

  // Reads every row of a file the game may not write, or cannot open for writing, so that its saved progress
  // is still shown. Nothing is made or changed beside the file: the rows are read from a private copy of it
  // and its log in the temporary folder; where no copy can be made there (that folder on the same full disk,
  // or unusable), from the file's and the log's bytes read into memory.
  bool ReadSnapshot(std::string& why) {
    std::string copyWhy;
    if (ReadFromCopy(copyWhy)) return true;
    if (!ReadInMemory(why)) {
      LogError(fmt::format("PREF: ERROR: {0} could not be read from a private copy ({1}) nor in memory ({2})",
                           m_file.string(), copyWhy, why));
      return false;
    }
    LogWarning(fmt::format("PREF: no private copy of {0} could be read ({1}); its saved progress was read in memory",
                           m_file.string(), copyWhy));
    return true;
  }

  // The copy in a private temporary folder, opened by SQLite, which applies the log itself (its index is
  // rebuilt from it).
  bool ReadFromCopy(std::string& why) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "tilerunner-prefs-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) {
      why = "no private folder for a copy of it";
      return false;
    }
    const fs::path folder = pattern;
    const fs::path copy = folder / m_file.filename();
    bool ok = true;
    for (const char* suffix : {"", "-wal"}) {
      fs::path from = m_file, to = copy;
      from += suffix;
      to += suffix;
      if (ok && fs::exists(from, ec) && !fs::copy_file(from, to, ec)) {
        why = "cannot copy " + from.string() + ": " + ec.message();
        ok = false;
      }
    }
    Rows rows;
    sqlite3* db = nullptr;
    if (ok) {
      if (const int rc = sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
          rc != SQLITE_OK) {
        why = sqlite3_errstr(rc);
        ok = false;
      } else {
        ok = ReadRows(db, rows, why);
      }
    }
    sqlite3_close_v2(db);
    fs::remove_all(folder, ec);
    if (ok) m_snapshot = std::move(rows);
    return ok;
  }

  // The file's bytes in memory with the transactions its log has committed laid over them, read by SQLite
  // as a database of its own in memory.
  bool ReadInMemory(std::string& why) {
    std::string image;
    if (!ReadWhole(m_file, image)) {
      why = "cannot read " + m_file.string() + ": " + std::strerror(errno);
      return false;
    }
    fs::path log = m_file;
    log += "-wal";
    std::string logBytes;
    std::error_code ec;
    if (!image.empty() && fs::exists(log, ec) && !ReadWhole(log, logBytes)) {
      why = "cannot read " + log.string() + ": " + std::strerror(errno);
      return false;
    }
    Rows rows;
    if (!ReadImage(std::move(image), logBytes, rows, why)) return false;
    m_snapshot = std::move(rows);
    return true;
  }

  // The rows of a database file's bytes `image` with its write-ahead log's bytes `logBytes` laid over it; no
  // file is touched. An empty image is an empty database. False, with why, when the bytes are no database.
  static bool ReadImage(std::string image, const std::string& logBytes, Rows& rows, std::string& why) {
    if (image.empty()) return true;
    if (image.size() < 100 || image.compare(0, 16, std::string_view("SQLite format 3\0", 16)) != 0) {
      why = "it is not a database";
      return false;
    }
    const unsigned raw = static_cast<unsigned char>(image[16]) << 8 | static_cast<unsigned char>(image[17]);
    const size_t page = raw == 1 ? 65536 : raw;
    if (page < 512 || (page & (page - 1)) != 0) {
      why = "its page size is damaged";
      return false;
    }
    ApplyLog(logBytes, page, image);
    image.resize(image.size() - image.size() % page);  // a page cut short reads as damage, not as zeros
    if (image.empty()) {
      why = "it is cut short";
      return false;
    }
    // Marked as a file without a log, which is how SQLite reads a database held in memory.
    image[18] = image[19] = 1;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    auto* bytes = ok ? static_cast<unsigned char*>(sqlite3_malloc64(image.size())) : nullptr;
    if (bytes) {
      std::memcpy(bytes, image.data(), image.size());
      // SQLite owns the bytes from here on, also when it refuses them.
      ok = sqlite3_deserialize(db, "main", bytes, static_cast<sqlite3_int64>(image.size()),
                               static_cast<sqlite3_int64>(image.size()),
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK;
    }
    ok = ok && bytes && ReadRows(db, rows, why);
    if (!ok && why.empty()) why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    return ok;
  }

 public:
  // ReadPrefStoreImage below: the rows of the bytes in a memory store.
  static std::unique_ptr<PrefStore> StoreOfImage(std::string image, const std::string& logBytes, std::string& why) {
    Rows rows;
    if (!ReadImage(std::move(image), logBytes, rows, why)) return nullptr;
    auto store = MakeMemoryPrefStore();
    for (const auto& [key, row] : rows) {
      if (row.kind == static_cast<int>(Kind::Int)) store->SetInt(key, row.number);
      if (row.kind == static_cast<int>(Kind::Float)) store->SetFloat(key, row.real);
      if (row.kind == static_cast<int>(Kind::Text)) store->SetString(key, row.text);
    }
    return store;
  }

 private:
  static bool ReadWhole(const fs::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
  }

  // Lays the pages of every transaction the log `log` holds, up to its last whole committed one, over the
  // database image: what SQLite itself reads. A frame belongs to the log while it carries the log's salts and
  // its checksum, which runs on from the header's through every frame, holds; the first that does not ends it.
  static void ApplyLog(const std::string& log, size_t page, std::string& image) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(log.data());
    const auto big = [bytes](size_t at) {
      return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
             static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    constexpr size_t kHeader = 32, kFrameHeader = 24;
    if (log.size() < kHeader) return;
    const uint32_t magic = big(0);
    if ((magic & ~1u) != 0x377f0682u || big(8) != page) return;
    // The checksum reads the bytes as pairs of 32-bit words, big-endian when the magic number's low bit is set.
    const bool bigEndian = (magic & 1u) != 0;
    uint32_t sum[2] = {0, 0};
    const auto checksum = [&](size_t at, size_t length) {
      for (size_t i = at; i + 8 <= at + length; i += 8) {
        const uint32_t a = bigEndian ? big(i) : __builtin_bswap32(big(i));
        const uint32_t b = bigEndian ? big(i + 4) : __builtin_bswap32(big(i + 4));
        sum[0] += a + sum[1];
        sum[1] += b + sum[0];
      }
    };
    checksum(0, 24);
    if (sum[0] != big(24) || sum[1] != big(28)) return;
    std::map<uint32_t, size_t> committed, pending;  // page number to the offset of its newest content
    uint32_t pages = 0;                              // the database's size after the last commit
    // A commit can grow the database by no more than the pages the log holds: a larger size is damage.
    const size_t mostPages = image.size() / page + (log.size() - kHeader) / (kFrameHeader + page);
    for (size_t at = kHeader; at + kFrameHeader + page <= log.size(); at += kFrameHeader + page) {
      if (big(at + 8) != big(16) || big(at + 12) != big(20)) break;
      checksum(at, 8);
      checksum(at + kFrameHeader, page);
      if (sum[0] != big(at + 16) || sum[1] != big(at + 20)) break;
      if (big(at) == 0) break;
      pending[big(at)] = at + kFrameHeader;
      if (const uint32_t size = big(at + 4); size != 0) {
        if (size > mostPages) break;
        for (const auto& [number, offset] : pending) committed[number] = offset;
        pending.clear();
        pages = size;
      }
    }
    if (pages == 0) return;
    image.resize(static_cast<size_t>(pages) * page, '\0');
    for (const auto& [number, offset] : committed) {
      if (number <= pages) std::memcpy(image.data() + (number - 1) * page, log.data() + offset, page);
    }
  }

  // Every row of the game's table in `db`; false (with why) when they cannot all be read.
  static bool ReadRows(sqlite3* db, Rows& rows, std::string& why) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, kSalvageForward, -1, &select, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
      const auto* k = static_cast<const char*>(sqlite3_column_blob(select, 0));
      rows.emplace(std::string(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(select, 0))), ReadRow(select, 1));
      rc = SQLITE_OK;
    }
    sqlite3_finalize(select);
    if (rc == SQLITE_DONE) return true;
    why = sqlite3_errmsg(db);
    return false;
  }

  // A start on a read-only file by an older build, or by another program, can leave log files beside it
  // that the game may not write; once the file is writable again they would keep refusing every save. When
  // no process has the database open, the index is removed (it is rebuilt from the log) and the log is
  // made writable again with its contents.
  void RecoverReadOnlySideFiles() {
    std::error_code ec;
    fs::path shm = m_file, wal = m_file;
    shm += "-shm";
    wal += "-wal";
    const bool shmStuck = fs::exists(shm, ec) && access(shm.c_str(), W_OK) != 0;
    const bool walStuck = fs::exists(wal, ec) && access(wal.c_str(), W_OK) != 0;
    if (!shmStuck && !walStuck) return;
    if (IndexInUse(shm)) {
      LogError(fmt::format("PREF: ERROR: {0} has read-only log files beside it and is open in another program; "
                           "saves may fail until it is closed",
                           m_file.string()));
      return;
    }
    if (walStuck) {
      fs::path fresh = wal;
      fresh += ".writable";
      fs::remove(fresh, ec);
      if (!fs::copy_file(wal, fresh, ec) ||
          (fs::permissions(fresh, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec), ec) ||
          (fs::rename(fresh, wal, ec), ec)) {
        fs::remove(fresh, ec);
        LogError(fmt::format("PREF: ERROR: cannot make the read-only log {0} writable: {1}", wal.string(),
                             ec.message()));
        return;
      }
    }
    if (fs::exists(shm, ec)) fs::remove(shm, ec);
    LogWarning(fmt::format("PREF: {0} had read-only log files beside it, left by a start on a read-only file; "
                           "they are made writable again",
                           m_file.string()));
  }

  // From now on this session's changes live in the pending view only; said once. `cause` is why, in the
  // player's words.
  void BecomeReadOnly(const std::string& why, std::string cause) {
    if (m_readOnly) return;
    m_readOnly = true;
    m_problem = std::move(cause);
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

  // The saved progress cannot be read at all: said in the log, and the store stands in memory.
  bool Unreadable(const std::string& why) {
    m_openCause = why;
    m_unread = true;
    LogError(fmt::format("PREF: ERROR: the saved progress in {0} cannot be read ({1}); this session will not be saved",
                         m_file.string(), why));
    return false;
  }

  // Moves a database of another program (and its log files) aside, untouched, for a fresh one of the game's.
  bool MoveForeignAside(const std::string& foreign) {
    fs::path aside = m_file;
    aside += ".foreign-" + UtcStamp();
    for (int n = 1; fs::exists(aside); ++n) {
      aside = m_file;
      aside += ".foreign-" + UtcStamp() + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(m_file, aside, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      fs::path side = m_file, sideAside = aside;
      side += suffix;
      sideAside += suffix;
      if (fs::exists(side, ec)) fs::rename(side, sideAside, ec);
    }
    LogError(fmt::format("PREF: ERROR: {0} is not this game's progress file (it holds {1}); moved it to {2}, as "
                         "it was, and started a fresh one",
                         m_file.string(), foreign, aside.string()));
    return true;
  }

  fs::path m_file;
  ForeignFile m_foreignFile = ForeignFile::Refuse;
  std::string m_openCause;     // why the file was refused at opening
  bool m_unread = false;       // there was saved progress, and it could not be read
  int m_openCode = SQLITE_OK;  // the code of the step that failed at opening
  bool m_refusedAtOpen = false;  // read-only from the opening, the player told
  std::string m_problem;         // why saves are refused or failing, in the player's words
  long long m_lostLogged = 0;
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
  int m_batchDepth = 0;
  long long m_batches = 0;  // outermost batches begun, for the write log
  double m_waitBudget = 0;  // milliseconds the statement running may still wait for a lock
  double m_waited = 0;      // milliseconds waited for locks in all
  // The rows of a file the game may not write, read once at opening; the database is never opened then.
  std::optional<Rows> m_snapshot;
  long long m_writes = 0;
  long long m_killAtWrite = 0;
  std::pair<long long, long long> m_diskFull{0, 0};  // the writes during which the disk seems full (crash tests)
  std::FILE* m_writeLog = nullptr;
  fs::path m_salvageFrom;  // a damaged file just moved aside, to copy into the fresh database
};

}  // namespace

std::unique_ptr<PrefStore> OpenPrefStoreFile(const std::filesystem::path& file, ForeignFile foreign) {
  auto store = std::make_unique<SqlitePrefStore>(file, foreign);
  if (store->Open()) return store;
  LogError("PREF: ERROR: keeping preferences in memory for this session; they will not be saved");
  return MakeStandInPrefStore(store->OpenCause().empty() ? "the save file cannot be opened" : store->OpenCause(),
                              store->Unread());
}

std::unique_ptr<PrefStore> ReadPrefStoreImage(std::string fileBytes, const std::string& logBytes, std::string& why) {
  return SqlitePrefStore::StoreOfImage(std::move(fileBytes), logBytes, why);
}

std::unique_ptr<PrefStore> OpenPrefStore(std::string_view choice, const std::filesystem::path& persistentDataDir) {
  if (choice == "memory") return MakeMemoryPrefStore();
  if (choice.empty()) return OpenPrefStoreFile(persistentDataDir / kPrefsFileName, ForeignFile::MoveAside);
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
