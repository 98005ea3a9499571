// Settings assets that have usable defaults.
#pragma once

#include "engine/application/settings.h"

namespace Ostrel {

/// The application's settings asset of that name, or else one with the defaults. Loaded once for each class.
template <class T>
T& SettingsOrDefault(std::string_view name) {
  static const std::shared_ptr<T> instance = [name] {
    const std::shared_ptr<T> shipped = Engine::Settings::Load<T>(name);
    return shipped ? shipped : std::make_shared<T>();
  }();
  return *instance;
}

}  // namespace Ostrel
