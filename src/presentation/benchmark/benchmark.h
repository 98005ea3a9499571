// The steps by which the client measures its device.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Client {

// One step to be timed. The caller runs Initialize, then Run as often as it likes, then Shutdown;
// timing stays with the caller, so no step measures itself. The defaults do nothing, and a step
// overrides what it needs.
class Benchmark {
 public:
  // The runner owns its CPU steps through this base, so freeing their arrays depends on it.
  virtual ~Benchmark() = default;

  virtual void Initialize() {}
  virtual void Run() {}
  virtual void Shutdown() {}
  // What one Run achieves; the runner adds it up after each.
  virtual double GetDataThroughput(double /*time_in_millis*/) const { return 0; }
};

class FloatBenchmark : public Benchmark {
 public:
  // Run loops over what is here, so without this it would do no work.
  void Initialize() override { floatArray.assign(LENGTH, 0); }
  void Run() override;

 private:
  static constexpr int LENGTH = 4;
  static constexpr int times = 125000;
  // The smallest positive subnormal: a few additions of it stay exact and below the normal range,
  // and its square underflows to 0.
  static constexpr float randomFloat = std::numeric_limits<float>::denorm_min();

  std::vector<float> floatArray;
};

class DoubleBenchmark : public Benchmark {
 public:
  void Initialize() override { doubleArray.assign(LENGTH, 0); }
  void Run() override;

 private:
  static constexpr int LENGTH = 2;
  static constexpr int times = 125000;
  static constexpr double randomFloat = std::numeric_limits<double>::denorm_min();

  std::vector<double> doubleArray;
};

class IntegerBenchmark : public Benchmark {
 public:
  void Initialize() override;
  void Run() override;

 private:
  static constexpr int LENGTH = 2;
  static constexpr int times = 65000;

  /// `operation(element, operand)` on every element, from the narrowest width to the widest.
  template <class Operation>
  void ApplyToEachWidth(Operation operation);

  // The operands stay 0 until Initialize draws them; a narrowed one may still come out as 0 or,
  // for randomShort, as -1.
  uint8_t randomByte = 0;
  int16_t randomShort = 0;
  int32_t randomInt = 0;
  int64_t randomLong = 0;
  std::vector<uint8_t> m_bytes;
  std::vector<int16_t> m_shorts;
  std::vector<int32_t> m_ints;
  std::vector<int64_t> m_longs;
};

class GraphicsBenchmark : public Benchmark {
 public:
  GraphicsBenchmark(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  void Run() override;
  /// Empties the mesh that it was given.
  void Shutdown() override;
  // Counts draws, and is the same for any time given.
  double GetDataThroughput(double /*time_in_millis*/) const override { return LENGTH; }

 private:
  static constexpr int LENGTH = 20;
  static constexpr Engine::Vector3 pos{0, 0, -100000};

  std::shared_ptr<Engine::Mesh> mesh;
  std::shared_ptr<Engine::Material> material;
};

}  // namespace Client
