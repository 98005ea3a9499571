// A template's JSON: imported beside the sample's files, instantiated on a stage, and played for a while.
#include <set>

#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/game_object.h"
#include "engine/toolkit/stage.h"
#include "engine/ui/graphic.h"
#include "support.h"

namespace Fuzz {

constexpr size_t kLargestSeed = 9000;

/// The sample's small templates, as far as each states a class that none before it did.
std::vector<std::string> Seeds() {
  std::vector<std::string> varied;
  std::set<std::string> classes;
  for (const std::string& text : SampleFiles(".prefab")) {
    if (text.size() > kLargestSeed) continue;
    const size_t known = classes.size();
    const auto pieces = Engine::Split(text, '"');
    for (size_t i = 0; i + 2 < pieces.size(); ++i) {
      if (pieces[i] == "type") classes.emplace(pieces[i + 2]);
    }
    if (classes.size() > known) varied.push_back(text);
  }
  return varied;
}

void Use(const std::string& bytes) {
  Stage();
  Overlay store({{"Assets/Specimen.prefab", bytes}});
  const auto object =
      Instantiate(Engine::Require(store.Load<Engine::Template>("Assets/Specimen.prefab"), "the template").Root());
  if (object && object->GetComponent<Engine::Graphic>()) {
    object->GetTransform().SetParent(Engine::GameObject::Find("/Canvas")->GetTransform(), false);
  }
  Play();
  if (object) DestroyImmediate(object);
}

}  // namespace Fuzz
