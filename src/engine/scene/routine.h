// Work that spans frames, written as a C++20 coroutine and owned by a behaviour.
//
//     Engine::Routine Beacon::BlinkRoutine(int times) {
//       for (int i = 0; i < times; ++i) co_await Engine::WaitSeconds(m_period);
//       co_await FadeRoutine();
//     }
//
// A routine takes its parameters by value, and is never a lambda with captures: it outlives the call that starts it.
// Keep temporaries that own something out of a co_await expression (name them first); g++ 12 destroys some twice.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/function_ref.h"
#include "engine/base/time.h"

namespace Engine {

struct RunningRoutine;

/// Does nothing until it is started or awaited. A failure ends it, and is logged or thrown at the one that awaits it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* running = nullptr;
    Frame caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
  ~Routine() {
    if (m_frame) m_frame.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller) const;
  void await_resume() const;

  Frame GetFrame() const { return m_frame; }

 private:
  explicit Routine(Frame frame) : m_frame(frame) {}

  Frame m_frame;
};

/// What a routine waits for. Only the end of a frame can come in the frame in which the wait began.
class Wait {
 public:
  bool await_ready() const { return m_condition && (*m_condition)(); }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

  bool IsOver(bool at_end_of_frame) const;

 private:
  friend Wait NextFrame();
  friend Wait EndOfFrame();
  friend Wait WaitSeconds(double seconds, Clock clock);
  friend Wait WaitUntil(FunctionRef<bool()> condition);

  Wait() = default;

  int m_frame = Time::FrameCount();
  bool m_forEndOfFrame = false;
  Clock m_clock = Clock::Scaled;
  double m_until = 0;
  std::optional<FunctionRef<bool()>> m_condition;
};

Wait NextFrame();
/// After this frame is drawn.
Wait EndOfFrame();
Wait WaitSeconds(double seconds, Clock clock = Clock::Scaled);
/// Asks once a frame, and does not wait at all if it holds already: `co_await WaitUntil([&] { return load.isDone; })`.
Wait WaitUntil(FunctionRef<bool()> condition);

/// Names a started routine. Dropping it does not stop the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_routine(std::move(routine)) {}

  /// False once it has ended or been stopped.
  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> m_routine;
};

}  // namespace Engine
