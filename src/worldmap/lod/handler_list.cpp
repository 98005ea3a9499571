#include "worldmap/lod/handler_list.h"

#include <utility>

#include "worldmap/lod/level_detail_base.h"

namespace WorldMap {

using ListenerRef = Engine::Ref<LevelDetailBase>;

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

HandlerList::~HandlerList() {
  for (const Slot& slot : m_slots) {
    const auto* held = std::get_if<ListenerRef>(&slot);
    if (LevelDetailBase* listener = held ? held->Get() : nullptr) listener->m_handler_slot = -1;
  }
}

void HandlerList::Add(const Handler& handler) {
  if (!handler) return;
  CloseGapsIfSparse();
  if (m_slotOf.try_emplace(handler.GetTarget()->identity, m_slots.size()).second) m_slots.emplace_back(handler);
}

void HandlerList::Remove(const Handler& handler) {
  if (!handler) return;
  if (const auto entry = m_slotOf.extract(handler.GetTarget()->identity)) Vacate(entry.mapped());
}

void HandlerList::Add(LevelDetailBase& listener) {
  // A destroyed one could never be called, nor remove itself.
  if (listener.IsDestroyed() || Holds(listener.m_handler_slot, listener)) return;
  CloseGapsIfSparse();
  listener.m_handler_slot = static_cast<int>(m_slots.size());
  m_slots.emplace_back(ListenerRef(listener));
  ++m_listeners;
}

void HandlerList::Remove(LevelDetailBase& listener) {
  // The slot is only trusted once it is seen to hold the listener: it may date from before a `Clear`.
  const int slot = std::exchange(listener.m_handler_slot, -1);
  if (!Holds(slot, listener)) return;
  Vacate(slot);
  --m_listeners;
}

void HandlerList::Clear() {
  for (size_t slot = 0; slot < m_slots.size(); ++slot) {
    if (std::holds_alternative<std::monostate>(m_slots[slot])) continue;
    const auto* held = std::get_if<ListenerRef>(&m_slots[slot]);
    if (LevelDetailBase* listener = held ? held->Get() : nullptr) listener->m_handler_slot = -1;
    Vacate(slot);
  }
  m_slotOf.clear();
  m_listeners = 0;
}

void HandlerList::CallAll() {
  CloseGapsIfSparse();
  for (Walk walk(m_innermostWalk); walk.slot < m_slots.size(); ++walk.slot) {
    const Slot& slot = m_slots[walk.slot];
    if (std::holds_alternative<std::monostate>(slot)) continue;
    if (walk.skips > 0) {
      --walk.skips;
    } else if (const auto* handler = std::get_if<Handler>(&slot)) {
      (*handler)();
    } else if (LevelDetailBase* listener = std::get<ListenerRef>(slot).Get()) {
      listener->UpdateLod();
    }
  }
}

bool HandlerList::Holds(int slot, const LevelDetailBase& listener) const {
  if (slot < 0 || static_cast<size_t>(slot) >= m_slots.size()) return false;
  const auto* held = std::get_if<ListenerRef>(&m_slots[slot]);
  return held && held->InstanceId() == listener.InstanceId();
}

void HandlerList::Vacate(size_t slot) {
  m_slots[slot] = std::monostate();
  for (Walk* walk = m_innermostWalk; walk; walk = walk->outer) {
    if (slot <= walk->slot) ++walk->skips;
  }
}

void HandlerList::CloseGapsIfSparse() {
  if (m_innermostWalk || m_slots.size() <= 2 * Count()) return;
  // A listener destroyed without removing itself goes too: no walk is in progress to see the difference.
  std::erase_if(m_slots, [](const Slot& slot) {
    const auto* held = std::get_if<ListenerRef>(&slot);
    return held ? !*held : std::holds_alternative<std::monostate>(slot);
  });
  m_listeners = 0;
  for (size_t slot = 0; slot < m_slots.size(); ++slot) {
    if (const auto* handler = std::get_if<Handler>(&m_slots[slot])) {
      m_slotOf[handler->GetTarget()->identity] = slot;
    } else {
      std::get<ListenerRef>(m_slots[slot])->m_handler_slot = static_cast<int>(slot);
      ++m_listeners;
    }
  }
}

}  // namespace WorldMap
