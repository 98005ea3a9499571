/*
 * Keeps the table that tells whether a handle is alive, which it is while its slot holds its id.
 * Acquire writes a fresh id into a slot and Release writes kVacant; because ids are not reused,
 * old handles stay dead when their slot gets a new occupant.
 */
#include "engine/base/ref.h"

#include <limits>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/lasting.h"
#include "engine/base/vacancies.h"

namespace Engine {
namespace {

constexpr int32_t kVacant = -1;

struct Slots {
  std::vector<int32_t> occupants{kVacant};  // Slot 0 stays vacant: empty handles point at it.
  Vacancies vacant;
  int32_t last_id = 0;
};

}  // namespace

// Lets empty handles (slot 0, id 0) be tested before the first Acquire: -1 is not 0.
const int32_t* ObjectHandle::s_occupants = &kVacant;

ObjectHandle ObjectHandle::Acquire() {
  auto& slots = Lasting<Slots>();
  if (slots.last_id == std::numeric_limits<int32_t>::max()) throw Error("no instance id is left");
  ObjectHandle handle;
  handle.m_id = ++slots.last_id;
  if (slots.vacant.Empty()) {
    handle.m_slot = static_cast<uint32_t>(slots.occupants.size());
    slots.occupants.push_back(handle.m_id);
    // push_back may have moved the array, and IsAlive reads through this pointer.
    s_occupants = slots.occupants.data();
  } else {
    handle.m_slot = static_cast<uint32_t>(slots.vacant.TakeLowest());
    slots.occupants[handle.m_slot] = handle.m_id;
  }
  return handle;
}

void ObjectHandle::Release() const {
  // A second Release would otherwise vacate the slot under its next occupant.
  if (!IsAlive()) return;
  auto& slots = Lasting<Slots>();
  slots.occupants[m_slot] = kVacant;
  slots.vacant.Add(m_slot);
}

size_t ObjectHandle::LiveCount() {
  const auto& slots = Lasting<Slots>();
  return slots.occupants.size() - 1 - slots.vacant.Count();
}

void ThrowDeadRef(bool was_set) {
  throw Error(was_set ? "the object has been destroyed" : "the object reference is not set");
}

}  // namespace Engine
