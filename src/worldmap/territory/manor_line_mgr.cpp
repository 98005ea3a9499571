/*
 * Keeps one line object per territory border, in separate lists for the tactical and the strategic
 * view. CreateLine starts an asynchronous load, and Arrive lists, names, places and initialises
 * the object once it is there. m_loading ties the two together: a load whose list of points is no
 * longer in it when it ends is handed back. ClearAllLine uses this to cancel loads under way.
 */
#include "worldmap/territory/manor_line_mgr.h"

#include <utility>

#include "content/resources/assets_util.h"
#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "worldmap/coords/map_frames.h"
#include "worldmap/streaming/fixed_assets.h"
#include "worldmap/territory/lod_monor_line.h"
#include "worldmap/territory/manor_mgr.h"

namespace WorldMap {
namespace {

using Tolvane::AssetsUtil;

constexpr float kSmoothDistance = 2;

struct TheManager {
  std::shared_ptr<ManorLineMgr> instance = std::make_shared<ManorLineMgr>();
};

// Uses the second and third points. A line of two points has no third, so its place stays empty
// and two underscores meet.
std::string LineName(const std::vector<Engine::Vector2>& points, int dir) {
  const auto pointAt = [&](size_t index) { return index < points.size() ? ToText(points[index]) : ""; };
  return Engine::Format("t_{0}_{1}_{2}", {pointAt(1), pointAt(2), dir});
}

/// By id, so that a line that ended with its scene gives its handle back too.
void RecycleAll(std::vector<Engine::Ref<Engine::GameObject>>& lines) {
  for (const auto& line : std::exchange(lines, {})) AssetsUtil::RecycleInstanceID(line.InstanceId());
}

}  // namespace

// What CreateLine was asked for, copied for the callback, which may run after the call has
// returned. The points themselves stay shared.
struct ManorLineMgr::Request {
  LinePoints points;
  Engine::Color color;
  float uvStep;
  float width;
  bool isStrategic;
  std::string typeName;
  int dir;
};

void ManorLineMgr::Describe(Engine::Type<ManorLineMgr>& type) {
  type.Static("GetInstance", &ManorLineMgr::GetInstance)
      .Method("CreateLine", &ManorLineMgr::CreateLine)
      .Method("ClearAllLine", &ManorLineMgr::ClearAllLine)
      .Method("SetCanUpdate", &ManorLineMgr::SetCanUpdate);
}

ManorLineMgr& ManorLineMgr::GetInstance() { return *Engine::Lasting<TheManager>().instance; }

void ManorLineMgr::CreateLine(const LinePoints& pos_array, Engine::Color color, float uvStep, float width,
                              bool isStrategic, const std::string& type_name, int dir) {
  if (Engine::Require(pos_array, "the list of points").size() < 2) return;
  if (!HasFixedAsset("territory_line_obj", "draw territory lines (in a ByName folder)")) return;
  // Comes after the other checks, so a refused call leaves no entry that would block the next one.
  // Lists are told apart by pointer: equal points in another list load their own line.
  if (!m_loading.insert(pos_array).second) return;

  const Request request{pos_array, color, uvStep, width, isStrategic, type_name, dir};
  AssetsUtil::LoadGameObjectAsync(kMapApplicant, "territory_line_obj",
                                  [self = Share(*this), request](Tolvane::ResourceItem& item) {
                                    // The erase both ends the wait and tells whether a clear came
                                    // in between; `self` keeps the manager alive until then.
                                    const bool wanted = self->m_loading.erase(request.points) > 0;
                                    if (wanted && item.GetGameObject())
                                      return self->Arrive(request, *item.GetGameObject());
                                    AssetsUtil::Recycle(item.guid);
                                  });
}

void ManorLineMgr::Arrive(const Request& request, Engine::GameObject& line) {
  // Listed first, so that a clear reaches it whatever fails below.
  (request.isStrategic ? m_territory_line_list_strategic : m_territory_line_list_tactical).emplace_back(line);
  line.SetName(LineName(*request.points, request.dir));
  const Engine::GameObject& root =
      request.isStrategic ? ManorMgr::manorStrategicLineRoot() : ManorMgr::manorTacticalLineRoot();
  line.GetTransform().SetParent(root.GetTransform());
  // The points are world coordinates, so the object must sit at the world's origin whatever its
  // parent.
  line.GetTransform().SetPosition({});
  line.GetComponent<LodMonorLine>()->Init(request.points, request.color, request.uvStep, request.width, kSmoothDistance,
                                          request.typeName);
}

void ManorLineMgr::ClearAllLine(bool clearTactical, bool clearStrategic) {
  // Empties the set for both kinds, as it does not record which kind a load is for.
  m_loading.clear();
  if (clearTactical) RecycleAll(m_territory_line_list_tactical);
  if (clearStrategic) RecycleAll(m_territory_line_list_strategic);
}

void ManorLineMgr::SetCanUpdate(bool canUpdate) {
  for (const auto& line : m_territory_line_list_strategic) {
    // A line may have ended with its scene while still listed. One that arrives later starts with
    // updates on, since Init sets that.
    if (line) line->GetComponent<LodMonorLine>()->SetCanUpdate(canUpdate);
  }
}

}  // namespace WorldMap
