// The exception behind every "fails with an error", and the checks that raise it.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// The frame loop logs it and goes on; the Lua binding turns it into a script error.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}

  template <class First, class... Rest>
  Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

[[noreturn]] void ThrowMissing(std::string_view what);
[[noreturn]] void ThrowOutOfRange(int64_t index, size_t size);

/// Dereferences a pointer, handle or optional; throws "<what> is missing" when it is empty.
template <class Pointer>
decltype(auto) Require(const Pointer& pointer, std::string_view what) {
  if (!pointer) ThrowMissing(what);
  return *pointer;
}

/// `items[index]` for an index that comes from a script or a file.
template <class Items>
decltype(auto) At(Items& items, int64_t index) {
  if (index < 0 || static_cast<uint64_t>(index) >= std::size(items)) ThrowOutOfRange(index, std::size(items));
  return items[static_cast<size_t>(index)];
}

}  // namespace Engine
