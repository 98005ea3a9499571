// Turns the overlaps of each fixed step into entries, stays and exits.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

class TriggerContacts {
 public:
  /// In either order, and as often as it is found.
  void Add(Collider& a, Collider& b);

  /// Ends the step: tells the listeners of its exits, then of its entries and stays, the oldest colliders first.
  void Report();

 private:
  struct Contact {
    Ref<Collider> older;
    Ref<Collider> younger;

    auto Key() const { return std::pair(older.InstanceId(), younger.InstanceId()); }
    void Tell(void (TriggerListener::*hook)(Collider&)) const;
  };

  std::vector<Contact> m_current;
  std::vector<Contact> m_previous;  // Sorted.
};

}  // namespace Engine
