// The content runtime's log: errors always, the rest only while the switch is on.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/function_ref.h"
#include "engine/base/log.h"

namespace Ostrel {

class Logger {
 public:
  static inline bool Loggable = true;

  template <class... Args>
  static void I(fmt::format_string<Args...> format, Args&&... args) {
    if (Loggable) Engine::Log::Info(format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void W(fmt::format_string<Args...> format, Args&&... args) {
    if (Loggable) Engine::Log::Warning(format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void E(fmt::format_string<Args...> format, Args&&... args) {
    Engine::Log::Error(format, std::forward<Args>(args)...);
  }

  /// Runs `action` and logs how long it took, whatever the switch says.
  static void T(Engine::FunctionRef<void()> action, std::string_view name);

  /// A class as log lines name it: without its namespace.
  static std::string ClassName(const std::type_info& type);
};

}  // namespace Ostrel
