/*
 * Draws its numbers from one shared generator, so for a given seed the results depend on the order
 * of calls.
 */
#include "engine/base/random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device()()};
  return generator;
}

}  // namespace

void Seed(uint64_t seed) { Generator().seed(seed); }

float Value() {
  constexpr int kBits = 24;  // As many as a float holds exactly.
  // Dividing by 2^24 - 1 instead of 2^24 makes 1 reachable.
  return static_cast<float>(Generator()() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
}

float Range(float a, float b) { return static_cast<float>(a + (double{b} - a) * Value()); }

int Range(int from, int to) {
  if (from == to) return from;
  // Held in 64 bits, since to - from can overflow an int. Range(5, 2) has the span -3 and gives 5,
  // 4 or 3.
  const int64_t span = int64_t{to} - from;
  const auto steps = static_cast<int64_t>(Generator()() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? from + steps : from - steps);
}

}  // namespace Engine::Random
