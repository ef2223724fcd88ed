#pragma once
// The key-value preference store: integers, floats and texts under text keys.
//
// Each key holds one value of one kind; setting a key replaces its value and its kind. Reading a key as
// another kind than it holds answers the default, the same as a missing key. Keys are any text, the empty
// text included. The store is used from the main thread only.
//
// Two stores exist: the SQLite store (the player's saves, one database file in the persistent data
// folder), and the memory store (tests and headless runs: nothing reaches the disk).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PrefStore {
 public:
  enum class Kind { Int = 0, Float = 1, Text = 2 };

  virtual ~PrefStore() = default;

  virtual bool HasKey(std::string_view key) = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) = 0;

  // A write is seen by reads at once and never waits for the storage: true when it is committed, or is
  // held for its batch or for another program's lock and committed later; false (logged once) when the
  // storage refuses writes for good, the value then living in this session's view only.
  virtual bool SetInt(std::string_view key, int value) = 0;
  virtual bool SetFloat(std::string_view key, float value) = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;

  virtual bool DeleteKey(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;

  // Writes made between BeginBatch and its EndBatch are held and committed together, in one transaction,
  // when the outermost batch ends: keys that must agree (a value and its check entry, a run's result) are
  // then on the disk all together or not at all, whenever the process is killed. Batches nest; reads see
  // the held writes at once. PrefBatch below is the scope that pairs the two calls.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}

  // Commits the writes that are waiting for another program's lock, in order, without waiting for it; the
  // frame loop calls it once a frame. Nothing to do for a store that never waits.
  virtual void Update() {}

  // True once the storage refuses writes for good (a read-only file): the values saved before still read
  // back, and this session's changes live in memory only.
  virtual bool SavesRefused() const { return false; }

  // Why this session's changes are not being saved, in words for the player ("the disk is full", "the save
  // file is read-only", ...); empty while every change is being saved.
  virtual std::string SaveProblem() const { return {}; }

  // True when the saved progress could not be read at all, so that this session started without it
  // (SaveProblem says why).
  virtual bool ProgressUnreadable() const { return false; }

  // At the end of the session: commits the changes still waiting, waiting for another program's lock as long
  // as at opening, and answers how many changes made while saving was expected could not be saved (logged
  // once, with the cause); 0 when every one is on the disk. A store whose saves were refused from its opening
  // (the player was told) answers 0. Writes after it are still taken, and committed or counted at closing.
  virtual long long Finish() { return 0; }

  // How long this store has waited for other programs' locks so far, in milliseconds: opening and closing
  // may wait, a frame never does.
  virtual double LockWaitMilliseconds() const { return 0.0; }

  // Every write is committed when it returns, so Save has nothing to make durable; the SQLite store
  // uses it to fold its write-ahead log back into the database file.
  virtual void Save() = 0;

  // "memory" or the database file this store keeps its values in.
  virtual std::string Describe() const = 0;
};

// A scope whose writes are committed together when it ends (PrefStore::BeginBatch). The store must outlive it.
class PrefBatch {
 public:
  explicit PrefBatch(PrefStore& store) : m_store(store) { m_store.BeginBatch(); }
  ~PrefBatch() { m_store.EndBatch(); }
  PrefBatch(const PrefBatch&) = delete;
  PrefBatch& operator=(const PrefBatch&) = delete;

 private:
  PrefStore& m_store;
};

// The file name of the player's database inside the persistent data folder.
inline constexpr const char* kPrefsFileName = "prefs.sqlite";

// A store that keeps its values in memory for the life of the object.
std::unique_ptr<PrefStore> MakeMemoryPrefStore();

// A memory store standing in for a database that could not be used: SaveProblem answers `why` (in the
// player's words, without the file's name), ProgressUnreadable `progressUnread`.
std::unique_ptr<PrefStore> MakeStandInPrefStore(std::string why, bool progressUnread);

// The SQLite store on `file` (created with its folders when missing). A damaged database is moved aside
// to "<file>.damaged-<UTC time>" with a logged error and a fresh one is started with every row that could
// still be read from it. A file the game may not write (or in a folder it may not write) is read whole, from
// a private copy so nothing is made beside it (or its and its log's bytes in memory where no copy can be made)
// and served read-only with one logged error saying that progress will not be saved; so is a file that cannot
// be opened for writing (a full disk, also where SQLite calls it an I/O error; another program's lock). When
// the file cannot be read at all (a folder, a fifo or a link to nothing in its place), an error is logged and
// a memory store is answered, so the game still runs; its ProgressUnreadable and SaveProblem tell the player.
//
// A valid database that is not the game's own (anything but an empty database or one whose only table is the
// game's (key, kind, value) table) is never changed: with ForeignFile::Refuse it is left as it is and the
// memory store answered says why (SaveProblem); with ForeignFile::MoveAside it is moved to
// "<file>.foreign-<UTC time>", said in the log, and a fresh database is started.
//
// For the crash tests the environment can make the store kill its own process: TILERUNNER_PREFS_KILL_AT_WRITE=N
// raises SIGKILL as the N-th write (a set, a deletion) arrives, before it takes effect, and
// TILERUNNER_PREFS_WRITE_LOG=FILE appends one line per write to FILE: its number, its key and the number of
// the outermost batch it came in (0 outside any), tab-separated. For the
// full-disk tests TILERUNNER_PREFS_DISK_FULL_AT_WRITE=N (or N-M) makes every commit from the N-th write on
// (until the M-th) fail as on a full disk, the file left untouched.
enum class ForeignFile { Refuse, MoveAside };
std::unique_ptr<PrefStore> OpenPrefStoreFile(const std::filesystem::path& file,
                                             ForeignFile foreign = ForeignFile::Refuse);

// The saved progress in a database file's bytes with the transactions its write-ahead log's bytes commit laid
// over them (a commit cut short or damaged left out), read without touching any file, as a memory store
// holding those rows; null, with why, when the bytes are not a readable database of the game's. This is how a
// file that cannot be copied is read (OpenPrefStoreFile); the fuzz target feeds it outside bytes.
std::unique_ptr<PrefStore> ReadPrefStoreImage(std::string fileBytes, const std::string& logBytes, std::string& why);

// Chooses a store from the `--prefs` option: "memory" gives a memory store; an empty choice gives the
// player's database in `persistentDataDir` (a foreign file there is moved aside); any other text is the path
// of a database file (a foreign one is refused).
std::unique_ptr<PrefStore> OpenPrefStore(std::string_view choice, const std::filesystem::path& persistentDataDir);

// The process-wide store the game reads and writes. Until one is installed it is a memory store, so code
// that runs before start-up (tests among it) never touches the player's saves.
PrefStore& Prefs();

// Installs the process-wide store; null installs a fresh memory store. Answers the previous store.
std::unique_ptr<PrefStore> SetPrefs(std::unique_ptr<PrefStore> store);

}  // namespace engine
