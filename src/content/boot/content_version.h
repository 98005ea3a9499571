// The five-part version of the content.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace App {

/// `b` counts builds of the application, which only the store can bring; `c` to `e` count content updates.
struct ContentVersion {
  /// The first five parts of "1.2.0.0.7". Throws when there are fewer, or when one is no integer.
  static ContentVersion Parse(std::string_view text);

  std::string Text() const;

  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
  int32_t e = 0;
};

}  // namespace App
