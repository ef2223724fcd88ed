#pragma once
// The keyed registry that the event bus and the state, screen and data-module registries are built on.
//
// Keys are answered in the order they were first registered (a replaced value keeps its key's place), so
// walks over all screens or all states follow registration order and never the hash order. Values are
// stored in nodes that do not move when other keys come and go, so a reference taken from Find stays good
// until its own key is unregistered.

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class RegisterAble {
 public:
  RegisterAble() = default;
  virtual ~RegisterAble() = default;

  // Stores the value under the key, replacing any value already there.
  void Register(const K& key, V value) {
    auto [it, inserted] = m_registed.try_emplace(key, std::move(value));
    if (inserted) {
      m_keys.push_back(key);
    } else {
      it->second = std::move(value);
    }
  }

  // Removes the key when present; nothing happens otherwise.
  void UnRegister(const K& key) {
    if (m_registed.erase(key) == 0) return;
    m_keys.erase(std::find(m_keys.begin(), m_keys.end(), key));
  }

  // The value under the key, or the empty value when the key is absent.
  V GetByKey(const K& key) const {
    auto it = m_registed.find(key);
    return it == m_registed.end() ? V{} : it->second;
  }

  // The stored value itself, or null when the key is absent.
  V* Find(const K& key) {
    auto it = m_registed.find(key);
    return it == m_registed.end() ? nullptr : &it->second;
  }
  const V* Find(const K& key) const {
    auto it = m_registed.find(key);
    return it == m_registed.end() ? nullptr : &it->second;
  }

  bool ContainsKey(const K& key) const { return m_registed.count(key) != 0; }
  int Count() const { return static_cast<int>(m_keys.size()); }

  // The live key collection, in registration order.
  const std::vector<K>& GetAllKeys() const { return m_keys; }

 protected:
  std::unordered_map<K, V> m_registed;
  std::vector<K> m_keys;
};
