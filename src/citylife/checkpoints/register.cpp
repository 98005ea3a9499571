/*
 * Registers six trigger behaviours under their "RPG." names. Each gives `Behaviour` as its base,
 * so the shared class `CheckpointBase` does not appear here.
 */
#include "citylife/checkpoints/register.h"

#include "citylife/checkpoints/air_wall.h"
#include "citylife/checkpoints/timeline_checkpoint.h"
#include "engine/reflect/type.h"

namespace CityLife {

void RegisterCheckpoints() {
  using Engine::Behaviour;
  Engine::Register<RPG::Checkpoint, Behaviour>("RPG.Checkpoint");
  Engine::Register<RPG::BattleCheckPoint, Behaviour>("RPG.BattleCheckPoint");
  Engine::Register<RPG::BoxCheckpoint, Behaviour>("RPG.BoxCheckpoint");
  Engine::Register<RPG::MoveCheckpoint, Behaviour>("RPG.MoveCheckpoint");
  // This type and the next come from their own headers; the four above share one.
  Engine::Register<RPG::TimelineCheckpoint, Behaviour>("RPG.TimelineCheckpoint");
  Engine::Register<RPG::AirWall, Behaviour>("RPG.AirWall");
}

}  // namespace CityLife
