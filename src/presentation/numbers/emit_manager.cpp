/*
 * Hands out floating numbers from a pool and starts them at once or after a random delay. A number
 * is taken from the pool, plays in `view`, and comes back through `ReturnComponent` when it ends;
 * its `m_idle` flag records which side it is on. The font addresses are public so that scripts can
 * replace them, and `FontOrPlain` checks them each time a number is shown.
 */
#include "presentation/numbers/emit_manager.h"

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/scene/timers.h"
#include "engine/toolkit/package.h"
#include "engine/toolkit/stage.h"
#include "framework/singleton/shared_instance.h"
#include "presentation/numbers/emit_component.h"

namespace Presentation {
namespace {

using Engine::Toolkit::Container;
using Owner = Engine::Ref<Engine::Transform>;

constexpr int kHostLayerIndex = 1;

}  // namespace

void EmitManager::Describe(Engine::Type<EmitManager>& type) {
  type.StaticProperty("inst", &inst)
      .Property("normal", &EmitManager::normal)
      .Property("skill", &EmitManager::skill)
      .Property("rpgnormalhurt", &EmitManager::rpgnormalhurt)
      .Property("rpgCritical", &EmitManager::rpgCritical)
      .Property("heal", &EmitManager::heal)
      .Property("rpgEnergy", &EmitManager::rpgEnergy)
      .ReadOnly("view", &EmitManager::view)
      .Method("Emit", Engine::Pick<Owner, int, int64_t, float, bool>(&EmitManager::Emit))
      .Method("Emit", Engine::Pick<Owner, int, int64_t, float, bool, float>(&EmitManager::Emit))
      .Method("Emit2", &EmitManager::Emit2)
      .Method("ReturnComponent", &EmitManager::ReturnComponent);
}

EmitManager& EmitManager::inst() { return *Framework::SharedInstance<EmitManager>(); }

EmitManager::EmitManager() : view(std::make_shared<Container>()) {
  // The cast gives null for a child of another kind, and the throw then comes before `view` is
  // attached to anything.
  const auto host = std::dynamic_pointer_cast<Container>(Engine::Toolkit::Stage::Root().GetChildAt(kHostLayerIndex));
  if (!host) throw Engine::Error("the UI root's child {} is not a container", kHostLayerIndex);
  host->AddChild(*view);
}

void EmitManager::Emit(Owner owner, int type, int64_t hurt, float offset, bool critical) {
  if (owner) TakeComponent()->Play(owner, type, hurt, offset, critical);
}

void EmitManager::Emit(Owner owner, int type, int64_t hurt, float offset, bool critical, float random_delay) {
  Emit2(owner, type, hurt, 0, offset, critical, random_delay);
}

void EmitManager::Emit2(Owner owner, int type, int64_t hurt, float x_offset, float y_offset, bool critical,
                        float random_delay) {
  if (!owner) return;
  // The number is taken now, not when the timer fires, so it is out of the pool during the wait.
  // If the owner disappears meanwhile, the first position update cancels the run.
  Engine::Timers::After(Engine::Random::Range(0.0f, random_delay), [=, number = TakeComponent()] {
    number->Play2(owner, type, hurt, x_offset, y_offset, critical);
  });
}

void EmitManager::ReturnComponent(EmitComponent& number) {
  // Only the first return of a run is stored. A second entry for the same number would let
  // `TakeComponent` hand it to two units at once.
  if (!std::exchange(number.m_idle, true)) _componentPool.push_back(Engine::Share(number));
}

std::string EmitManager::FontOrPlain(const std::string& url) {
  if (url.empty() || Engine::Toolkit::Package::HasFont(url)) return url;
  // `insert` reports true only for a new address, so a font used by many numbers is logged once.
  if (m_missingFonts.insert(url).second) {
    const std::string_view address = std::string_view(url).substr(url.starts_with("ui://") ? 5 : 0);
    const std::string_view package = address.substr(0, address.find('/'));
    Engine::Log::Warning(
        "The floating numbers have no font {0}, and show in the plain font until it is there: add the UI package {1} "
        "(Assets/GameRes/UI/{1}.bytes, with its atlas) and have a script call "
        "UIPackageManager.Instance:AddPackage(\"{1}\") "
        "before the numbers show, or point EmitManager.inst at fonts that the game has.",
        url, package);
  }
  return {};
}

std::shared_ptr<EmitComponent> EmitManager::TakeComponent() {
  // The pool grows by need: a new number is made only when none is idle, and the one returned last
  // is reused first.
  if (_componentPool.empty()) return std::make_shared<EmitComponent>();
  auto number = std::move(_componentPool.back());
  _componentPool.pop_back();
  number->m_idle = false;
  return number;
}

}  // namespace Presentation
