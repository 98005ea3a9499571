/*
 * Turns timer requests into entries of the timers' `Schedule`, and finds them again by id.
 */
#include "engine/scene/timers.h"

#include "engine/scene/schedule.h"

namespace Engine::Timers {

TimerId After(double delay, Callback<void()> call, Clock clock) {
  return Schedule::Timers().Add({.call = std::move(call), .due = Time::Now(clock) + delay, .clock = clock});
}

// The first call comes one period from now, not at once. With a period of 0 it comes once in each
// later frame in which the schedule runs.
TimerId Every(double period, Callback<void()> call, Clock clock) {
  return Schedule::Timers().Add(
      {.call = std::move(call), .due = Time::Now(clock) + period, .period = period, .clock = clock});
}

void Cancel(TimerId timer) {
  Schedule::Timers().Cancel([timer](const Schedule::Entry& entry) { return entry.id == timer; });
}

// Delayed calls lie in the other schedule and are not touched.
void CancelAll() {
  Schedule::Timers().Cancel([](const Schedule::Entry&) { return true; });
}

bool IsPending(TimerId timer) {
  return Schedule::Timers().Has([timer](const Schedule::Entry& entry) { return entry.id == timer; });
}

}  // namespace Engine::Timers
