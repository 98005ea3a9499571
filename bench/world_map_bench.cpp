// How the costs of the map and of the level-of-detail hub grow with their size.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/render/camera.h"
#include "support/bench_support.h"
#include "worldmap/lod/level_detail_manager.h"
#include "worldmap/lod/scaling_listeners.h"
#include "worldmap/map_fixture.h"

namespace {

using namespace Testing;

/// A frame of a fast pan around a circle that lies inside both maps; about every third frame crosses into a new cell.
void map_pan_growth(benchmark::State& state) {
  constexpr int kFrames = 240;
  UseContent(PlainMapContent());
  const auto camera = MakeMapScene();
  camera->SetCameraDxf(1590, 0, {});
  const auto lap = [&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      const float angle = 2 * Engine::Mathf::kPi * static_cast<float>(frame) / kFrames;
      camera->ViewTerrainPos(900 + 500 * std::cos(angle), 0, 900 + 500 * std::sin(angle), 0, {});
      Step();
    }
  };
  const auto pan = [&](const char* brief) {
    ReadMap(brief);
    lap();
    if (Instances("Grove").empty()) state.SkipWithError("nothing was streamed");
    return Bench::Seconds(lap) / kFrames;
  };
  Bench::Compare(
      state, 1.3, [&] { return pan("brief40"); }, [&] { return pan("brief10"); });
}
BENCHMARK(map_pan_growth)->Iterations(20);

/// Per listener: registering, one zoom that rescales it, and leaving, oldest first.
void lod_hub_growth(benchmark::State& state) {
  const auto camera = Make<Engine::Camera>();
  const auto make = [](int count) {
    std::vector<Engine::Ref<WorldMap::LevelDetailScale>> listeners;
    for (int i = 0; i < count; ++i) listeners.push_back(Make<WorldMap::LevelDetailScale>());
    return listeners;
  };
  const auto many = make(50000);
  const auto few = make(500);
  const auto cost = [&](const auto& listeners) {
    const auto round = [&] {
      for (const auto& listener : listeners) listener->OnSpawn();
      WorldMap::LodManager().UpdateLodDistance(*camera, 100);
      for (const auto& listener : listeners) listener->OnDespawn();
    };
    round();
    return Bench::Seconds(round) / static_cast<double>(listeners.size());
  };
  Bench::Compare(
      state, 3, [&] { return cost(many); }, [&] { return cost(few); });
}
BENCHMARK(lod_hub_growth)->Iterations(30);

}  // namespace
