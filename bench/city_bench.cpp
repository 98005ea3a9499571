// How the cost of the city grows with its people.
#include "support/bench_support.h"
#include "support/city_support.h"

namespace {

using Workers = std::vector<Engine::Ref<Client::FSM::WorkerFMS>>;

constexpr int kGridSize = 61;
constexpr int kFew = 200;
constexpr int kMany = 2000;
constexpr int kSettlingFrames = 30;
constexpr int kFrames = 60;

/// Seconds per figure of a frame in which the first `count` workers walk, each with his machine and his unit.
double CostPerFigure(const Workers& workers, int count) {
  for (int i = 0; i < std::ssize(workers); ++i) {
    const bool walks = i < count;
    workers[i]->GetGameObject().SetActive(walks);
    workers[i]->Owner->SetUnitActive(walks);  // the unit is an object of its own, and would go on being animated
    if (walks) workers[i]->GoOnWalkAround();
  }
  Testing::Step(kSettlingFrames);
  return Bench::Seconds([] { Testing::Step(kFrames); }) / (kFrames * count);
}

void city_growth(benchmark::State& state) {
  const Testing::Town town(kGridSize);
  Workers workers;
  for (int i = 0; i < kMany; ++i) workers.emplace_back(town.Hire())->SetBorn(town.grid->GetRandPos());
  Testing::Step(kSettlingFrames);
  Bench::Compare(
      state, 1.5, [&] { return CostPerFigure(workers, kMany); }, [&] { return CostPerFigure(workers, kFew); });
}
BENCHMARK(city_growth)->Iterations(15);

}  // namespace
