// The root of everything that a scene owns, and the ways to end it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ref.h"

namespace Engine {

class TypeInfo;
template <class T>
class Type;

/// A `GameObject` or a component. Hold one by `Ref`. Its memory is freed only between frames, so a pointer or a
/// reference stays good, though perhaps to a destroyed object, until the frame ends.
class Object {
 public:
  static void Describe(Type<Object>& type);

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { m_handle.Release(); }

  static void* operator new(size_t size);
  static void operator delete(void* place, size_t size);

  ObjectHandle Handle() const { return m_handle; }
  /// Never 0, never used again, and rising in order of creation.
  int32_t InstanceId() const { return m_handle.Id(); }
  bool IsDestroyed() const { return !m_handle.IsAlive(); }
  const TypeInfo& GetType() const { return *m_type; }

  /// A component goes by its object's name.
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;

 protected:
  Object() = default;

 private:
  friend class Lifecycle;

  ObjectHandle m_handle = ObjectHandle::Acquire();
  const TypeInfo* m_type = nullptr;
};

/// Bytes from the slabs that objects of the same size come from: no header, no rounding beyond a multiple of 8, and
/// kept for the next taker when given back. `size` is a multiple of 8, and the same when given back.
void* TakeSlabBytes(size_t size);
void GiveSlabBytes(void* place, size_t size);
/// How many bytes of slabs have been taken so far, in use or kept for the next taker. They lie outside the general
/// heap, so that a count of its bytes leaves them out.
size_t SlabBytes();

/// For a scene object's small arrays of pointers, which the general heap would round up and prefix.
template <class T>
struct SlabAllocator {
  static_assert(sizeof(T) % 8 == 0);
  using value_type = T;

  SlabAllocator() = default;
  template <class U>
  SlabAllocator(const SlabAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor): as allocators convert

  T* allocate(size_t count) { return static_cast<T*>(TakeSlabBytes(count * sizeof(T))); }
  void deallocate(T* place, size_t count) { GiveSlabBytes(place, count * sizeof(T)); }
  friend bool operator==(SlabAllocator /*a*/, SlabAllocator /*b*/) { return true; }
};

/// Destroys an object with its children, or one component, after this frame's late updates or `delay` scaled seconds.
/// Until then it lives on as before. A false handle is ignored; a transform or a part of a template throws.
void Destroy(Ref<Object> object, float delay = 0);

/// The same inside the call: `OnDisable`, then `OnDestroy`, parents first, and every handle is false.
void DestroyImmediate(Ref<Object> object);

/// Lets a root object, or the one that a component is on, survive scene loads. Anything else only logs a warning.
void DontDestroyOnLoad(Ref<Object> object);

}  // namespace Engine
