// The base of the content runtime's asynchronous operations, which the driver advances once a frame.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/shared.h"

namespace Ostrel {

enum class OperationStatus : int32_t { Idle, Processing, Success, Failed };

/// Fails by carrying an error text: nothing is thrown to whoever waits for it.
class Operation : public Engine::Shared {
 public:
  /// In the order in which they were started.
  static std::deque<std::shared_ptr<Operation>> Processing;

  static void Process(std::shared_ptr<Operation> operation);
  /// The driver's operation pass.
  static void UpdateOperations();

  /// Makes a `T` and starts it.
  template <class T, class... Args>
  static std::shared_ptr<T> Launch(Args&&... args) {
    auto operation = std::make_shared<T>(std::forward<Args>(args)...);
    operation->Start();
    return operation;
  }

  virtual void Start();
  /// Also called once after `Cancel` or an early `Finish`. What it throws fails the operation.
  virtual void Update() {}

  /// An empty text is success. The callback runs in the next operation pass.
  void Finish(std::string errorCode = {});
  void Cancel() { Finish("User Cancel."); }
  void Complete();
  bool isDone() const { return status == OperationStatus::Success || status == OperationStatus::Failed; }

  Engine::Callback<void(Operation&)> completed;
  OperationStatus status = OperationStatus::Idle;
  float progress = 0;
  std::string error;
};

}  // namespace Ostrel
