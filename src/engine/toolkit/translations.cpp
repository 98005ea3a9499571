/*
 * Keeps one table of translated texts by name, filled from XML and read by text fields as they are
 * assembled.
 */
#include "engine/toolkit/translations.h"

#include <pugixml.hpp>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/lasting.h"

namespace Engine::Toolkit::Translations {
namespace {

struct Texts : std::unordered_map<std::string, std::string> {};

}  // namespace

void SetSource(std::string_view xml) {
  pugi::xml_document document;
  // Parsing ends before the old table is cleared, which keeps that table whole when this throws.
  if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw Error("the translated strings are damaged at byte {}: {}", result.offset, result.description());
  }
  auto& texts = Lasting<Texts>();
  texts.clear();
  for (const pugi::xml_node entry : document.document_element().children("string")) {
    // Of two entries with the same name the later wins, and one without a name goes under the
    // empty string.
    texts[entry.attribute("name").value()] = entry.text().get();
  }
}

const std::string* Find(const std::string& name) {
  const auto& texts = Lasting<Texts>();
  const auto found = texts.find(name);
  // Points into the table, so it holds only until the next `SetSource`.
  return found != texts.end() ? &found->second : nullptr;
}

}  // namespace Engine::Toolkit::Translations
