/*
 * Registers the worker's machine first and then the training soldier's, which names the worker's
 * as its base type.
 */
#include "citylife/workers/register.h"

#include "citylife/workers/train_soldiers_fms.h"
#include "citylife/workers/worker_fms.h"
#include "engine/reflect/type.h"

namespace CityLife {

void RegisterWorkers() {
  Engine::Register<Client::FSM::WorkerFMS, Client::SceneFSM>("Client.FSM.WorkerFMS");
  Engine::Register<Client::FSM::TrainSoldiersFMS, Client::FSM::WorkerFMS>("Client.FSM.TrainSoldiersFMS");
}

}  // namespace CityLife
