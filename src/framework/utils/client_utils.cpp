/*
 * Gives scripts the second toolkit's functions, and implements its cache clearing, circle
 * intersection and searches in the object tree. Managers fetched through the header's templates
 * add a clearing function to one shared event, and `ClearCore` runs that event. The deep search
 * for several children also keeps its result list in the shared state.
 */
#include "framework/utils/client_utils.h"

#include "content/boot/login_servers.h"
#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "framework/extensions/object_common.h"
#include "framework/utils/common.h"

namespace Client {
namespace {

using Engine::GameObject;
using Engine::Transform;

struct State {
  Engine::Event<void()> clearCaches;
  ClientUtils::TransformList trans_list = std::make_shared<std::vector<Engine::Ref<Transform>>>();
};

}  // namespace

void ClientUtils::Describe(Engine::Type<ClientUtils>& type) {
  DescribeText(type);
  DescribeInterface(type);
  type.StaticProperty("isMapLoadComplete", &isMapLoadComplete)
      .StaticProperty("loginIP", &App::loginIP)
      .Static("GetLoginIPList", [] { return App::loginIP; })
      .Static("ClearCore", &ClearCore)
      .Static("GetCenterByPos", &Common::GetCenterByPos)
      .Static("RectLeftBottomContains", &Common::RectLeftBottomContains)
      .Static("GetCameraCornors", &Common::GetCameraCornors)
      .Static("LineInterCircle", &LineInterCircle)
      .Static("GetEffect", &GetEffect)
      .Static("FindDeepChild", &FindDeepChild)
      .Static("FindDeepMulChild", &FindDeepMulChild)
      .Static("SetLayer", &SetLayer);
}

void ClientUtils::OnClearCore(void (*clear)()) {
  auto& event = Engine::Lasting<State>().clearCaches;
  // A manager template registers again each time it finds its cache empty, which happens after
  // every clear. Without the test the event would grow with each round.
  if (!event.Contains(clear)) event.Add(clear);
}

// After this the next request for a scene or plain manager fetches or creates it anew.
void ClientUtils::ClearCore() {
  Engine::Lasting<State>().clearCaches();
  isMapLoadComplete = false;
}

// Projects the centre onto the line and steps half a chord to either side. From (0,0) to (10,0)
// with centre (5,3) and `Radius2` 25, `nearest` is 5 and the discriminant 25 - 34 + 25 = 16, so
// the points are (1,0) and (9,0).
bool ClientUtils::LineInterCircle(Vector2 ptStart, Vector2 ptEnd, Vector2 ptCenter, double Radius2, Vector2& ptInter1,
                                  Vector2& ptInter2) {
  constexpr float kSlack = 1e-5f;
  // Set before the early return, so a miss leaves no stale points with the caller.
  ptInter1 = ptInter2 = kNoIntersection;
  const float length = Distance(ptStart, ptEnd);
  const Vector2 along = (ptEnd - ptStart) / length;  // NaN for no length, and then no root is on the segment
  const Vector2 toCenter = ptCenter - ptStart;
  const float nearest = Dot(toCenter, along);
  const double discriminant = Radius2 - SqrMagnitude(toCenter) + double{nearest} * nearest;
  if (discriminant < 0) return false;

  const auto halfChord = static_cast<float>(std::sqrt(discriminant));
  const auto pointAt = [&](float t) {
    // The slack keeps a crossing that rounding puts just beyond an end. If the segment above
    // stopped at (5,0), the second point would be `kNoIntersection` and the result still true.
    return t > -kSlack && t - length < kSlack ? ptStart + along * t : kNoIntersection;
  };
  ptInter1 = pointAt(nearest - halfChord);
  ptInter2 = pointAt(nearest + halfChord);
  return true;
}

ClientUtils::ObjectRef ClientUtils::GetEffect(std::string_view effectName, ObjectRef targetPart) {
  return targetPart ? Framework::ObjectCommon::GetChild(targetPart->GetTransform(), effectName, false) : nullptr;
}

Engine::Ref<Transform> ClientUtils::FindDeepChild(const GameObject& _target, std::string_view _childName) {
  // The lookup from this object comes before the descent, so a direct child wins over a deeper one
  // inside an earlier sibling.
  if (const auto found = _target.GetTransform().Find(_childName)) return found;
  for (const Transform& child : _target.GetTransform().Children()) {
    if (const auto found = FindDeepChild(child.GetGameObject(), _childName)) return found;
  }
  return nullptr;
}

ClientUtils::TransformList ClientUtils::FindDeepMulChild(const GameObject& _target, std::string_view _childName) {
  const TransformList& found = Engine::Lasting<State>().trans_list;
  // Also empties the list that earlier callers still hold, as all of them share one vector. Copy
  // the result to keep it past the next call.
  found->clear();
  Framework::ForEachInTree(_target.GetTransform(), [&](Transform& part) {
    if (part.Name() == _childName) found->emplace_back(part);
  });
  return found;
}

void ClientUtils::SetLayer(GameObject& go, int layer) { Framework::ObjectCommon::SetObjAllChildLayer(go, layer); }

}  // namespace Client
