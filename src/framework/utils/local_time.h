// The device's local wall clock.
#pragma once

#include <ctime>

#include "engine/base/time.h"
#include "engine/math/mathf.h"

namespace Framework {

inline std::tm LocalTime() {
  const auto now = Engine::Mathf::ToInt<std::time_t>(Engine::Time::Unix());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace Framework
