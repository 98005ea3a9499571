// The texts that the player sees before any content has loaded.
#pragma once

#include <map>
#include <string>

namespace Engine {
class TextAsset;
}

namespace App {

class AppLanguage {
 public:
  static AppLanguage& Instance();
  /// "zh" or "en".
  static std::string GetSystemLangugage();

  /// Adds the elements under "Language/<code>". Throws on malformed XML, a missing language, and a key that it has.
  void Read(const Engine::TextAsset& textAsset);
  /// Throws on a missing key.
  const std::string& Get(const std::string& name) const;
  bool Has(const std::string& name) const { return m_texts.contains(name); }
  void Dispose() { m_texts.clear(); }

 private:
  std::map<std::string, std::string> m_texts;
};

}  // namespace App
