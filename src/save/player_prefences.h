#pragma once
// The gate through which game code reads and writes the engine's preference store.
//
// One switch, m_Is_Enable, on from process start. While it is off every read answers a fixed fallback
// (integers -1, floats -1.0, texts empty, keys absent) and every write or deletion is dropped, so the
// game can run without touching the player's saves. The store itself commits every write, so Save has
// nothing left to do. Writes that must agree (a value and its check entry, a run's result) are made inside
// one Batch, which commits them together.

#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

class PlayerPrefences {
 public:
  static inline bool m_Is_Enable = true;

  static int GetInt(std::string_view key);
  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key);
  static float GetFloat(std::string_view key, float defaultValue);
  static std::string GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // A scope whose writes are committed to the store together, in one transaction, when it ends; batches
  // nest, and reads see the writes at once. A process killed inside it keeps none of them.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    engine::PrefStore* m_store;
  };

  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
  // Folds the store's write log back into its file (the SQLite store): for a moment when many writes were
  // just made. Every write is committed already, so nothing is lost without it.
  static void Flush();
  // True once the store refuses writes for good (a read-only file): this session's changes live in memory.
  static bool SavesRefused();
  // Why this session's changes are not being saved, in the player's words; empty while they are.
  static std::string SaveProblem();
  // True when the saved progress could not be read at all, so this session started without it.
  static bool ProgressUnreadable();
  // "memory" or the database file the store keeps its values in.
  static std::string Describe();
};
