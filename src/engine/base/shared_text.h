// A text that many objects may hold at once, such as the name that every copy of a template has.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// Equal texts share one copy, which is freed when its last holder lets go: a pointer each, however many hold it.
/// Main thread only.
class SharedText {
 public:
  SharedText() = default;
  explicit SharedText(std::string_view text);
  SharedText(const SharedText& other) : m_entry(other.m_entry) {
    if (m_entry) ++m_entry->holders;
  }
  SharedText(SharedText&& other) noexcept : m_entry(std::exchange(other.m_entry, nullptr)) {}
  SharedText& operator=(SharedText other) noexcept {
    std::swap(m_entry, other.m_entry);
    return *this;
  }
  ~SharedText() { Release(); }

  const std::string& Text() const;
  bool empty() const { return m_entry == nullptr; }

  /// How many distinct texts are held, for tests.
  static size_t Count();

 private:
  struct Entry {
    std::string text;
    size_t holders = 1;
  };
  struct Table;

  void Release() {
    if (m_entry && --m_entry->holders == 0) Forget(m_entry);
  }
  static void Forget(Entry* entry);

  Entry* m_entry = nullptr;
};

}  // namespace Engine
