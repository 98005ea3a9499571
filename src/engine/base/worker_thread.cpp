#include "engine/base/worker_thread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine {

struct WorkerThread::State {
  Job job;
  std::stop_source stop;
  std::mutex mutex;
  std::condition_variable returned;
  bool done = false;
};

namespace {

/// The threads, and the jobs that wait for one. A job only waits while a thread that was idle wakes for it, or while
/// a new one starts: there is a thread for every job.
class Workers {
 public:
  /// Never destroyed: an idle thread may still be waiting on it while the process exits.
  static Workers& Get() {
    static Workers& workers = *new Workers;
    return workers;
  }

  void Add(std::shared_ptr<WorkerThread::State> job) {
    const std::scoped_lock lock(m_mutex);
    m_queue.push_back(std::move(job));
    if (m_queue.size() <= m_idle) {
      m_wake.notify_one();
    } else {
      // Counted as idle until it takes its first job.
      ++m_idle;
      ++m_threads;
      std::thread([this] { Serve(); }).detach();
    }
  }

  size_t Threads() {
    const std::scoped_lock lock(m_mutex);
    return m_threads;
  }

 private:
  /// The thread counts as idle from before its job's handle learns that the job returned, so that a job given next
  /// finds it.
  void Serve() {
    std::unique_lock lock(m_mutex);
    while (
        m_wake.wait_for(lock, std::chrono::seconds(WorkerThread::kIdleSeconds), [this] { return !m_queue.empty(); })) {
      --m_idle;
      const std::shared_ptr<WorkerThread::State> job = std::move(m_queue.front());
      m_queue.pop_front();
      lock.unlock();
      job->job(job->stop.get_token());
      job->job = nullptr;  // what it holds goes before the handle learns that it returned
      lock.lock();
      ++m_idle;
      const std::scoped_lock returned(job->mutex);  // a handle takes only this lock, never the workers' one
      job->done = true;
      job->returned.notify_all();
    }
    --m_idle;
    --m_threads;
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::shared_ptr<WorkerThread::State>> m_queue;
  size_t m_idle = 0;
  size_t m_threads = 0;
};

}  // namespace

WorkerThread::WorkerThread(Job job) : m_state(std::make_shared<State>()) {
  m_state->job = std::move(job);
  Workers::Get().Add(m_state);
}

WorkerThread& WorkerThread::operator=(WorkerThread&& other) noexcept {
  if (this != &other) {
    RequestStop();
    Join();
    m_state = std::move(other.m_state);
  }
  return *this;
}

WorkerThread::~WorkerThread() {
  RequestStop();
  Join();
}

void WorkerThread::RequestStop() {
  if (m_state) m_state->stop.request_stop();
}

void WorkerThread::Join() {
  if (!m_state) return;
  std::unique_lock lock(m_state->mutex);
  m_state->returned.wait(lock, [this] { return m_state->done; });
  lock.unlock();
  m_state.reset();
}

size_t WorkerThread::Threads() { return Workers::Get().Threads(); }

}  // namespace Engine
