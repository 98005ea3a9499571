/*
 * Carries coroutines across frames through a shared record, so that no coroutine resumes another
 * directly. `Start` makes the record and runs the routine at once up to its first wait; `Run`
 * later resumes those whose wait is over. Awaiting writes the next frame or the wait into the
 * record and suspends, and the loop in `Resume` acts on it. Stopping only marks the record: its
 * coroutine frames live until `DropStopped`.
 */
#include "engine/scene/routine.h"

#include "engine/base/lasting.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/schedule.h"

namespace Engine {

struct RunningRoutine {
  RunningRoutine(Behaviour& owner, Routine routine)
      : owner(owner), epoch(owner.m_routineEpoch), outermost(std::move(routine)), current(outermost.GetFrame()) {
    // Awaited routines copy this pointer, so the record must stay at one address while it runs.
    current.promise().running = this;
  }

  bool IsRunning() const { return !stopped && owner && owner->m_routineEpoch == epoch; }

  /// Runs until the next wait, going into the routines that it awaits and out of them again.
  void Resume() {
    wait.reset();
    while (!wait && !stopped) {
      // Copied because awaiting a routine changes `current` during the call, and `done` must be
      // asked of the frame that ran. If A awaits B, A is not done and the loop resumes B; once B
      // is done, its caller A comes next.
      const Routine::Frame frame = current;
      frame.resume();
      if (!frame.done()) continue;
      current = frame.promise().caller;
      if (current) continue;
      // Set before a failure is rethrown, as `Start` ignores what `Guarded` answers.
      stopped = true;
      outermost.await_resume();
    }
  }

  Ref<Behaviour> owner;
  uint32_t epoch;
  Routine outermost;
  Routine::Frame current;
  std::optional<Wait> wait;  // None while it runs.
  bool stopped = false;
};

namespace {

struct Started {
  std::vector<std::shared_ptr<RunningRoutine>> routines;
  std::vector<std::shared_ptr<RunningRoutine>> dropped;
};

void Advance(RunningRoutine& routine, bool at_end_of_frame) {
  const bool succeeded = Guarded([&] {
    // With the owner gone or the routine stopped, the condition is not asked. One that throws ends
    // the routine.
    if (routine.IsRunning() && routine.wait && routine.wait->IsOver(at_end_of_frame)) routine.Resume();
  });
  if (!succeeded) routine.stopped = true;
}

}  // namespace

void Routine::await_suspend(Frame caller) const {
  m_frame.promise().caller = caller;
  m_frame.promise().running = caller.promise().running;
  caller.promise().running->current = m_frame;
}

void Routine::await_resume() const {
  if (m_frame.promise().failure) std::rethrow_exception(m_frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const { frame.promise().running->wait = *this; }

bool Wait::IsOver(bool at_end_of_frame) const {
  if (m_forEndOfFrame || at_end_of_frame) return m_forEndOfFrame && at_end_of_frame;
  // For two seconds begun in frame 10 at time 3, the answer is yes from the first frame after 10
  // whose time reaches 5.
  return Time::FrameCount() > m_frame && HasCome(m_until, m_clock) && (!m_condition || (*m_condition)());
}

Wait NextFrame() { return {}; }

Wait EndOfFrame() {
  Wait wait;
  wait.m_forEndOfFrame = true;
  return wait;
}

Wait WaitSeconds(double seconds, Clock clock) {
  Wait wait;
  wait.m_clock = clock;
  wait.m_until = Time::Now(clock) + seconds;
  return wait;
}

Wait WaitUntil(FunctionRef<bool()> condition) {
  Wait wait;
  wait.m_condition = condition;
  return wait;
}

bool RoutineHandle::IsRunning() const {
  const auto routine = m_routine.lock();
  return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto routine = m_routine.lock()) routine->stopped = true;
}

namespace RoutineScheduler {

RoutineHandle Start(Behaviour& owner, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  Lasting<Started>().routines.push_back(running);
  Guarded([&] { running->Resume(); });
  return RoutineHandle(running);
}

void Run(bool at_end_of_frame) {
  const auto& routines = Lasting<Started>().routines;
  // The count is taken first, so a routine started during the pass waits for the next one; indices
  // stay valid if the vector grows.
  for (size_t i = 0, count = routines.size(); i < count; ++i) Advance(*routines[i], at_end_of_frame);
}

void DropStopped() {
  auto& started = Lasting<Started>();
  // Set aside first: the destructors of a routine's locals may start others.
  for (auto& routine : started.routines) {
    if (!routine->IsRunning()) started.dropped.push_back(std::move(routine));
  }
  std::erase(started.routines, nullptr);
  started.dropped.clear();
}

}  // namespace RoutineScheduler
}  // namespace Engine
