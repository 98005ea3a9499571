/*
 * Does the timed work of each step: arithmetic on very small arrays, or repeated draws of one
 * mesh. The arithmetic goes through Apply, which stores each result back into the array; the real
 * types share one sequence, and integers run at four widths. The arithmetic steps need Initialize
 * before Run, since it sizes the arrays, and over empty ones the loops do nothing.
 */
#include "presentation/benchmark/benchmark.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"

namespace Client {
namespace {

/// Through `volatile`, so that the compiler keeps every step of a result that nobody reads.
template <class T, class Operation>
void Apply(std::vector<T>& elements, T operand, Operation operation) {
  // Reading the operand anew for each element keeps the compiler from folding in a constant such
  // as randomFloat.
  const volatile T opaque = operand;
  // The cast narrows back to the element's type: as a byte, 200 + 100 is stored as 44.
  for (volatile T& element : elements) element = static_cast<T>(operation(T{element}, T{opaque}));
}

template <class Real>
void RunRealRounds(std::vector<Real>& elements, Real operand, int rounds) {
  constexpr int kAdditions = 4;
  for (int round = 0; round < rounds; ++round) {
    // Each round starts afresh from the operand. With the smallest subnormal, the additions reach
    // 5 times it, the subtraction leaves 4 times, and the product underflows to 0.
    Apply(elements, operand, [](Real /*a*/, Real b) { return b; });
    for (int addition = 0; addition < kAdditions; ++addition) Apply(elements, operand, std::plus<Real>());
    Apply(elements, operand, std::minus<Real>());
    Apply(elements, operand, std::multiplies<Real>());
    Apply(elements, operand, std::divides<Real>());
    Apply(elements, operand, [](Real a, Real b) { return std::fmod(a, b); });
  }
}

// Sums and products are unsigned, and so wrap. A divisor of 0 gives 0, and one of -1 must not trap.
int64_t Quotient(int64_t a, int64_t b) {
  // Negating as unsigned lets INT64_MIN wrap to itself.
  if (b == -1) return static_cast<int64_t>(0 - static_cast<uint64_t>(a));
  return b == 0 ? 0 : a / b;
}

int64_t Remainder(int64_t a, int64_t b) { return b == 0 || b == -1 ? 0 : a % b; }

}  // namespace

void FloatBenchmark::Run() { RunRealRounds(floatArray, randomFloat, times); }

void DoubleBenchmark::Run() { RunRealRounds(doubleArray, randomFloat, times); }

void IntegerBenchmark::Initialize() {
  const auto next = [] { return Engine::Random::Range(0, INT32_MAX); };
  randomInt = next();
  randomByte = static_cast<uint8_t>(next());
  randomLong = int64_t{next()} + INT32_MAX;
  randomShort = static_cast<int16_t>(next());
  m_bytes.assign(LENGTH, 0);
  m_shorts.assign(LENGTH, 0);
  m_ints.assign(LENGTH, 0);
  m_longs.assign(LENGTH, 0);
}

template <class Operation>
void IntegerBenchmark::ApplyToEachWidth(Operation operation) {
  Apply(m_bytes, randomByte, operation);
  Apply(m_shorts, randomShort, operation);
  Apply(m_ints, randomInt, operation);
  Apply(m_longs, randomLong, operation);
}

void IntegerBenchmark::Run() {
  const auto square = [](int64_t /*a*/, int64_t b) { return b * b; };
  for (int round = 0; round < times; ++round) {
    ApplyToEachWidth([](int64_t /*a*/, int64_t b) { return b; });
    // Unsigned wrapping keeps the low bits right for the signed widths: -1 + 3 still stores 2.
    ApplyToEachWidth([](uint64_t a, uint64_t b) { return a + b; });
    ApplyToEachWidth([](uint64_t a, uint64_t b) { return a - b; });
    ApplyToEachWidth([](uint64_t a, uint64_t b) { return a * b; });
    ApplyToEachWidth(Quotient);
    ApplyToEachWidth(Remainder);
    Apply(m_bytes, randomByte, [](int a, int b) { return std::max(a, b); });
    Apply(m_shorts, randomShort, [](int a, int b) { return std::min(a, b); });
    Apply(m_ints, randomInt, square);
    // The 32-bit operand keeps the square below 2^62; randomLong can come near 2^32, whose square
    // would overflow.
    Apply(m_longs, int64_t{randomInt}, square);
  }
}

void GraphicsBenchmark::Run() {
  if (!mesh || !material) return;
  const Engine::Matrix4 placement = Engine::Matrix4::TRS(pos, {}, Engine::Vector3::One());
  for (int draw = 0; draw < LENGTH; ++draw) Engine::Graphics::DrawMeshNow(*mesh, *material, placement);
}

void GraphicsBenchmark::Shutdown() {
  if (mesh) mesh->Clear();
}

}  // namespace Client
