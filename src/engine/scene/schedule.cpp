/*
 * Holds calls until their time comes, in one list for delayed calls and another for timers.
 * Cancelling only empties an entry's call; `Run` erases spent entries at its end, so indices hold
 * while calls add or cancel others.
 */
#include "engine/scene/schedule.h"

#include <algorithm>

#include "engine/base/lasting.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

struct Schedules {
  Schedule delayed_calls;
  Schedule timers;
};

}  // namespace

Schedule& Schedule::DelayedCalls() { return Lasting<Schedules>().delayed_calls; }
Schedule& Schedule::Timers() { return Lasting<Schedules>().timers; }

TimerId Schedule::Add(Entry entry) {
  entry.id = static_cast<TimerId>(++m_lastId);
  return m_entries.emplace_back(std::move(entry)).id;
}

void Schedule::Cancel(FunctionRef<bool(const Entry&)> matches) {
  for (Entry& entry : m_entries) {
    if (matches(entry)) entry.call = nullptr;
  }
}

bool Schedule::Has(FunctionRef<bool(const Entry&)> matches) const {
  return std::ranges::any_of(m_entries, [&](const Entry& entry) { return matches(entry) && entry.IsPending(); });
}

void Schedule::Run() {
  for (size_t i = 0, count = m_entries.size(); i < count; ++i) {
    Entry& entry = m_entries[i];
    // An entry added in this frame waits for a later one, even if it is due.
    if (entry.frame == Time::FrameCount() || !HasCome(entry.due, entry.clock) || !entry.IsPending()) continue;
    // Copied because the call may add entries and move the vector, or cancel itself.
    const Callback<void()> call = entry.call;
    if (entry.period) {
      // Missed turns are not made up: due at 1 with period 0.5, a run at 3 makes one call and sets
      // 3, not 1.5.
      entry.due = std::max(entry.due + *entry.period, Time::Now(entry.clock));
    } else {
      entry.call = nullptr;
    }
    Guarded(call);
  }
  std::erase_if(m_entries, [](const Entry& entry) { return !entry.IsPending(); });
}

}  // namespace Engine
