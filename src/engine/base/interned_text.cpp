/*
 * Stores each distinct text once in a lasting set, whose elements keep their addresses as it
 * grows, and represents empty text by a null pointer.
 */
#include "engine/base/interned_text.h"

#include <unordered_set>

#include "engine/base/lasting.h"

namespace Engine {
namespace {

struct Table {
  const std::string none;
  std::unordered_set<std::string> texts;
};

}  // namespace

InternedText::InternedText(const std::string& text)
    : m_text(text.empty() ? nullptr : &*Lasting<Table>().texts.insert(text).first) {}

const std::string& InternedText::Text() const { return m_text ? *m_text : Lasting<Table>().none; }

}  // namespace Engine
