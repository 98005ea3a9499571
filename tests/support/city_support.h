// A small town for tests and benchmarks, with the sample's figures.
#pragma once

#include <string>

#include "citylife/figures/people.h"
#include "citylife/workers/worker_fms.h"
#include "support/content_support.h"

namespace Testing {

/// Open ground around one building, which covers the cells from -1 to 1 on both axes.
class Town {
 public:
  explicit Town(int size = 21);

  /// `kind` is "Citizen", "Worker" or "Soldier". The figure has its unit, and has not had its first frame.
  Engine::Ref<CityLife::People> Figure(const std::string& kind) const;

  /// A figure's machine, with its owner and grid set.
  template <class Machine = Client::FSM::WorkerFMS>
  Engine::Ref<Machine> Hire(const std::string& kind = "Worker") const {
    const auto figure = Figure(kind);
    const auto machine = figure->GetComponent<Machine>();
    machine->Owner = figure;
    machine->Finder = grid;
    return machine;
  }

  Engine::Vector2 CellOf(const CityLife::People& figure) const;

  Engine::Ref<CityLife::TownSearch> grid;
};

}  // namespace Testing
