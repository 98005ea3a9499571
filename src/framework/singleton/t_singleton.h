// The base of plain classes that have one instance.
#pragma once

#include <memory>
#include <type_traits>

namespace Tolvane {

/// `T` keeps its constructor private and befriends `TSingleton<T>`. To reach Lua it also derives from
/// `Engine::Shared`, and describes `StaticProperty("Instance", &T::Instance)`.
template <class T>
class TSingleton {
 public:
  TSingleton(const TSingleton&) = delete;
  TSingleton& operator=(const TSingleton&) = delete;

  /// Made on first use, from any thread, and never released.
  static T& Instance() {
    static_assert(!std::is_default_constructible_v<T>, "class must contain a private constructor");
    static const auto* const instance = new std::shared_ptr<T>(new T());
    return **instance;
  }

 protected:
  TSingleton() = default;
  ~TSingleton() = default;
};

}  // namespace Tolvane
