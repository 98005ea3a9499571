/*
 * Loads the start-up texts for the device's language from an XML table and looks them up by
 * element name. Read chooses the language itself and fills one map, which Get then serves; Get
 * returns a reference into that map, so it is valid only until Dispose.
 */
#include "content/boot/app_language.h"

#include <pugixml.hpp>

#include "engine/assets/asset.h"
#include "engine/base/error.h"
#include "engine/base/lasting.h"
#include "engine/base/log.h"
#include "engine/device/device.h"

namespace App {

AppLanguage& AppLanguage::Instance() { return Engine::Lasting<AppLanguage>(); }

std::string AppLanguage::GetSystemLangugage() {
  using enum Engine::SystemLanguage;
  const Engine::SystemLanguage language = Engine::Device::Current().Language();
  // Every other language falls back to "en", so a table needs both sections to serve all devices.
  return language == Chinese || language == ChineseSimplified || language == ChineseTraditional ? "zh" : "en";
}

void AppLanguage::Read(const Engine::TextAsset& textAsset) {
  const std::string code = GetSystemLangugage();
  Engine::Log::Info("系统语言:{}", code);

  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(textAsset.Bytes().data(), textAsset.Bytes().size());
  if (!parsed) throw Engine::Error("{}: {}", textAsset.Path(), parsed.description());
  const pugi::xml_node language = document.child("Language").child(code.c_str());
  if (!language) throw Engine::Error("{}: Language/{} is missing", textAsset.Path(), code);

  for (const pugi::xml_node& text : language.children()) {
    // Comments and other nodes that aren't elements are skipped. The map isn't emptied first, so
    // reading the same table twice without Dispose throws here.
    if (text.type() == pugi::node_element && !m_texts.emplace(text.name(), text.text().get()).second) {
      throw Engine::Error("{}: {} is listed twice", textAsset.Path(), text.name());
    }
  }
}

const std::string& AppLanguage::Get(const std::string& name) const {
  const auto found = m_texts.find(name);
  if (found == m_texts.end()) throw Engine::Error("the start-up texts have no '{}'", name);
  return found->second;
}

}  // namespace App
