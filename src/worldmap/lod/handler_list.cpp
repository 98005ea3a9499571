#include "worldmap/lod/handler_list.h"

#include <utility>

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

void HandlerList::Add(const Handler& handler) {
  if (!handler) return;
  CloseGapsIfSparse();
  if (m_slotOf.try_emplace(handler.GetTarget()->identity, m_slots.size()).second) m_slots.push_back(handler);
}

void HandlerList::Remove(const Handler& handler) {
  if (!handler) return;
  if (const auto entry = m_slotOf.extract(handler.GetTarget()->identity)) Vacate(entry.mapped());
}

void HandlerList::Clear() {
  for (const auto& [identity, slot] : m_slotOf) Vacate(slot);
  m_slotOf.clear();
}

void HandlerList::CallAll() {
  CloseGapsIfSparse();
  for (Walk walk(m_innermostWalk); walk.slot < m_slots.size(); ++walk.slot) {
    if (!m_slots[walk.slot]) continue;
    if (walk.skips > 0) {
      --walk.skips;
    } else {
      m_slots[walk.slot]();
    }
  }
}

void HandlerList::Vacate(size_t slot) {
  m_slots[slot] = nullptr;
  for (Walk* walk = m_innermostWalk; walk; walk = walk->outer) {
    if (slot <= walk->slot) ++walk->skips;
  }
}

void HandlerList::CloseGapsIfSparse() {
  if (m_innermostWalk || m_slots.size() <= 2 * m_slotOf.size()) return;
  std::erase_if(m_slots, [](const Handler& handler) { return !handler; });
  for (size_t slot = 0; slot < m_slots.size(); ++slot) m_slotOf[m_slots[slot].GetTarget()->identity] = slot;
}

}  // namespace WorldMap
