#pragma once
// The backing array of a collection. Its capacity is the number of logical slots a caller sees (through
// ToArray and in the collections' rules, which grow one slot at a time); underneath it keeps spare room so
// that growing by one slot is amortised constant time. Slots past the capacity always hold the default
// value, so a slot that growth exposes reads as default.

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace ArrayUtils {

template <class T>
class SlotStorage {
 public:
  SlotStorage() = default;
  explicit SlotStorage(int capacity) { Create(capacity); }
  SlotStorage(const SlotStorage& other) { CopyFrom(other); }
  SlotStorage& operator=(const SlotStorage& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }
  SlotStorage(SlotStorage&&) noexcept = default;
  SlotStorage& operator=(SlotStorage&&) noexcept = default;

  bool Exists() const { return m_data != nullptr; }
  int Capacity() const { return m_capacity; }

  // A new array of `capacity` default slots (0 or more).
  void Create(int capacity) {
    m_capacity = std::max(capacity, 0);
    m_reserved = m_capacity;
    m_data = std::make_unique<T[]>(static_cast<size_t>(m_reserved));
  }
  void Drop() {
    m_data.reset();
    m_capacity = 0;
    m_reserved = 0;
  }

  // One more slot. With an insert position k (0 <= k < capacity) the slots from k on move up one and
  // slot k becomes default; otherwise the new slot is the last one and holds the default value.
  void GrowByOne(std::optional<int> insertAt) {
    if (m_capacity == m_reserved) {
      int reserve = std::max(4, m_reserved * 2);
      auto bigger = std::make_unique<T[]>(static_cast<size_t>(reserve));
      std::move(m_data.get(), m_data.get() + m_capacity, bigger.get());
      m_data = std::move(bigger);
      m_reserved = reserve;
    }
    ++m_capacity;
    if (insertAt && *insertAt >= 0 && *insertAt < m_capacity - 1) {
      T* first = m_data.get() + *insertAt;
      std::move_backward(first, m_data.get() + m_capacity - 1, m_data.get() + m_capacity);
      *first = T{};
    }
  }

  T& operator[](int index) { return m_data[static_cast<size_t>(index)]; }
  const T& operator[](int index) const { return m_data[static_cast<size_t>(index)]; }

  // The logical slots; an empty span with no data while no array exists.
  std::span<T> Span() { return m_data ? std::span<T>(m_data.get(), static_cast<size_t>(m_capacity)) : std::span<T>(); }
  std::span<const T> Span() const {
    return m_data ? std::span<const T>(m_data.get(), static_cast<size_t>(m_capacity)) : std::span<const T>();
  }

 private:
  void CopyFrom(const SlotStorage& other) {
    if (!other.m_data) {
      Drop();
      return;
    }
    Create(other.m_capacity);
    std::copy(other.m_data.get(), other.m_data.get() + other.m_capacity, m_data.get());
  }

  std::unique_ptr<T[]> m_data;
  int m_capacity = 0;
  int m_reserved = 0;
};

}  // namespace ArrayUtils
