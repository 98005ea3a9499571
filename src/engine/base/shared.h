// The base of plain objects that are shared with Lua or named in content.
#pragma once

#include <memory>

namespace Engine {

template <class T>
class Type;

/// Always owned by a `std::shared_ptr`. One object is one Lua value, of its most derived described class.
class Shared : public std::enable_shared_from_this<Shared> {
 public:
  virtual ~Shared() = default;
};

/// Another owner of an object that a `std::shared_ptr` already owns.
template <class T>
std::shared_ptr<T> Share(T& object) {
  return std::shared_ptr<T>(object.shared_from_this(), &object);
}

}  // namespace Engine
