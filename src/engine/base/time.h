// The clocks. All of them, the wall clock too, follow one source that a test or `--fixed-step` can step.
#pragma once

#include <cstdint>

namespace Engine {

/// Which clock a wait or a delay runs on.
enum class Clock { Scaled, Unscaled };

/// Seconds throughout.
namespace Time {

/// Scaled time at the start of this frame; during a fixed step, that step's time.
double Now();
double UnscaledNow();
inline double Now(Clock clock) { return clock == Clock::Scaled ? Now() : UnscaledNow(); }
/// Scaled time since the last single scene load.
double SinceSceneLoad();

/// The scaled length of this frame, of which at most `kMaximumDelta` counts; during a fixed step, the step's length.
float Delta();
float UnscaledDelta();
inline float Delta(Clock clock) { return clock == Clock::Scaled ? Delta() : UnscaledDelta(); }
constexpr double kMaximumDelta = 1.0 / 3.0;

/// Monotonic time since start-up, read live: it moves within a frame. Any thread.
double Real();
/// Since 1970, UTC. Any thread.
double Unix();

/// Scaled and unscaled time of the last fixed step.
double FixedNow();
double FixedUnscaledNow();
float FixedDelta();
void SetFixedDelta(float seconds);

/// 1 in the first frame.
int FrameCount();

float Scale();
/// Held between 0 and 100.
void SetScale(float scale);

/// From now on real time stands still within a frame, and moves by `seconds` at the start of each.
void UseFixedStep(double seconds);
bool IsStepped();
/// Moves real time on at once, as if the work in hand had taken that long.
void Advance(double seconds);

// For the frame loop and the scene loader.
void BeginFrame();
/// Enters the next fixed step that is due in this frame; false once there is none. A frame holds at most a third of a
/// second of them, and fixed time skips what lies beyond.
bool NextFixedStep();
void MarkSceneLoad();

}  // namespace Time
}  // namespace Engine
