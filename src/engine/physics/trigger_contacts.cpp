/*
 * Gathers the overlapping pairs of one step, compares them with the pairs of the step before, and
 * tells the listeners on both objects what changed. Add fills the current list during the step;
 * Report then sorts it, sends the calls and makes it the previous list.
 */
#include "engine/physics/trigger_contacts.h"

#include <algorithm>

namespace Engine {
namespace {

bool TakesPart(const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); }

}  // namespace

// Ordering the pair by instance id gives (7, 3) and (3, 7) the same key, so Report can drop the
// repeat.
void TriggerContacts::Add(Collider& a, Collider& b) {
  m_current.push_back(a.InstanceId() < b.InstanceId() ? Contact{a, b} : Contact{b, a});
}

void TriggerContacts::Report() {
  // The sort must come first: unique removes only neighbours, and the binary searches below need
  // sorted lists.
  std::ranges::sort(m_current, {}, &Contact::Key);
  const auto same = [](const Contact& a, const Contact& b) { return a.Key() == b.Key(); };
  m_current.erase(std::unique(m_current.begin(), m_current.end(), same), m_current.end());
  const auto holds = [](const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::binary_search(contacts, contact.Key(), {}, &Contact::Key);
  };

  for (const Contact& contact : m_previous) {
    if (!holds(m_current, contact)) contact.Tell(&TriggerListener::OnTriggerExit);
  }
  for (const Contact& contact : m_current) {
    contact.Tell(holds(m_previous, contact) ? &TriggerListener::OnTriggerStay : &TriggerListener::OnTriggerEnter);
  }
  // The sorted list becomes the one to compare with in the next step, and the old storage is
  // reused for gathering.
  m_previous.swap(m_current);
  m_current.clear();
}

void TriggerContacts::Contact::Tell(void (TriggerListener::*hook)(Collider&)) const {
  // A pair with a destroyed or disabled collider is passed over, whichever hook is due.
  if (!TakesPart(older) || !TakesPart(younger)) return;
  for (const auto& [self, other] : {std::pair(older, younger), std::pair(younger, older)}) {
    // Checked again because a hook run for the first side may have disabled or destroyed either
    // collider.
    if (!TakesPart(self)) continue;
    self->GetGameObject().ForEachComponent<TriggerListener>([&, &met = other](TriggerListener& listener) {
      // An earlier listener in this same loop may have destroyed the other collider, so the
      // reference is tested before each call.
      if (met) Guarded([&] { (listener.*hook)(*met); });
    });
  }
}

}  // namespace Engine
