// An animator controller's JSON, driving an object through its states.
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "support.h"

namespace Fuzz {

std::vector<std::string> Seeds() { return {Specimen("animator.json")}; }

void Use(const std::string& bytes) {
  Stage();
  // Read once per process and kept, since every input pairs its own controller bytes with this
  // same clip.
  static const std::string clip = Specimen("clip.json");
  Overlay store({{"Assets/Specimen.controller", bytes}, {"Assets/slide.json", clip}});
  const auto animator = Testing::Make<Engine::Animator>();
  Engine::GameObject::Create("Arm", animator->GetTransform());
  animator->SetController(store.Load<Engine::AnimatorController>("Assets/Specimen.controller"));
  animator->SetTrigger("go");
  // Three steps run after the trigger and three more after the integer, so each parameter has
  // updates of its own to act in.
  Play();
  animator->SetInteger("level", 9);
  Play();
  DestroyImmediate(animator->GetGameObject());
}

}  // namespace Fuzz
