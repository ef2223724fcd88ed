#pragma once
// What one layout pass of the toolkit knows while it runs: world matrices computed once per object, the
// camera view, and the frame number.

#include <cstdint>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_types.h"

namespace engine::detail {

// A map from pointers to values for the length of one pass, kept from pass to pass: Clear forgets every
// entry at once without freeing, so that a pass allocates nothing once the table has grown to the size
// of the interface. Open addressing, linear probing, at most half full.
template <class Key, class Value>
class PassMap {
 public:
  void Clear() {
    if (++m_pass == 0) {  // the stamps went round: forget them for real
      for (Slot& s : m_slots) s.pass = 0;
      m_pass = 1;
    }
    m_count = 0;
  }
  // The entry of `key`, or null.
  Value* Find(const Key* key) {
    if (m_slots.empty()) return nullptr;
    for (size_t i = Start(key);; i = (i + 1) & m_mask) {
      Slot& s = m_slots[i];
      if (s.pass != m_pass) return nullptr;
      if (s.key == key) return &s.value;
    }
  }
  // Stores a value for a key not in the map.
  void Insert(const Key* key, const Value& value) {
    if ((m_count + 1) * 2 > m_slots.size()) Grow();
    for (size_t i = Start(key);; i = (i + 1) & m_mask) {
      Slot& s = m_slots[i];
      if (s.pass == m_pass) continue;
      s = {key, m_pass, value};
      ++m_count;
      return;
    }
  }

 private:
  struct Slot {
    const Key* key = nullptr;
    uint32_t pass = 0;
    Value value{};
  };
  size_t Start(const Key* key) const {
    uint64_t h = reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32) & m_mask;
  }
  void Grow() {
    std::vector<Slot> old;
    old.swap(m_slots);
    const uint32_t pass = m_pass;
    m_slots.assign(old.empty() ? 256 : old.size() * 2, Slot{});
    m_mask = m_slots.size() - 1;
    m_pass = 1;
    m_count = 0;
    for (const Slot& s : old) {
      if (s.pass == pass) Insert(s.key, s.value);
    }
  }

  std::vector<Slot> m_slots;
  size_t m_mask = 0;
  size_t m_count = 0;
  uint32_t m_pass = 1;
};

struct UIFrameContext {
  uint64_t frame = 0;
  PassMap<Transform, Matrix4> worlds;

  // The object's local-to-world matrix, from its parent's (each computed once per pass).
  Matrix4 World(const Transform* t);
};

Matrix4 LocalMatrix(const Transform* t);

}  // namespace engine::detail
