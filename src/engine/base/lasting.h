// Process-wide state without an order of destruction to get wrong.
#pragma once

namespace Engine {

/// The one `T` of the process: made on first use and never destroyed, so destructors of statics may still use it.
/// Give each use a type of its own, in the unnamed namespace of its file.
template <class T>
T& Lasting() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace Engine
