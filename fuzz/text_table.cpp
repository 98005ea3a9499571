// The start-up text table, the texts shown before any content has loaded.
#include "content/boot/app_language.h"
#include "engine/assets/asset.h"
#include "support.h"

namespace Fuzz {

std::vector<std::string> Seeds() { return {SampleFile("Assets/AppRes/Scenes/Language.xml")}; }

void Use(const std::string& bytes) {
  App::AppLanguage texts;
  texts.Read(Engine::TextAsset(bytes));
  texts.Get("Tip");
}

}  // namespace Fuzz
