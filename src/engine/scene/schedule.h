// Inside the engine: calls that wait for their time. Delayed calls and timers each have a schedule.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/function_ref.h"
#include "engine/scene/object.h"
#include "engine/scene/timers.h"

namespace Engine {

/// Forgives the rounding of a float delay and of summed frames, so that six frames of 1/60 s make 0.1 s. A moment that
/// is NaN has come.
inline bool HasCome(double moment, Clock clock) { return !(moment > Time::Now(clock) + 1e-6); }

class Schedule {
 public:
  struct Entry {
    Callback<void()> call;  // Empty once it is cancelled or done.
    double due = 0;
    std::optional<double> period = {};
    Clock clock = Clock::Scaled;
    Ref<Object> owner = {};  // If it is set, the entry ends with it.
    TimerId id = TimerId::None;
    int frame = Time::FrameCount();

    bool IsPending() const { return call.IsAlive() && (owner || owner.InstanceId() == 0); }
  };

  static Schedule& DelayedCalls();
  static Schedule& Timers();

  TimerId Add(Entry entry);
  void Cancel(FunctionRef<bool(const Entry&)> matches);
  bool Has(FunctionRef<bool(const Entry&)> matches) const;
  /// Makes the calls that are due, in the order they were added.
  void Run();

 private:
  std::vector<Entry> m_entries;
  int64_t m_lastId = 0;
};

}  // namespace Engine
