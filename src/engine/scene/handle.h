#pragma once
// Weak handles to engine objects. A handle reads as gone (null) once the object it points at has been
// destroyed, so game code can keep references to objects that other code may destroy.

#include <cstdint>
#include <utility>

namespace engine {

// The shared record behind every handle: the object clears `alive` when it is destroyed; the record itself
// lives until the object and the last handle are gone. Main thread only, so the count is not atomic.
struct LifeBlock {
  uint32_t refs = 1;  // the object's own reference plus one per handle
  bool alive = true;

  static LifeBlock* Acquire(LifeBlock* b) {
    if (b) ++b->refs;
    return b;
  }
  static void Release(LifeBlock* b) {
    if (b && --b->refs == 0) delete b;
  }
};

// A weak reference to T (a GameObject, a Component or anything derived from Object).
// `Get()` answers nullptr once the object is destroyed; comparing two handles compares the objects.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : m_object(object), m_life(object ? LifeBlock::Acquire(LifeOf(object)) : nullptr) {}
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}
  Handle(const Handle& other) : m_object(other.m_object), m_life(LifeBlock::Acquire(other.m_life)) {}
  Handle(Handle&& other) noexcept
      : m_object(std::exchange(other.m_object, nullptr)), m_life(std::exchange(other.m_life, nullptr)) {}
  Handle& operator=(Handle other) noexcept {
    std::swap(m_object, other.m_object);
    std::swap(m_life, other.m_life);
    return *this;
  }
  ~Handle() { LifeBlock::Release(m_life); }

  T* Get() const { return m_life && m_life->alive ? m_object : nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  operator T*() const { return Get(); }

  void Reset() { *this = Handle(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  static LifeBlock* LifeOf(T* object) { return object->LifeRecord(); }
  T* m_object = nullptr;
  LifeBlock* m_life = nullptr;
};

}  // namespace engine
