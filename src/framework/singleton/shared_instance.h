// The one instance of a plain class that scripts may also construct for themselves.
#pragma once

#include <memory>

namespace Framework {

/// Made on first use and never released. A constructor that throws is tried again at the next use.
template <class T>
const std::shared_ptr<T>& SharedInstance() {
  static const auto* const instance = new std::shared_ptr<T>(std::make_shared<T>());
  return *instance;
}

}  // namespace Framework
