// The worker's walking, and the steps by which one leg of an errand hands over to the next.
#include "citylife/workers/worker_fms.h"

#include <algorithm>

#include "citylife/workers/worker_states.h"
#include "engine/reflect/type.h"

namespace Client::FSM {

using CityLife::CitizenState;
using CityLife::Load;
using Engine::Vector2;

// Scripts see m_crrWorkState and m_crrWalkState without their prefix. CrrMoveSpeed is worked out
// from the errand at each read.
void WorkerFMS::Describe(Engine::Type<WorkerFMS>& type) {
  using State = WorkerState;
  DescribeOrders(type);
  type.Enum<State>("WorkerState", {{"IDLE", State::IDLE},
                                   {"WalkAround", State::WalkAround},
                                   {"Building", State::Building},
                                   {"GOCarry", State::GOCarry},
                                   {"BackCarry", State::BackCarry},
                                   {"FindHome", State::FindHome},
                                   {"RunToCitizen", State::RunToCitizen}});
  type.StaticProperty("WalkSpeed", &WalkSpeed)
      .StaticProperty("WorkSpeed", &WorkSpeed)
      .StaticProperty("RunSpeed", &RunSpeed)
      .Property("Owner", &WorkerFMS::Owner)
      .Property("Finder", &WorkerFMS::Finder)
      .Property("BornPos", &WorkerFMS::BornPos)
      .Property("FindPaths", &WorkerFMS::FindPaths)
      .Property("buildType", &WorkerFMS::buildType)
      .Property("buildIndex", &WorkerFMS::buildIndex)
      .Property("ResBuildIndex", &WorkerFMS::ResBuildIndex)
      .Property("index", &WorkerFMS::index)
      .Property("buildDirPos", &WorkerFMS::buildDirPos)
      .Property("m_filrCountCallBack", &WorkerFMS::m_filrCountCallBack)
      .Property("CrrWorkState", &WorkerFMS::m_crrWorkState)
      .Property("CrrWalkState", &WorkerFMS::m_crrWalkState)
      .Property("CrrMoveSpeed", &WorkerFMS::CrrMoveSpeed)
      .Method("StepStart", &WorkerFMS::StepStart)
      .Method("StepEnd", &WorkerFMS::StepEnd)
      .Method("MoveNextPos", &WorkerFMS::MoveNextPos)
      .Method("NextStep", &WorkerFMS::NextStep)
      .Method("IsEndStep", &WorkerFMS::IsEndStep)
      .Method("Idle", &WorkerFMS::Idle)
      .Method("Buildering", &WorkerFMS::Buildering)
      .Method("FetchingRes", &WorkerFMS::FetchingRes)
      .Method("TakeBaskResBuilding", &WorkerFMS::TakeBaskResBuilding)
      .Method("HideBuilder", &WorkerFMS::HideBuilder)
      .Method("AroundBuild", &WorkerFMS::AroundBuild)
      .Method("GetResBackToBuild", &WorkerFMS::GetResBackToBuild)
      .Method("GoOnTakeRes", &WorkerFMS::GoOnTakeRes);
}

// The orders below can change only to a state added here. The machine starts in the patrol state.
void WorkerFMS::AddStates() {
  SetUpdateFrequency(CityLife::kRestingPace);
  AddState<WorkerIdeState>();
  AddState<WorkerPatrolState>();
  AddState<WorkerBuildingState>();
  SetInitialState<WorkerPatrolState>();
}

// The speed follows from the errand alone, so SetErrand has to come before any call that sends the
// figure a state.
float WorkerFMS::CrrMoveSpeed() const {
  switch (m_crrWorkState) {
    case WorkerState::WalkAround:
      return WalkSpeed;
    case WorkerState::Building:
    case WorkerState::GOCarry:
    case WorkerState::BackCarry:
      return WorkSpeed;
    case WorkerState::FindHome:
    case WorkerState::RunToCitizen:
      return RunSpeed;
    default:
      return 0;
  }
}

// Takes the figure's local position as one in the building container's space, so the figure must
// sit directly under it.
Vector2 WorkerFMS::CurrentCell() const { return Grid().ConvertLocalToTile(Figure().GetTransform().LocalPosition()); }

Vector2 WorkerFMS::CurrentPoint(bool isTrain) const {
  const Engine::Vector3 local = Figure().GetTransform().LocalPosition();
  return Grid().MakeWorldPosFormLocal(local.x, local.z, isTrain);
}

void WorkerFMS::PlaceOn(Vector2 cell) const {
  Figure().GetTransform().SetLocalPosition(Grid().ConvertTileToLocal(cell.x, cell.y, false));
}

void WorkerFMS::SetErrand(WorkerState errand, CitizenState walk) {
  m_crrWorkState = errand;
  m_crrWalkState = walk;
}

// Shows the figure without a load, even while m_crrResType still holds one.
void WorkerFMS::Stand(Vector2 point, Vector2 facing) const {
  Figure().SetState(m_crrWalkState, point, facing, CrrMoveSpeed(), Load::NONE);
}

// A leg needs two points, so three points make legs 0 and 1. From index 2 on, or with an empty
// path, the figure's own place stands in for both ends, and the worker stays where he is.
Vector2 WorkerFMS::PathPoint(int offset) const {
  return pathIndex + 2 > std::ssize(FindPaths) ? CurrentPoint(false) : FindPaths[pathIndex + offset];
}

// Path and index change together, since an old index could point past the end of a shorter path.
void WorkerFMS::SetPath(CityLife::Points path) {
  FindPaths = std::move(path);
  pathIndex = 0;
}

void WorkerFMS::MoveNextPos() {
  Figure().SetState(m_crrWalkState, StepStart(), StepEnd(), CrrMoveSpeed(), m_crrResType);
}

// Returns true on the last leg and leaves pathIndex there. Otherwise it moves on by one leg, which
// the caller must then start with MoveNextPos.
bool WorkerFMS::NextStep() {
  if (IsEndStep()) return true;
  ++pathIndex;
  return false;
}

// Meant to be asked again and again: it is false while the figure still moves or has just been
// sent on the next leg, and true once it has stopped with no leg left.
bool WorkerFMS::FollowPath() {
  if (!Figure().IsStop()) return false;
  if (NextStep()) return true;
  MoveNextPos();
  return false;
}

void WorkerFMS::Idle() {
  SetErrand(WorkerState::IDLE, CitizenState::IDLE);
  ChangeState<WorkerIdeState>();
  Stand(StepEnd(), StepEnd());
}

// Both kinds of work share this, and differ only in the errand that is recorded. A bucket in hand
// makes the work firefighting, so the load must still be set at this point.
void WorkerFMS::StartWorking(WorkerState errand) {
  SetErrand(errand, m_crrResType == Load::BUCKET ? CitizenState::FIREFIGHTING : CitizenState::BUILD);
  ChangeState<WorkerBuildingState>();
  Stand(StepEnd(), buildDirPos);
}

void WorkerFMS::Buildering() { StartWorking(WorkerState::Building); }

// He waits in the idle pose, but in the building state, and faces the place that hands out the
// loads.
void WorkerFMS::FetchingRes() {
  SetErrand(WorkerState::GOCarry, CitizenState::IDLE);
  ChangeState<WorkerBuildingState>();
  Stand(StepEnd(), resBuildDirPos);
}

void WorkerFMS::TakeBaskResBuilding() {
  if (buildIndex == 0) return;
  StartWorking(WorkerState::BackCarry);
  // Cleared only now, because StartWorking reads the load to choose between building and
  // firefighting.
  m_crrResType = Load::NONE;
}

void WorkerFMS::HideBuilder() { Figure().GetGameObject().SetActive(false); }

// Walks a random stretch of the outline, starting where the last one ended. From the first half of
// the outline he goes forward, and from the second half back, so he never has to cross the gap
// between the last point and the first.
void WorkerFMS::AroundBuild() {
  const CityLife::Points& outline = m_workerBuildOutPaths;
  if (outline.empty()) throw Engine::Error("the worker has no building to walk around");
  SetErrand(WorkerState::Building, CitizenState::MOVE);

  const int count = static_cast<int>(outline.size());
  // With two or more points a stretch never ends at index 0, so an end of at least 1 shows that
  // there was one. The first stretch starts instead from the index at which HeadFor aimed.
  const bool continues = m_buildIndexEnd >= 1 && !FindPaths.empty();
  // The limit matters when the outline has fewer points than the one the index came from.
  const int start = m_buildIndexStart = std::min(continues ? m_buildIndexEnd : m_buildIndexStart, count - 1);
  const bool backward = start > count / 2;
  // With 10 points, a start of 7 draws an end from 1 to 6, and a start of 3 one from 4 to 9. With
  // a single point the draw begins at 1, past the only index, hence the limit.
  m_buildIndexEnd =
      std::min(backward ? Engine::Random::Range(1, start) : Engine::Random::Range(start + 1, count), count - 1);

  // The points are copied in rising order and then turned round if need be: from 7 to 4, he gets 4
  // to 7 and walks 7, 6, 5, 4.
  const auto [low, high] = std::minmax(start, m_buildIndexEnd);
  FindPaths.assign(outline.begin() + low, outline.begin() + high + 1);
  if (backward) std::ranges::reverse(FindPaths);
  pathIndex = 0;
  ChangeState<WorkerPatrolState>();
}

void WorkerFMS::HeadFor(const Outline& outline) {
  endPos = Engine::At(*outline, m_buildIndexStart);
  SetPath(Grid().GetFindWorldPaths(CurrentCell(), endPos, false));
}

// The index is kept in a member, so that AroundBuild can later start from the same place on the
// outline.
void WorkerFMS::HeadForRandomCellOf(const Outline& outline) {
  m_buildIndexStart =
      Engine::Random::Range(0, static_cast<int>(Engine::Require(outline, "the building's outline").size()));
  HeadFor(outline);
}

void WorkerFMS::GetResBackToBuild() {
  HeadForRandomCellOf(m_workerBuildOutTilePaths);
  SetErrand(WorkerState::BackCarry, CitizenState::CARRY);
  const auto& loads = Engine::Require(m_resList, "the list of loads");
  // The loads take turns: with three of them the index goes 0, 1, 2 and back to 0, and with one it
  // stays at 0.
  m_resTypeIndex = m_resTypeIndex + 1 < std::ssize(loads) ? m_resTypeIndex + 1 : 0;
  // The load must be chosen before MoveNextPos, which passes it to the figure.
  m_crrResType = Engine::At(loads, m_resTypeIndex);
  MoveNextPos();
}

void WorkerFMS::GoOnTakeRes() {
  // With a single kind of load and a callback set, the callback decides what comes next. The
  // worker's errand, path and state stay as they are.
  if (m_filrCountCallBack && m_resList && m_resList->size() == 1) return m_filrCountCallBack(buildIndex, index);
  HeadForRandomCellOf(m_getResBuildOutTilePaths);
  SetErrand(WorkerState::GOCarry, CitizenState::MOVE);
  MoveNextPos();
  ChangeState<WorkerPatrolState>();
}

}  // namespace Client::FSM
