/*
 * Derives the game's clocks from one source of real time. BeginFrame moves g_clocks on by a frame;
 * NextFixedStep is then called until it answers false, and after each true Now and Delta give
 * fixed-step values. Real and Unix read constants and atomics of g_source, while g_clocks is plain
 * data without a lock.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Engine::Time {
namespace {

constexpr float kMaximumScale = 100;
constexpr float kShortestFixedStep = 0.001f;

template <class SystemClock>
double Read() {
  return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

struct Source {
  const double steady_start = Read<std::chrono::steady_clock>();
  const double unix_start = Read<std::chrono::system_clock>();
  std::atomic<bool> stepped = false;
  std::atomic<double> offset = 0;  // All of real time while stepped.
  double step = 0;
};

struct Clocks {
  double now = 0;
  double unscaled_now = 0;
  double fixed_now = 0;
  double fixed_unscaled_now = 0;
  double scene_load = 0;
  float delta = 0;
  float unscaled_delta = 0;
  float fixed_delta = 0.02f;
  float scale = 1;
  int frame_count = 0;
  bool in_fixed_step = false;
};

Source g_source;
Clocks g_clocks;

}  // namespace

double Now() { return g_clocks.in_fixed_step ? g_clocks.fixed_now : g_clocks.now; }
double UnscaledNow() { return g_clocks.unscaled_now; }
double SinceSceneLoad() { return g_clocks.now - g_clocks.scene_load; }
float Delta() { return g_clocks.in_fixed_step ? g_clocks.fixed_delta : g_clocks.delta; }
float UnscaledDelta() { return g_clocks.unscaled_delta; }

double Real() {
  return g_source.offset + (g_source.stepped ? 0 : Read<std::chrono::steady_clock>() - g_source.steady_start);
}

double Unix() { return g_source.stepped ? g_source.unix_start + Real() : Read<std::chrono::system_clock>(); }

double FixedNow() { return g_clocks.fixed_now; }
double FixedUnscaledNow() { return g_clocks.fixed_unscaled_now; }
float FixedDelta() { return g_clocks.fixed_delta; }
void SetFixedDelta(float seconds) { g_clocks.fixed_delta = std::max(kShortestFixedStep, seconds); }
int FrameCount() { return g_clocks.frame_count; }
float Scale() { return g_clocks.scale; }
// std::max returns its first argument when the comparison fails, so a NaN becomes 0 here and the
// shortest step in SetFixedDelta.
void SetScale(float scale) { g_clocks.scale = std::min(std::max(0.0f, scale), kMaximumScale); }

void UseFixedStep(double seconds) {
  // Starts from the last frame's time, so the switch itself makes no jump. A repeated call changes
  // the step alone, as the offset already holds the stepped time.
  if (!g_source.stepped) g_source.offset = g_clocks.unscaled_now;
  g_source.stepped = true;
  g_source.step = seconds;
}

bool IsStepped() { return g_source.stepped; }
void Advance(double seconds) { g_source.offset += seconds; }

void BeginFrame() {
  if (g_source.stepped) Advance(g_source.step);
  const double real = Real();
  // Measured from the previous frame's unscaled_now, so this must come before that is overwritten.
  // On the first frame it is the time since g_source was made, unless the clock is stepped.
  const double elapsed = real - g_clocks.unscaled_now;
  // A stall must not fling everything across the map; a stepped clock never stalls.
  const double scaled = (g_source.stepped ? elapsed : std::min(elapsed, kMaximumDelta)) * g_clocks.scale;
  g_clocks.unscaled_now = real;
  // Neither capped nor scaled, unlike delta.
  g_clocks.unscaled_delta = static_cast<float>(elapsed);
  g_clocks.now += scaled;
  g_clocks.delta = static_cast<float>(scaled);
  ++g_clocks.frame_count;
}

bool NextFixedStep() {
  // A high time scale with a short step would otherwise ask for thousands of steps in one frame, and more in the next.
  // Beyond what an unscaled frame may hold, fixed time skips ahead.
  const double latest_start = g_clocks.now - kMaximumDelta - g_clocks.fixed_delta;
  if (g_clocks.fixed_now < latest_start) g_clocks.fixed_now = latest_start;
  // With a step of 0.02, fixed time at 0 and now at 0.05, and nothing skipped, the calls reach
  // 0.02 and 0.04 and then answer false; the 0.01 left over counts toward the next frame. That
  // false also puts Now and Delta back on frame time.
  g_clocks.in_fixed_step = g_clocks.fixed_now + g_clocks.fixed_delta <= g_clocks.now;
  if (g_clocks.in_fixed_step) {
    g_clocks.fixed_now += g_clocks.fixed_delta;
    // Steps within one frame share this value.
    g_clocks.fixed_unscaled_now = g_clocks.unscaled_now;
  }
  return g_clocks.in_fixed_step;
}

void MarkSceneLoad() { g_clocks.scene_load = g_clocks.now; }

}  // namespace Engine::Time
