// Background jobs on threads that are kept for the next job, so that a job does not pay for starting a thread.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>

namespace Engine {

/// A job on a thread of its own: an idle thread of the process's workers, or a new one when none is idle. A thread
/// stays for the next job once its job has returned, and ends when it has waited `kIdleSeconds` for one. Like a
/// `std::jthread`, the handle asks its job to stop and waits for it to return when it is destroyed or assigned. A job
/// that throws ends the process, as on a thread of its own.
class WorkerThread {
 public:
  using Job = std::function<void(const std::stop_token&)>;
  static constexpr int kIdleSeconds = 10;

  WorkerThread() = default;
  explicit WorkerThread(Job job);
  WorkerThread(WorkerThread&&) noexcept = default;
  WorkerThread& operator=(WorkerThread&& other) noexcept;
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;
  ~WorkerThread();

  void RequestStop();
  /// Waits until the job has returned; at once when there is none.
  void Join();
  bool Joinable() const { return m_state != nullptr; }

  /// The worker threads that exist now, busy or idle.
  static size_t Threads();

  /// What the handle and the thread that runs the job share.
  struct State;

 private:
  std::shared_ptr<State> m_state;
};

}  // namespace Engine
