/*
 * Ties the C++ classes and enums of the close-up scenes to the names that content and scripts know
 * them by. The class names of the RPG namespace carry an "RPG." prefix, while the two controllers
 * and the inspector go without one.
 */
#include "citylife/battle/register.h"

#include "citylife/battle/debug_unit_attr_inspector.h"
#include "citylife/battle/entity_host.h"
#include "citylife/battle/entity_slg_fight.h"
#include "citylife/battle/rpg_controller.h"
#include "citylife/battle/rpg_host_controller.h"
#include "engine/reflect/type.h"

namespace CityLife {

void RegisterBattle() {
  using Engine::Behaviour;
  Engine::Register<RPGController, Behaviour>("RPGController");
  Engine::Register<RpgHostController, Behaviour>("RpgHostController");
  Engine::Register<DebugUnitAttrInspector, Behaviour>("DebugUnitAttrInspector");
  // Registered ahead of EntityHost and EntitySLGFight, which name it as their base in place of
  // Behaviour.
  Engine::Register<RPG::EntityBase, Behaviour>("RPG.EntityBase");
  Engine::Register<RPG::EntityHost, RPG::EntityBase>("RPG.EntityHost");
  Engine::Register<RPG::EntitySLGFight, RPG::EntityBase>("RPG.EntitySLGFight");
  Engine::Register<RPG::RPGAnimatorComponent, Behaviour>("RPG.RPGAnimatorComponent");

  using State = RPG::EmAniState;
  // The names are listed by hand, so a new enumerator needs an entry here before it can be used by
  // name.
  Engine::RegisterEnum<State>("RPG.EmAniState", {{"None", State::None},
                                                 {"Idle", State::Idle},
                                                 {"Move", State::Move},
                                                 {"Attack", State::Attack},
                                                 {"Fire", State::Fire},
                                                 {"Dead", State::Dead},
                                                 {"IdleTurn", State::IdleTurn}});
  using Kind = RPG::EmEntity;
  Engine::RegisterEnum<Kind>("RPG.EmEntity",
                             {{"None", Kind::None}, {"Host", Kind::Host}, {"SLGFight", Kind::SLGFight}});
}

}  // namespace CityLife
