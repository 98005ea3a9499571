// A text that thousands of objects have in common, such as an asset's path, at the cost of a pointer each.
#pragma once

#include <string>

namespace Engine {

/// Every distinct text is kept for the life of the process, so it suits names from content, not text that scripts make
/// up. Main thread only.
class InternedText {
 public:
  InternedText() = default;
  InternedText(const std::string& text);

  const std::string& Text() const;
  operator const std::string&() const { return Text(); }
  bool empty() const { return m_text == nullptr; }

  friend bool operator==(InternedText, InternedText) = default;

 private:
  const std::string* m_text = nullptr;
};

}  // namespace Engine
