// The part of `Common` that works on scene objects.
#include "content/resources/assets_util.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/ui/rect_transform.h"
#include "framework/extensions/object_common.h"
#include "framework/extensions/object_extensions.h"
#include "framework/utils/common.h"

namespace Client {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// The accessors go through the object's or component's transform, so a script can move things
// without holding the transform itself. The size delta is handed over as two numbers, not as a
// vector.
void Common::DescribeObjects(Engine::Type<Common>& type) {
  type.Static("SetGameObjectPos", [](GameObject& go, Vector3 v) { go.GetTransform().SetPosition(v); })
      .Static("GetGameObjectPos", [](GameObject& go) { return go.GetTransform().Position(); })
      .Static("SetGameObjectLocalPos", [](GameObject& go, Vector3 v) { go.GetTransform().SetLocalPosition(v); })
      .Static("GetGameObjectLocalPos", [](GameObject& go) { return go.GetTransform().LocalPosition(); })
      .Static("SetGameObjectLocalScale", [](GameObject& go, Vector3 v) { go.GetTransform().SetLocalScale(v); })
      .Static("GetGameObjectLocalScale", [](GameObject& go) { return go.GetTransform().LocalScale(); })
      .Static("SetGameObjectLocalEulerAngles",
              [](GameObject& go, Vector3 v) { go.GetTransform().SetLocalEulerAngles(v); })
      .Static("GetGameObjectLocalEulerAngles", [](GameObject& go) { return go.GetTransform().LocalEulerAngles(); })
      .Static("SetComponentPos", [](Engine::Component& part, Vector3 v) { part.GetTransform().SetPosition(v); })
      .Static("GetComponentPos", [](Engine::Component& part) { return part.GetTransform().Position(); })
      .Static("FindInParent", &FindInParent)
      .Static("FindGameObjectChildObj", &FindGameObjectChildObj)
      .Static("GetChildrenByNamePrefix", &GetChildrenByNamePrefix)
      .Static("GetChildrenByName", &GetChildrenByName)
      .Static("GetGameObjectPath", &Framework::GameObjectX::GetPath)
      .Static("DestroyAllChildObj", &DestroyAllChildObj)
      .Static("AdaptPos", &AdaptPos)
      .Static("GetColliderWorldPos", &GetColliderWorldPos)
      .Static("GetRectTransformSizeDelta",
              [](Engine::RectTransform& trans) { return std::pair(trans.SizeDelta().x, trans.SizeDelta().y); });
}

Engine::Ref<Transform> Common::FindInParent(Transform& trans, std::string_view name) {
  // The null test has to come first: the parent of a root is null, and that ends the climb when no
  // ancestor has the name. From "c" in a/b/c, looking for "a" takes two steps.
  Engine::Ref<Transform> found = trans;
  while (found && found->Name() != name) found = found->Parent();
  // Null when neither `trans` nor an ancestor matches.
  return found;
}

Common::ObjectRef Common::FindGameObjectChildObj(const GameObject& obj, std::string_view pathName) {
  // Takes a path below `obj`, where GetChildrenByName takes the name of a direct child.
  return Framework::ObjectOf(obj.GetTransform().Find(pathName));
}

std::vector<Common::ObjectRef> Common::GetChildrenByNamePrefix(const GameObject& gameObj, std::string_view namePrefix) {
  std::vector<ObjectRef> found;
  for (const Transform& child : gameObj.GetTransform().Children()) {
    // Only the transform's own children are compared, not their descendants, and case matters. An
    // empty prefix matches every child, which DestroyAllChildObj relies on.
    if (child.Name().starts_with(namePrefix)) found.emplace_back(child.GetGameObject());
  }
  return found;
}

Common::ObjectRef Common::GetChildrenByName(GameObject& gameObj, std::string_view name) {
  // Yields a single object, in spite of the plural in the name.
  return Framework::ObjectCommon::GetDirectChild(gameObj, name);
}

void Common::DestroyAllChildObj(ObjectRef obj) {
  if (!obj) return;
  // The children are gathered into a list of their own first, because recycling one may take it
  // out of the parent and so change the sequence being walked.
  for (const ObjectRef& child : GetChildrenByNamePrefix(*obj, "")) {
    Tolvane::AssetsUtil::RecycleInstanceID(child.InstanceId());
  }
}

// The shift is relative, so calls add up: with `v` = 30 a child at (5, 8) goes to (35, 8), and a
// second call takes it to (65, 8). Calling with -30 undoes one step. Every child needs a
// RectTransform; a null `obj` is ignored.
void Common::AdaptPos(ObjectRef obj, float v) {
  if (!obj) return;
  for (const Transform& child : obj->GetTransform().Children()) {
    auto& rect = Engine::Require(child.GetComponent<Engine::RectTransform>(), "a child's interface rectangle");
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2{v, 0});
  }
}

Vector3 Common::GetColliderWorldPos(const GameObject& gameObj) {
  const auto box = gameObj.GetComponent<Engine::BoxCollider>();
  // A collider centred on the world's origin gives the same result as no collider, so the caller
  // cannot tell the two apart from the value.
  return box ? box->WorldCenter() : Vector3();
}

}  // namespace Client
