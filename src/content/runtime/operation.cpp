/*
 * Queues started operations and advances them in passes. `Start` only appends to the list; a later
 * pass calls `Update` until the status is final, then takes the operation out and runs its
 * callback.
 */
#include "content/runtime/operation.h"

#include "content/loadables/instantiate_object.h"
#include "content/runtime/logger.h"
#include "content/runtime/pass.h"

namespace Ostrel {

std::deque<std::shared_ptr<Operation>> Operation::Processing;

void Operation::Process(std::shared_ptr<Operation> operation) {
  operation->status = OperationStatus::Processing;
  Processing.push_back(std::move(operation));
}

void Operation::UpdateOperations() {
  const bool finished = RunPass(Processing, UpdateUntilDone<Operation>, [](Operation& operation) {
    if (operation.status == OperationStatus::Failed) {
      Logger::E("Unable to complete {0} with error: {1}", Logger::ClassName(typeid(operation)), operation.error);
    }
    operation.Complete();
  });
  // Skipped in a frame whose budget ran out during the pass.
  if (finished) InstantiateObject::UpdateObjects();
}

void Operation::Start() { Process(Engine::Share(*this)); }

void Operation::Finish(std::string errorCode) {
  error = std::move(errorCode);
  status = error.empty() ? OperationStatus::Success : OperationStatus::Failed;
  progress = 1;
}

// The callback is moved out before it runs, so it is called once and may set a new one.
void Operation::Complete() { std::exchange(completed, {})(*this); }

}  // namespace Ostrel
