// What a component implements to hear that its object is handed out and given back.
#pragma once

namespace Tolvane {

/// Only the components on the root of an instance are told, in their order.
class IPoolItem {
 public:
  /// The instance was made or taken out of the pool; the requester's callback follows.
  virtual void OnSpawn() = 0;
  /// The instance is about to be parked or destroyed.
  virtual void OnDespawn() = 0;

 protected:
  ~IPoolItem() = default;
};

}  // namespace Tolvane
