// Measures the device once in an installation, and stores a score from which scripts choose graphics settings.
#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "presentation/benchmark/benchmark.h"

namespace Client {

/// The processor's steps block its first frame; the graphics step takes the 16 frames that follow a short pause. With a
/// score stored already, it removes itself.
class BenchmarkRunner : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<BenchmarkRunner>& type);

  static constexpr const char* kScoreKey = "PlatfommScore";

  /// Called once the score is stored.
  static inline Engine::Callback<void()> onBenchmarksCompleted;

  /// Appends to the log of `type`: "CPU", "GPU" or "Score". Throws when it cannot.
  static void SaveData(std::string_view type, std::string_view content);

  void Start() override;
  void Update() override { GPUBenchmark(); }

  void CPUBenchmark();
  void InitGPUBenchmark();
  void GPUBenchmark();
  void CaculateScore() const;

  float CPUWeight = 0.5f;
  float GPUWeight = 0.5f;
  std::shared_ptr<Engine::Mesh> mesh;
  std::shared_ptr<Engine::Material> mat;

  int64_t CPUTotalTime = 0;  // Milliseconds, as are the other times.
  float GPUaverageTime = 0;
  float GPUaverageCount = 0;

 private:
  enum class GpuState { Idle, Measuring, Finishing };

  void MeasureGpuFrame();
  void FinishGpu();

  std::deque<std::unique_ptr<Benchmark>> benchmarksToRun;
  GpuState gpuBenchmarkState = GpuState::Idle;
  int frameCount = 0;
  int64_t GPUtotalTime = 0;
  int64_t GPUtotalCount = 0;
  std::shared_ptr<Engine::Mesh> m_measuredMesh;  // A copy, since the first frame's step empties it.
};

}  // namespace Client
