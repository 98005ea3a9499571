// The state machine of a city worker: it walks its figure along paths, and runs the errands that the scripts order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "citylife/figures/people.h"
#include "citylife/grid/town_search.h"
#include "framework/fsm/scene_fsm.h"

namespace Client::FSM {

/// The figure is a direct child of the grid's container. Set `Owner` and `Finder` before the first frame, and give
/// orders that change state after it. A worker with no orders wanders.
class WorkerFMS : public SceneFSM {
 public:
  using Vector2 = Engine::Vector2;
  /// The cells around a building, in walking order.
  using Outline = std::shared_ptr<CityLife::Points>;
  using Loads = std::shared_ptr<std::vector<CityLife::Load>>;
  using DeliveryCallback = Engine::Callback<void(int64_t building, int64_t worker)>;

  enum class WorkerState { IDLE, WalkAround, Building, GOCarry, BackCarry, FindHome, RunToCitizen };

  static void Describe(Engine::Type<WorkerFMS>& type);

  /// World units a second.
  static inline float WalkSpeed = 0.15f;
  static inline float WorkSpeed = 0.25f;
  static inline float RunSpeed = 0.39999998f;
  float CrrMoveSpeed() const;

  void AddStates() override;

  // Orders

  /// Puts the figure on its home cell.
  void SetBorn(Vector2 cell);
  /// Forgets the buildings, the path and the callback. The errand, and the segment under way, go on.
  void Clear();
  /// Chooses a path to a random cell; `GoOnWalkAround` also sets off.
  void WalkAround();
  void GoOnWalkAround();
  /// Stops a wanderer whose destination has been built on.
  void CheckWaklAroundEndPoint();
  /// Walks to the nearest cell of the outline, and works his way around it.
  void GoOnAroundBuild(const Outline& outline, int64_t id);
  /// Shuttles the loads in turn. A null list, or an id of 0, keeps the last; a delivery under way is finished first.
  void GoGetResToBuild(const Outline& source, const Outline& target, int64_t id, int64_t sourceId, const Loads& loads);
  /// The same; with a single load the worker stays after delivering it, and calls back after each pause.
  void GoGetWaterToFireBuild(const Outline& source, const Outline& target, int64_t id, int64_t sourceId,
                             const Loads& loads, DeliveryCallback callback);
  /// Runs to the cell, where the figure's object is switched off.
  void RunToCitizen(Vector2 end);

  bool IsWorkForBuild(int64_t id) const { return id == buildIndex; }
  bool IsWorking() const { return buildIndex > 0; }
  bool IsWorkResBuildMove(int64_t first, int64_t second) const { return first == ResBuildIndex && second == first; }
  bool IsWorkFireBuildMove(int64_t first, int64_t second) const {
    return first == ResBuildIndex && second == buildIndex;
  }

  // Walking the path

  /// The ends of the current segment; with none, both are where the worker stands.
  Vector2 StepStart() const { return PathPoint(0); }
  Vector2 StepEnd() const { return PathPoint(1); }
  /// Starts the current segment, which on a finished path is the last one again.
  void MoveNextPos();
  /// Goes on to the next segment; true, and no change, when there is none.
  bool NextStep();
  bool IsEndStep() const { return pathIndex + 2 >= std::ssize(FindPaths); }
  /// For the walking states, every frame: chains the segments, and answers whether the path is finished.
  bool FollowPath();

  // What follows a finished path

  void Idle();
  void Buildering();
  void FetchingRes();
  void TakeBaskResBuilding();
  void HideBuilder();

  // What follows a pause at a building

  void AroundBuild();
  void GetResBackToBuild();
  void GoOnTakeRes();

  Engine::Ref<CityLife::People> Owner;
  Engine::Ref<CityLife::TownSearch> Finder;
  Vector2 BornPos{-Engine::Mathf::kInfinity, -Engine::Mathf::kInfinity};
  CityLife::Points FindPaths;  // world points
  int64_t buildType = 0;       // only kept for Lua
  int64_t buildIndex = 0;      // the building worked for, or 0
  int64_t ResBuildIndex = 0;   // the building fetched from
  int index = 0;               // the worker's number
  Vector2 buildDirPos;         // the world point that he faces while he works
  DeliveryCallback m_filrCountCallBack;
  WorkerState m_crrWorkState = WorkerState::WalkAround;
  CityLife::CitizenState m_crrWalkState = CityLife::CitizenState::IDLE;

 protected:
  CityLife::People& Figure() const { return Engine::Require(Owner, "the machine's Owner"); }
  CityLife::TownSearch& Grid() const { return Engine::Require(Finder, "the machine's Finder"); }
  Vector2 CurrentCell() const;
  Vector2 CurrentPoint(bool isTrain) const;
  void PlaceOn(Vector2 cell) const;
  void SetErrand(WorkerState errand, CityLife::CitizenState walk);
  void Stand(Vector2 point, Vector2 facing) const;

  int64_t pathIndex = 0;  // the segment from this point of the path to the next

 private:
  static void DescribeOrders(Engine::Type<WorkerFMS>& type);

  Vector2 PathPoint(int offset) const;
  void SetPath(CityLife::Points path);
  /// Plans the way to the outline's cell `m_buildIndexStart`.
  void HeadFor(const Outline& outline);
  void HeadForRandomCellOf(const Outline& outline);
  /// Turns to work on the target building: with a bucket on its fire, or else on its walls.
  void StartWorking(WorkerState errand);
  void SetTarget(const Outline& outline);
  void SetUpShuttle(const Outline& source, const Outline& target, int64_t id, int64_t sourceId, const Loads& loads);
  int NearestOutlinePoint() const;

  Outline m_workerBuildOutTilePaths;
  CityLife::Points m_workerBuildOutPaths;
  Outline m_getResBuildOutTilePaths;
  CityLife::Points m_getResBuildOutPaths;
  Vector2 resBuildDirPos;
  Loads m_resList;
  int m_resTypeIndex = -1;  // of the last load
  CityLife::Load m_crrResType = CityLife::Load::NUM;
  Vector2 endPos;             // the cell of the last search
  int m_buildIndexStart = 0;  // where on the outline the leg starts and ends
  int m_buildIndexEnd = 0;
  bool wait = false;  // once cleared, the worker drops even a delivery for a fire
};

}  // namespace Client::FSM
