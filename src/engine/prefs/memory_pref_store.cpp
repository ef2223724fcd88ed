// The memory store: the same behaviour as the database store, kept in a map.
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "engine/prefs/pref_store.h"

namespace engine {
namespace {

class MemoryPrefStore final : public PrefStore {
 public:
  MemoryPrefStore() = default;
  MemoryPrefStore(std::string problem, bool unread) : m_problem(std::move(problem)), m_unread(unread) {}

  bool HasKey(std::string_view key) override { return m_values.find(key) != m_values.end(); }

  int GetInt(std::string_view key, int defaultValue) override { return Get<int>(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) override { return Get<float>(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    return Get<std::string>(key, std::string(defaultValue));
  }

  bool SetInt(std::string_view key, int value) override { return Set(key, value); }
  bool SetFloat(std::string_view key, float value) override { return Set(key, value); }
  bool SetString(std::string_view key, std::string_view value) override { return Set(key, std::string(value)); }

  bool DeleteKey(std::string_view key) override {
    auto it = m_values.find(key);
    if (it != m_values.end()) m_values.erase(it);
    return true;
  }
  bool DeleteAll() override {
    m_values.clear();
    return true;
  }
  void Save() override {}
  // A stand-in refuses to keep anything beyond the session, and says why.
  bool SavesRefused() const override { return !m_problem.empty(); }
  std::string SaveProblem() const override { return m_problem; }
  bool ProgressUnreadable() const override { return m_unread; }
  std::string Describe() const override { return "memory"; }

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
  }
  template <class T>
  bool Set(std::string_view key, T value) {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
      m_values.emplace(std::string(key), std::move(value));
    } else {
      it->second = std::move(value);
    }
    return true;
  }

  std::map<std::string, Value, std::less<>> m_values;
  std::string m_problem;  // why the database it stands in for could not be used
  bool m_unread = false;  // the saved progress it stands in for could not be read
};

}  // namespace

std::unique_ptr<PrefStore> MakeMemoryPrefStore() { return std::make_unique<MemoryPrefStore>(); }

std::unique_ptr<PrefStore> MakeStandInPrefStore(std::string why, bool progressUnread) {
  return std::make_unique<MemoryPrefStore>(std::move(why), progressUnread);
}

}  // namespace engine
