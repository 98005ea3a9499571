// The hub's list of listeners: ordered, without duplicates, and with constant-time adding and removing.
#pragma once

#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/ref.h"

namespace WorldMap {

class LevelDetailBase;

/// Behaves as a plain list that `CallAll` walks by index: a handler added during the walk is called in it, and removing
/// one that the walk has reached makes it skip the next. It holds callbacks, and native listeners, which cost no
/// allocation: each keeps its own slot, and is held weakly, so that a destroyed one is skipped. A listener is in one
/// list at most.
class HandlerList {
 public:
  using Handler = Engine::Callback<void()>;

  HandlerList() = default;
  HandlerList(const HandlerList&) = delete;
  HandlerList& operator=(const HandlerList&) = delete;
  /// Its listeners no longer count themselves as in it.
  ~HandlerList();

  void Add(const Handler& handler);
  void Remove(const Handler& handler);
  void Add(LevelDetailBase& listener);
  void Remove(LevelDetailBase& listener);
  void Clear();
  size_t Count() const { return m_slotOf.size() + m_listeners; }

  /// A handler's failure ends the walk and reaches the caller.
  void CallAll();

 private:
  class Walk;
  struct IdentityHash {
    size_t operator()(const Engine::CallbackTarget::Identity& id) const noexcept { return id[0] + id[1] + id[2]; }
  };
  // An empty slot is one whose handler was removed.
  using Slot = std::variant<std::monostate, Handler, Engine::Ref<LevelDetailBase>>;

  bool Holds(int slot, const LevelDetailBase& listener) const;
  void Vacate(size_t slot);
  void CloseGapsIfSparse();

  std::vector<Slot> m_slots;
  std::unordered_map<Engine::CallbackTarget::Identity, size_t, IdentityHash> m_slotOf;  // callbacks only
  size_t m_listeners = 0;
  Walk* m_innermostWalk = nullptr;
};

}  // namespace WorldMap
