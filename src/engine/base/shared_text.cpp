/*
 * Finds or creates the one entry for a text in a process-wide set and counts its holders; when the
 * last one lets go, Forget removes it. The empty text has no entry: it is a null pointer, for
 * which Text gives the table's none.
 */
#include "engine/base/shared_text.h"

#include <functional>
#include <unordered_set>

#include "engine/base/lasting.h"

namespace Engine {

struct SharedText::Table {
  // With is_transparent, find takes a string_view directly, so a look-up builds no Entry.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
    size_t operator()(const Entry* entry) const noexcept { return (*this)(entry->text); }
  };
  struct Equal {
    using is_transparent = void;
    static std::string_view Of(std::string_view text) { return text; }
    static std::string_view Of(const Entry* entry) { return entry->text; }
    bool operator()(const auto& a, const auto& b) const noexcept { return Of(a) == Of(b); }
  };

  const std::string none;
  std::unordered_set<Entry*, Hash, Equal> entries;
};

SharedText::SharedText(std::string_view text) {
  if (text.empty()) return;
  auto& entries = Lasting<Table>().entries;
  if (const auto found = entries.find(text); found != entries.end()) {
    m_entry = *found;
    ++m_entry->holders;
  } else {
    // A new entry starts with holders at 1, which stands for this object.
    m_entry = *entries.insert(new Entry{std::string(text)}).first;
  }
}

const std::string& SharedText::Text() const { return m_entry ? m_entry->text : Lasting<Table>().none; }

size_t SharedText::Count() { return Lasting<Table>().entries.size(); }

void SharedText::Forget(Entry* entry) {
  // Erasing reads the entry's text for its hash, so it must come before the delete.
  Lasting<Table>().entries.erase(entry);
  delete entry;
}

}  // namespace Engine
