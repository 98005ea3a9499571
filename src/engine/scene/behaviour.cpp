#include "engine/scene/behaviour.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/schedule.h"

namespace Engine {
namespace {

auto CallsOf(const Behaviour& owner, const Callback<void()>& call) {
  return [&](const Schedule::Entry& entry) {
    return entry.owner.InstanceId() == owner.InstanceId() && (!call || entry.call == call);
  };
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
  m_enabled = enabled;
  Lifecycle::Sync(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!IsDestroyed() && GetGameObject().ActiveInHierarchy()) return RoutineScheduler::Start(*this, std::move(routine));
  Log::Warning("A routine of {} did not start, because '{}' is inactive", GetType().Name(), Name());
  return {};
}

void Behaviour::Invoke(Callback<void()> call, float delay) {
  Schedule::DelayedCalls().Add({.call = std::move(call), .due = Time::Now() + delay, .owner = this});
}

void Behaviour::InvokeRepeating(Callback<void()> call, float delay, float period) {
  Schedule::DelayedCalls().Add({.call = std::move(call), .due = Time::Now() + delay, .period = period, .owner = this});
}

void Behaviour::CancelInvoke(const Callback<void()>& call) { Schedule::DelayedCalls().Cancel(CallsOf(*this, call)); }

bool Behaviour::IsInvoking(const Callback<void()>& call) const {
  return Schedule::DelayedCalls().Has(CallsOf(*this, call));
}

}  // namespace Engine
