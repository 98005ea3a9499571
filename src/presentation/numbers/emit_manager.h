// Shows damage, heal, critical and energy numbers over units, and keeps the idle ones for reuse.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/toolkit/container.h"

namespace Presentation {

class EmitComponent;

/// For the arguments see `EmitComponent`. With no owner nothing happens.
class EmitManager : public Engine::Shared {
 public:
  static void Describe(Engine::Type<EmitManager>& type);

  /// Made on first use; a failure to make it is tried again at the next.
  static EmitManager& inst();

  /// Throws unless the root's second child is a container, to hold `view`.
  EmitManager();

  void Emit(Engine::Ref<Engine::Transform> owner, int type, int64_t hurt, float offset, bool critical);
  /// These two start after up to `random_delay` scaled seconds.
  void Emit(Engine::Ref<Engine::Transform> owner, int type, int64_t hurt, float offset, bool critical,
            float random_delay);
  void Emit2(Engine::Ref<Engine::Transform> owner, int type, int64_t hurt, float x_offset, float y_offset,
             bool critical, float random_delay);
  /// Does nothing for one that is idle already.
  void ReturnComponent(EmitComponent& number);

  // The bitmap fonts of the number types.
  std::string normal = "ui://EmitNumbers/rpgnormalhurt";
  std::string skill = "ui://EmitNumbers/skill";
  std::string rpgnormalhurt = "ui://EmitNumbers/rpgnormalhurt";
  std::string rpgCritical = "ui://EmitNumbers/skill";
  std::string heal = "ui://EmitNumbers/heal";
  std::string rpgEnergy = "ui://EmitNumbers/rpgHuang";

  /// `url` when a package that has been added holds that font; otherwise empty, for the plain font, with one warning
  /// for each such font that names what to add.
  std::string FontOrPlain(const std::string& url);

  /// The layer of the running numbers.
  std::shared_ptr<Engine::Toolkit::Container> view;

 private:
  std::shared_ptr<EmitComponent> TakeComponent();

  std::vector<std::shared_ptr<EmitComponent>> _componentPool;
  std::set<std::string, std::less<>> m_missingFonts;
};

}  // namespace Presentation
