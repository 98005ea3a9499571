#include "worldmap/lod/handler_list.h"

#include <utility>

#include "worldmap/lod/level_detail_base.h"

namespace WorldMap {

/// A `CallAll` in progress. They nest when a handler changes the zoom.
class HandlerList::Walk {
 public:
  explicit Walk(Walk*& innermost) : outer(std::exchange(innermost, this)), m_innermost(innermost) {}
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;
  ~Walk() { m_innermost = outer; }

  Walk* const outer;
  size_t slot = 0;
  size_t skips = 0;

 private:
  Walk*& m_innermost;
};

HandlerList::Slot::Slot(LevelDetailBase& listener) : m_held(&listener), m_handle(listener.Handle()) {}

HandlerList::~HandlerList() {
  for (const Slot& slot : m_slots) {
    if (LevelDetailBase* listener = slot.Listener()) listener->m_handler_slot = -1;
  }
}

void HandlerList::Add(const Handler& handler) {
  if (!handler) return;
  CloseGapsIfSparse();
  const auto [entry, added] =
      m_callbacks.try_emplace(handler.GetTarget()->identity, CallbackEntry{m_slots.size(), handler});
  if (added) m_slots.emplace_back(entry->second);
}

void HandlerList::Remove(const Handler& handler) {
  if (!handler) return;
  if (const auto entry = m_callbacks.extract(handler.GetTarget()->identity)) Vacate(entry.mapped().slot);
}

void HandlerList::Add(LevelDetailBase& listener) {
  // A destroyed one could never be called, nor remove itself.
  if (listener.IsDestroyed() || Holds(listener.m_handler_slot, listener)) return;
  CloseGapsIfSparse();
  listener.m_handler_slot = static_cast<int>(m_slots.size());
  m_slots.emplace_back(listener);
  ++m_listeners;
}

void HandlerList::Remove(LevelDetailBase& listener) {
  // The slot is only trusted once it is seen to hold the listener: it may date from a hub destroyed this frame.
  const int slot = std::exchange(listener.m_handler_slot, -1);
  if (!Holds(slot, listener)) return;
  Vacate(slot);
  --m_listeners;
}

void HandlerList::Clear() {
  for (size_t slot = 0; slot < m_slots.size(); ++slot) {
    if (m_slots[slot].IsVacant()) continue;
    if (LevelDetailBase* listener = m_slots[slot].Listener()) listener->m_handler_slot = -1;
    Vacate(slot);
  }
  m_callbacks.clear();
  m_listeners = 0;
}

void HandlerList::CallAll() {
  CloseGapsIfSparse();
  for (Walk walk(m_innermostWalk); walk.slot < m_slots.size(); ++walk.slot) {
    // A copy, as the call may move the slots or empty this one.
    const Slot slot = m_slots[walk.slot];
    if (slot.IsVacant()) continue;
    if (walk.skips > 0) {
      --walk.skips;
    } else if (CallbackEntry* callback = slot.Callback()) {
      callback->handler();
    } else if (LevelDetailBase* listener = slot.Listener()) {
      listener->UpdateLod();
    }
  }
}

bool HandlerList::Holds(int slot, const LevelDetailBase& listener) const {
  return slot >= 0 && static_cast<size_t>(slot) < m_slots.size() && m_slots[slot].ListenerId() == listener.InstanceId();
}

void HandlerList::Vacate(size_t slot) {
  m_slots[slot] = Slot();
  for (Walk* walk = m_innermostWalk; walk; walk = walk->outer) {
    if (slot <= walk->slot) ++walk->skips;
  }
}

void HandlerList::CloseGapsIfSparse() {
  if (m_innermostWalk || m_slots.size() <= 2 * Count()) return;
  // A listener destroyed without removing itself goes too: no walk is in progress to see the difference.
  std::erase_if(m_slots, [](const Slot& slot) { return slot.IsVacant() || (slot.IsListener() && !slot.Listener()); });
  m_listeners = 0;
  for (size_t slot = 0; slot < m_slots.size(); ++slot) {
    if (CallbackEntry* callback = m_slots[slot].Callback()) {
      callback->slot = slot;
    } else {
      m_slots[slot].Listener()->m_handler_slot = static_cast<int>(slot);
      ++m_listeners;
    }
  }
}

}  // namespace WorldMap
