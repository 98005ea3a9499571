// Weak, checked handles to what the scene owns.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Engine {

/// Names one scene object for the life of the process. The instance id doubles as the slot's generation.
class ObjectHandle {
 public:
  static ObjectHandle Acquire();
  /// Makes every copy of this handle dead.
  void Release() const;

  bool IsAlive() const { return s_occupants[m_slot] == m_id; }
  int32_t Id() const { return m_id; }
  /// Its place in the table that `IsAlive` reads. The lowest vacant place is taken first, so that handles made one
  /// after another lie in turn there too, however many went before them.
  uint32_t Slot() const { return m_slot; }

  /// How many handles are alive: objects and components together, those of loaded templates included.
  static size_t LiveCount();

 private:
  static const int32_t* s_occupants;

  uint32_t m_slot = 0;
  int32_t m_id = 0;
};

[[noreturn]] void ThrowDeadRef(bool was_set);

/// False when empty or once its object is destroyed; `->` and `*` on a false one throw. `T` is `GameObject`, a
/// component class or an interface of one, and may be only declared where the handle is merely stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object, ObjectHandle handle) : m_object(object), m_handle(object ? handle : ObjectHandle()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object)
      : m_object(object), m_handle(object ? object->Handle() : ObjectHandle()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : m_object(other.Get()), m_handle(other.Handle()) {}

  explicit operator bool() const { return m_handle.IsAlive(); }
  /// Null when false. The pointer is good until the end of the frame.
  T* Get() const { return m_handle.IsAlive() ? m_object : nullptr; }
  T& operator*() const {
    if (!m_handle.IsAlive()) ThrowDeadRef(m_handle.Id() != 0);
    return *m_object;
  }
  T* operator->() const { return &**this; }

  /// Still answers after the object is destroyed; 0 only for a handle that was never set.
  int32_t InstanceId() const { return m_handle.Id(); }
  ObjectHandle Handle() const { return m_handle; }

  /// False when the object is not a `U`.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()), m_handle);
  }

  /// A destroyed object equals none.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* m_object = nullptr;
  ObjectHandle m_handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
