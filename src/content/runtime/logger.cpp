/*
 * Times an action for the log and shortens a class's mangled name to its last part.
 */
#include "content/runtime/logger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/text.h"
#include "engine/base/time.h"

namespace Ostrel {

void Logger::T(Engine::FunctionRef<void()> action, std::string_view name) {
  const double start = Engine::Time::Real();
  action();
  // Not reached when `action` throws.
  Engine::Log::Info("{}", Engine::Format("{0} with {1:f4}s.", {name, Engine::Time::Real() - start}));
}

std::string Logger::ClassName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence `free` as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = demangled ? demangled.get() : type.name();
  // Without a colon, `rfind` gives npos, and npos + 1 wraps to 0: the whole name stays.
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace Ostrel
