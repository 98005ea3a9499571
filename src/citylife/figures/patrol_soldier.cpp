/*
 * Turns a flat list of waypoints into posts, segments and patrol paths by fixed tables of waypoint
 * numbers. `Init` does this once and sets `m_isInited`, on which both queries depend. `Update`
 * keeps calling `Start`, so a setup that fails is tried again each frame until the fields fit.
 */
#include "citylife/figures/patrol_soldier.h"

#include "engine/reflect/type.h"

namespace CityLife {
namespace {

struct Span {
  int from;
  int to;
};

// Waypoint numbers, from 1. A path runs through every number between its ends, and starts at its post.
constexpr std::array<Span, 7> kPaths{{{1, 2}, {3, 6}, {10, 7}, {11, 12}, {13, 14}, {15, 16}, {17, 18}}};
constexpr std::array<Span, 12> kSegments{
    {{1, 19}, {2, 20}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 21}, {12, 22}, {13, 14}, {15, 23}, {16, 24}, {17, 18}}};
constexpr int kWaypoints = 24;
constexpr int kMostPosts = 1024;

}  // namespace

void PatrolSoldier::Describe(Engine::Type<PatrolSoldier>& type) {
  type.Field("m_debug", &PatrolSoldier::m_debug, Engine::kVisibleToLua)
      .Field("m_seq_points", &PatrolSoldier::m_seq_points, Engine::kVisibleToLua)
      .Field("m_posNum", &PatrolSoldier::m_posNum, Engine::kVisibleToLua)
      .Field("m_segmentNum", &PatrolSoldier::m_segmentNum, Engine::kVisibleToLua)
      .Method("GetSoldierPos", &PatrolSoldier::GetSoldierPos)
      .Method("GetSoldierPath", &PatrolSoldier::GetSoldierPath);
}

void PatrolSoldier::Start() {
  if (!m_isInited) Init();
}

void PatrolSoldier::Update() {
  try {
    // After success this costs one flag test per frame; until then each failing frame logs an
    // error.
    Start();
  } catch (const std::exception& failure) {
    Engine::Log::Error("{}", failure.what());
  }
}

void PatrolSoldier::Init() {
  // Checked before any list is filled, so a failed attempt leaves nothing behind that a retry
  // would duplicate.
  if (std::ssize(m_seq_points) < kWaypoints || m_posNum < std::ssize(kPaths) || m_posNum > kMostPosts ||
      m_segmentNum != std::ssize(kSegments)) {
    throw Engine::Error("PatrolSoldier needs {} waypoints, {} posts and {} segments, but has {}, {} and {}", kWaypoints,
                        kPaths.size(), kSegments.size(), m_seq_points.size(), m_posNum, m_segmentNum);
  }
  const auto waypoint = [&](int number) { return m_seq_points[number - 1]; };
  for (const auto [from, to] : kSegments) m_segment.push_back({waypoint(from), waypoint(to)});
  for (const auto [from, to] : kPaths) {
    m_pos.push_back(waypoint(from));
    auto& path = m_path.emplace_back();
    const int step = from < to ? 1 : -1;
    // The end test is one step past `to`, so that `to` itself is included: for {10, 7} the step is
    // -1 and the loop stops at 6.
    for (int number = from; number != to + step; number += step) path.push_back(waypoint(number));
  }
  // A `m_posNum` above seven pads the list with empty posts, for which `GetSoldierPos` returns
  // zero.
  m_pos.resize(m_posNum);
  m_isInited = true;
}

// Adds two local positions only; the parent's rotation and scale, and objects further up, do not
// count.
Engine::Vector3 PatrolSoldier::PositionOf(const Waypoint& waypoint) const {
  return Engine::Require(waypoint, "the waypoint").GetTransform().LocalPosition() +
         Engine::Require(GetTransform().Parent(), "the parent object").LocalPosition();
}

Engine::Vector3 PatrolSoldier::GetSoldierPos(int point) const {
  if (!m_isInited) return {};
  // Widened to 64 bits before the subtraction, so even the smallest int cannot overflow.
  const Waypoint& post = Engine::At(m_pos, int64_t{point} - 1);
  return post ? PositionOf(post) : Engine::Vector3();
}

std::optional<std::vector<Engine::Vector2>> PatrolSoldier::GetSoldierPath(int path) {
  // Scripts may ask before `Start` has run. Unlike `GetSoldierPos`, this builds the groups itself,
  // and an error from `Init` reaches the caller.
  if (!m_isInited) Init();
  if (path < 1 || path > std::ssize(m_path)) return std::nullopt;
  std::vector<Engine::Vector2> points;
  for (const Waypoint& waypoint : m_path[path - 1]) points.push_back(PositionOf(waypoint).XZ());
  return points;
}

}  // namespace CityLife
