// The timer service: delayed and repeating calls that belong to no component.
#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/time.h"

namespace Engine {

/// Never used again, so cancelling one that has ended is harmless.
enum class TimerId : int64_t { None };

/// A timer fires in a later frame, even for a delay of 0, and at most once a frame. It survives scene loads, and ends
/// with its callback's owner. A failure in the callback is logged.
namespace Timers {

TimerId After(double delay, Callback<void()> call, Clock clock = Clock::Scaled);
TimerId Every(double period, Callback<void()> call, Clock clock = Clock::Scaled);
void Cancel(TimerId timer);
void CancelAll();
bool IsPending(TimerId timer);

}  // namespace Timers
}  // namespace Engine
