// The hub's list of listeners: ordered, without duplicates, and with constant-time adding and removing.
#pragma once

#include <cstdint>
#include <unordered_map>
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
  /// Unsets its listeners' slots, as `Clear` does.
  ~HandlerList();

  void Add(const Handler& handler);
  void Remove(const Handler& handler);
  void Add(LevelDetailBase& listener);
  void Remove(LevelDetailBase& listener);
  void Clear();
  size_t Count() const { return m_callbacks.size() + m_listeners; }

  /// A handler's failure ends the walk and reaches the caller.
  void CallAll();

 private:
  class Walk;
  struct IdentityHash {
    size_t operator()(const Engine::CallbackTarget::Identity& id) const noexcept { return id[0] + id[1] + id[2]; }
  };
  struct CallbackEntry {
    size_t slot;
    Handler handler;
  };

  /// A native listener, held weakly; or a callback, which `m_callbacks` holds; or neither, once removed. Two words, as
  /// there is one slot for every unit on the map.
  class Slot {
   public:
    Slot() = default;
    explicit Slot(LevelDetailBase& listener);
    explicit Slot(CallbackEntry& callback) : m_held(&callback) {}

    bool IsVacant() const { return m_held == nullptr; }
    bool IsListener() const { return m_handle.Id() != 0; }
    /// Still answers once the listener is destroyed.
    int32_t ListenerId() const { return m_handle.Id(); }
    /// Null for a callback, and for a destroyed listener.
    LevelDetailBase* Listener() const { return m_handle.IsAlive() ? static_cast<LevelDetailBase*>(m_held) : nullptr; }
    /// Null for a listener.
    CallbackEntry* Callback() const { return IsListener() ? nullptr : static_cast<CallbackEntry*>(m_held); }

   private:
    void* m_held = nullptr;
    Engine::ObjectHandle m_handle;  // a listener's; empty for a callback
  };
  static_assert(sizeof(Slot) == 2 * sizeof(void*));

  bool Holds(int slot, const LevelDetailBase& listener) const;
  void Vacate(size_t slot);
  void CloseGapsIfSparse();

  std::vector<Slot> m_slots;
  // Its entries stay put as it grows, so that slots may point at them.
  std::unordered_map<Engine::CallbackTarget::Identity, CallbackEntry, IdentityHash> m_callbacks;
  size_t m_listeners = 0;  // those destroyed without leaving too, until the gaps close
  Walk* m_innermostWalk = nullptr;
};

}  // namespace WorldMap
