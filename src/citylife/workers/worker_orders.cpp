// The orders by which the scripts start, redirect and end a worker's errands.
#include "citylife/workers/worker_fms.h"
#include "citylife/workers/worker_states.h"
#include "engine/reflect/type.h"

namespace Client::FSM {
namespace {

using CityLife::CitizenState;
using CityLife::Load;
using CityLife::Points;
using Engine::Vector2;

// Shared by WalkAround, which draws a new cell for each try, and RunToCitizen, whose goal is
// fixed.
constexpr int kWanderTries = 2;  // searches for a way, before giving up
constexpr float kFarthestOutlinePoint = 100000;
constexpr Vector2 kStepIndoors{-0.1f, 0.1f};

/// Halfway between opposite points of the outline.
Vector2 FacingPoint(const Points& outline) {
  // With 8 points this averages points 0 and 4, half a round apart, which is the middle of an
  // evenly spaced rectangular ring.
  const Vector2 first = Engine::At(outline, 0);
  return (first + outline[outline.size() / 2]) / 2;
}

}  // namespace

void WorkerFMS::DescribeOrders(Engine::Type<WorkerFMS>& type) {
  // GoOnAroundBuild is registered under two names, so a script that calls GoOnAroundFireBuild runs
  // the same code.
  type.Method("SetBorn", &WorkerFMS::SetBorn)
      .Method("Clear", &WorkerFMS::Clear)
      .Method("WalkAround", &WorkerFMS::WalkAround)
      .Method("GoOnWalkAround", &WorkerFMS::GoOnWalkAround)
      .Method("CheckWaklAroundEndPoint", &WorkerFMS::CheckWaklAroundEndPoint)
      .Method("GoOnAroundBuild", &WorkerFMS::GoOnAroundBuild)
      .Method("GoOnAroundFireBuild", &WorkerFMS::GoOnAroundBuild)
      .Method("GoGetResToBuild", &WorkerFMS::GoGetResToBuild)
      .Method("GoGetWaterToFireBuild", &WorkerFMS::GoGetWaterToFireBuild)
      .Method("RunToCitizen", &WorkerFMS::RunToCitizen)
      .Method("IsWorkForBuild", &WorkerFMS::IsWorkForBuild)
      .Method("IsWorking", &WorkerFMS::IsWorking)
      .Method("IsWorkResBuildMove", &WorkerFMS::IsWorkResBuildMove)
      .Method("IsWorkFireBuildMove", &WorkerFMS::IsWorkFireBuildMove);
}

void WorkerFMS::SetBorn(Vector2 cell) {
  BornPos = cell;
  PlaceOn(cell);
}

// m_crrWorkState stays, so a walk in progress still ends by its errand. With the path empty,
// IsEndStep is true whatever pathIndex holds, and `wait` lets GoGetWaterToFireBuild replace a
// delivery that it would otherwise let finish.
void WorkerFMS::Clear() {
  wait = true;
  buildIndex = ResBuildIndex = 0;
  FindPaths.clear();
  m_filrCountCallBack = nullptr;
  m_crrWalkState = CitizenState::NUMBER;
}

// Only plans, without a change of state: the caller has to bring the worker into WorkerPatrolState
// afterwards.
void WorkerFMS::WalkAround() {
  buildIndex = ResBuildIndex = 0;
  m_crrResType = Load::NONE;
  const Vector2 startPos = CurrentCell();
  Points path;
  for (int tries = 0; path.empty() && tries < kWanderTries; ++tries) {
    // endPos keeps the last cell drawn, which CheckWaklAroundEndPoint tests again while he
    // wanders.
    endPos = Grid().GetRandPos();
    path = Grid().GetFindWorldPaths(startPos, endPos, false);
  }
  SetErrand(WorkerState::WalkAround, CitizenState::MOVE);
  if (!path.empty()) SetPath(std::move(path));
}

void WorkerFMS::GoOnWalkAround() {
  // The plan comes first, because entering the patrol state calls MoveNextPos at once, and that
  // starts whatever segment is current.
  WalkAround();
  ChangeState<WorkerPatrolState>();
}

void WorkerFMS::CheckWaklAroundEndPoint() {
  if (m_crrWorkState != WorkerState::WalkAround || Grid().CheckEndPointCanWalk(endPos)) return;
  Engine::Log::Info("{} 重新寻路{}", index, ToText(Figure().GetTransform().LocalPosition()));
  Idle();
}

void WorkerFMS::SetTarget(const Outline& outline) {
  // Converted into a local first: if this step or FacingPoint throws, the previous target stays
  // whole. The points are moved into the member last, since FacingPoint still reads them.
  Points points = Grid().ConverTilePathToWorldPath(Engine::Require(outline, "the building's outline"), false);
  buildDirPos = FacingPoint(points);
  m_workerBuildOutTilePaths = outline;
  m_workerBuildOutPaths = std::move(points);
}

// Measures on the XZ plane in world units. The strict comparison lets the first of equally near
// points win. The result is 0 when the outline has fewer than two points, or none nearer than
// kFarthestOutlinePoint.
int WorkerFMS::NearestOutlinePoint() const {
  const Vector2 here = Figure().GetTransform().Position().XZ();
  int nearest = 0;
  float least = kFarthestOutlinePoint;
  for (int i = 1; i < std::ssize(m_workerBuildOutPaths); ++i) {  // no leg ends at point 0 either
    if (const float distance = Distance(m_workerBuildOutPaths[i], here); distance < least) {
      least = distance;
      nearest = i;
    }
  }
  return nearest;
}

void WorkerFMS::GoOnAroundBuild(const Outline& outline, int64_t id) {
  SetTarget(outline);
  buildIndex = id;
  // The search reads the points that SetTarget has just stored, and HeadFor then plans to
  // m_buildIndexStart, so these steps can't change places.
  m_buildIndexStart = m_buildIndexEnd = NearestOutlinePoint();
  HeadFor(outline);
  SetErrand(WorkerState::Building, CitizenState::MOVE);
  ChangeState<WorkerPatrolState>();
}

void WorkerFMS::SetUpShuttle(const Outline& source, const Outline& target, int64_t id, int64_t sourceId,
                             const Loads& loads) {
  // Both ids change together or not at all: with an id of 0, sourceId is ignored too.
  if (id > 0) {
    buildIndex = id;
    ResBuildIndex = sourceId;
  }
  if (source) {
    Points points = Grid().ConverTilePathToWorldPath(*source, false);
    resBuildDirPos = FacingPoint(points);
    m_getResBuildOutTilePaths = source;
    m_getResBuildOutPaths = std::move(points);
  }
  if (target) SetTarget(target);
  if (loads) {
    // The list is shared with the caller, not copied. Each list given also redraws the index, so
    // the turn starts at a random place in it.
    m_resList = loads;
    m_resTypeIndex = Engine::Random::Range(0, static_cast<int>(loads->size()));
  }
}

void WorkerFMS::GoGetResToBuild(const Outline& source, const Outline& target, int64_t id, int64_t sourceId,
                                const Loads& loads) {
  SetUpShuttle(source, target, id, sourceId, loads);
  // The new ids, outlines and loads are already stored, but the path of a worker carrying a load
  // isn't replanned here. WorkerBuildingState calls GoOnTakeRes after his pause at the target, and
  // so begins the next round.
  if (m_crrWorkState == WorkerState::BackCarry) return;
  GoOnTakeRes();
  ChangeState<WorkerPatrolState>();
}

void WorkerFMS::GoGetWaterToFireBuild(const Outline& source, const Outline& target, int64_t id, int64_t sourceId,
                                      const Loads& loads, DeliveryCallback callback) {
  SetUpShuttle(source, target, id, sourceId, loads);
  if (m_crrWorkState != WorkerState::BackCarry || wait) GoOnTakeRes();  // which still sees the previous callback
  m_filrCountCallBack = std::move(callback);
}

void WorkerFMS::RunToCitizen(Vector2 end) {
  m_filrCountCallBack = nullptr;
  buildIndex = ResBuildIndex = 0;
  // A second order while he runs drops the callback and the buildings above, but doesn't redirect
  // him to its own cell.
  if (m_crrWorkState == WorkerState::RunToCitizen) return;
  m_crrResType = Load::NONE;
  const Vector2 startPos = CurrentCell();
  Points path;
  for (int tries = 0; path.empty() && tries < kWanderTries; ++tries) {
    path = Grid().GetFindWorldPaths(startPos, end, false);
  }
  SetErrand(WorkerState::RunToCitizen, CitizenState::RUN);
  // Has to precede back(), which needs at least one point.
  if (path.empty()) return Idle();
  // One short extra segment beyond the cell: a path that ends at (4, 7) gets (3.9, 7.1) as its new
  // last point.
  path.push_back(path.back() + kStepIndoors);
  SetPath(std::move(path));
  ChangeState<WorkerPatrolState>();
}

}  // namespace Client::FSM
