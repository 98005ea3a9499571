// The one source of randomness, the same on every platform for a given seed. Main thread only.
#pragma once

#include <cstdint>

namespace Engine::Random {

/// Until it is called, the sequence differs from run to run.
void Seed(uint64_t seed);

/// From 0 to 1, both included.
float Value();

/// Between the two ends, both included, in whichever order they are given.
float Range(float a, float b);

/// From `from` toward `to`, which is excluded; `from` when they are equal.
int Range(int from, int to);

}  // namespace Engine::Random
