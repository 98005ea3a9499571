/*
 * Measures the device once, and stores a score so that later starts skip it. Start times the CPU
 * steps in one go, then a timer opens the GPU phase, which advances by one frame with each
 * GPUBenchmark call. Sixteen calls measure, the next averages them, and the score is computed,
 * saved and announced. Results are also appended to text files under the persistent data path.
 */
#include "presentation/benchmark/benchmark_runner.h"

#include <fmt/chrono.h>

#include <chrono>

#include "engine/application/application.h"
#include "engine/application/preferences.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/timers.h"

namespace Client {
namespace {

constexpr double kPauseBeforeGpu = 0.01;
constexpr int kGpuFrames = 16;
constexpr int64_t kMostMillisecondsAFrame = 50;
constexpr int kMostRunsAFrame = 40000;
constexpr int64_t kCpuMillisecondsForOnePoint = 60;
constexpr float kDrawsAMillisecondForOnePoint = 10;
constexpr float kScoreScale = 100;

/// Counts the machine's own time, which goes on where the game's clocks are stepped.
class Stopwatch {
 public:
  /// Answers the whole milliseconds of all its runs so far.
  int64_t Run(Benchmark& step) {
    const auto start = std::chrono::steady_clock::now();
    step.Run();
    m_elapsed += std::chrono::steady_clock::now() - start;
    // Truncated to whole milliseconds only after summing, so short runs still add up.
    return std::chrono::duration_cast<std::chrono::milliseconds>(m_elapsed).count();
  }

 private:
  std::chrono::steady_clock::duration m_elapsed{};
};

std::string LocalTimeText() {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(Engine::Mathf::ToInt<time_t>(Engine::Time::Unix())));
}

}  // namespace

void BenchmarkRunner::SaveData(std::string_view type, std::string_view content) {
  const std::string path = fmt::format("{}/Benchmark/{}Benchmark.txt", Engine::Application::PersistentDataPath(), type);
  // The old text is read and written back with the new at its end; with no text to read, it starts
  // empty.
  Engine::Files::Write(path, Engine::Files::Read(path).value_or("").append(content));
}

void BenchmarkRunner::Start() {
  // -1 stands for no stored score, so even a score of 0 ends the component here.
  if (Engine::Preferences::GetFloat(kScoreKey, -1) >= 0) return Engine::Destroy(this);
  CPUBenchmark();
  Engine::Timers::After(kPauseBeforeGpu, {this, &BenchmarkRunner::InitGPUBenchmark});
}

void BenchmarkRunner::CPUBenchmark() {
  benchmarksToRun.push_back(std::make_unique<DoubleBenchmark>());
  benchmarksToRun.push_back(std::make_unique<FloatBenchmark>());
  benchmarksToRun.push_back(std::make_unique<IntegerBenchmark>());
  CPUTotalTime = 0;
  // The step is popped, and so destroyed, only after the body has used its reference.
  for (; !benchmarksToRun.empty(); benchmarksToRun.pop_front()) {
    Benchmark& step = *benchmarksToRun.front();
    step.Initialize();
    CPUTotalTime += Stopwatch().Run(step);
    step.Shutdown();
  }
  SaveData("CPU", fmt::format("{}    性能测试总时间：{}毫秒\n", LocalTimeText(), CPUTotalTime));
}

void BenchmarkRunner::InitGPUBenchmark() {
  GPUtotalTime = GPUtotalCount = 0;
  GPUaverageTime = GPUaverageCount = 0;
  frameCount = 0;
  gpuBenchmarkState = GpuState::Measuring;
}

void BenchmarkRunner::GPUBenchmark() {
  if (gpuBenchmarkState == GpuState::Finishing) return FinishGpu();
  if (gpuBenchmarkState != GpuState::Measuring) return;
  // The frame is not counted, so measuring waits for a mesh.
  if (!mesh) return Engine::Log::Error("mesh is null");
  MeasureGpuFrame();
  if (++frameCount == kGpuFrames) gpuBenchmarkState = GpuState::Finishing;
}

void BenchmarkRunner::MeasureGpuFrame() {
  // GraphicsBenchmark empties its mesh on Shutdown, so it gets a copy and the configured mesh
  // stays whole.
  if (frameCount == 0) m_measuredMesh = std::make_shared<Engine::Mesh>(*mesh);
  GraphicsBenchmark step(m_measuredMesh, mat);
  step.Initialize();
  Stopwatch stopwatch;
  double drawn = 0;
  int64_t readings = 0;  // Each holds those before it: stored scores were measured so.
  for (int run = 0; run < kMostRunsAFrame && readings <= kMostMillisecondsAFrame; ++run) {
    // Runs of 1 ms read 1, 2, 3 and so on: after ten the sum is 55, past the limit, with 10 * 20 =
    // 200 draws counted.
    readings += stopwatch.Run(step);
    drawn += step.GetDataThroughput(0);
  }
  GPUtotalTime += readings;
  GPUtotalCount += Engine::Mathf::ToInt<int64_t>(drawn);
  step.Shutdown();
}

void BenchmarkRunner::FinishGpu() {
  // Later GPUBenchmark calls then do nothing.
  gpuBenchmarkState = GpuState::Idle;
  m_measuredMesh = nullptr;
  GPUaverageTime = static_cast<float>(GPUtotalTime) / static_cast<float>(frameCount);
  GPUaverageCount = static_cast<float>(GPUtotalCount) / static_cast<float>(frameCount);
  SaveData("GPU", fmt::format("{}   {}毫秒内绘制的球体个数：{}\n", LocalTimeText(), Engine::ToText(GPUaverageTime),
                              Engine::ToText(GPUaverageCount)));
  CaculateScore();
}

void BenchmarkRunner::CaculateScore() const {
  // Whole-number division: 25 ms give 2 points, and more than 60 give 0.
  const int64_t cpu = CPUTotalTime == 0 ? 0 : kCpuMillisecondsForOnePoint / CPUTotalTime;
  // 200 draws in 55 count as 200 / 550, about 0.36.
  const float gpu = GPUaverageTime == 0 ? 0 : GPUaverageCount / (GPUaverageTime * kDrawsAMillisecondForOnePoint);
  const float score = (GPUWeight * gpu + CPUWeight * static_cast<float>(cpu)) * kScoreScale;
  SaveData("Score", fmt::format("{}   score:{}\n", LocalTimeText(), Engine::ToText(score)));
  Engine::Preferences::SetFloat(kScoreKey, score);
  // Listeners are called last, when the score is already stored.
  onBenchmarksCompleted();
}

void BenchmarkRunner::Describe(Engine::Type<BenchmarkRunner>& type) {
  type.Field("CPUWeight", &BenchmarkRunner::CPUWeight)
      .Field("GPUWeight", &BenchmarkRunner::GPUWeight)
      .Field("mesh", &BenchmarkRunner::mesh)
      .Field("mat", &BenchmarkRunner::mat);
}

}  // namespace Client
