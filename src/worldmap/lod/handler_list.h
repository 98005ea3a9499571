// The hub's list of listeners: ordered, without duplicates, and with constant-time adding and removing.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/callback.h"

namespace WorldMap {

/// Behaves as a plain list that `CallAll` walks by index: a handler added during the walk is called in it, and removing
/// one that the walk has reached makes it skip the next.
class HandlerList {
 public:
  using Handler = Engine::Callback<void()>;

  void Add(const Handler& handler);
  void Remove(const Handler& handler);
  void Clear();
  size_t Count() const { return m_slotOf.size(); }

  /// A handler's failure ends the walk and reaches the caller.
  void CallAll();

 private:
  class Walk;
  struct IdentityHash {
    size_t operator()(const Engine::CallbackTarget::Identity& id) const noexcept { return id[0] + id[1] + id[2]; }
  };

  void Vacate(size_t slot);
  void CloseGapsIfSparse();

  std::vector<Handler> m_slots;  // A removed handler leaves an empty slot.
  std::unordered_map<Engine::CallbackTarget::Identity, size_t, IdentityHash> m_slotOf;
  Walk* m_innermostWalk = nullptr;
};

}  // namespace WorldMap
