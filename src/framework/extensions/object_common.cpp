/*
 * Edits and searches object hierarchies through static functions that `Describe` also exposes by
 * name. Activation and destruction recurse over copied child lists, while layers go through
 * `ForEachInTree`, which iterates the live ones. Name lookups start from `GetTransChild`, from the
 * direct children or from the parent, and answer null when nothing matches.
 */
#include "framework/extensions/object_common.h"

#include "engine/reflect/type.h"

namespace Framework {

using ObjectRef = ObjectCommon::ObjectRef;
using TransformRef = ObjectCommon::TransformRef;

void ForEachInTree(Engine::Transform& root, Engine::FunctionRef<void(Engine::Transform&)> visit) {
  visit(root);
  for (Engine::Transform& child : root.Children()) ForEachInTree(child, visit);
}

void ObjectCommon::Describe(Engine::Type<ObjectCommon>& type) {
  // `Instantiate` is bound through a lambda that names the object version; its bare address would
  // be ambiguous beside the template overload.
  type.Static("SetObjActive", &SetObjActive)
      .Static("SetActive", &SetActive)
      .Static("SetChildrenActive", &SetChildrenActive)
      .Static("GetTransChild", &GetTransChild, {"", false})
      .Static("GetChild", &GetChild, {"", false})
      .Static("GetDirectChild", &GetDirectChild)
      .Static("GetParentGameObject", &GetParentGameObject)
      .Static("SetObjAllChildLayer", &SetObjAllChildLayer)
      .Static("SetObjectAndChildrenLayer", &SetObjectAndChildrenLayer)
      .Static("DestoryChildren", &DestoryChildren)
      .Static("Instantiate", [](ObjectRef go, TransformRef parent) { return Instantiate(go, parent); });
}

void ObjectCommon::SetObjActive(ObjectRef go, bool active) {
  if (go) go->SetActive(active);
}

void ObjectCommon::SetActive(ObjectRef gobj, bool active) {
  // `SetChildrenActive` calls back here for each child, so in a chain A > B > C the switch reaches
  // C, then B, then A.
  SetChildrenActive(gobj, active);
  SetObjActive(gobj, active);
}

void ObjectCommon::SetChildrenActive(ObjectRef gobj, bool active) {
  if (!gobj) return;
  // The copy keeps the loop steady if switching a child changes the hierarchy.
  for (const TransformRef& child : gobj->GetTransform().CopyChildren()) SetActive(ObjectOf(child), active);
}

TransformRef ObjectCommon::GetTransChild(TransformRef trans, std::string_view name, bool includeSelf) {
  // This test comes before `includeSelf`, so an empty name finds nothing even when the transform
  // itself may match.
  if (!trans || name.empty()) return nullptr;
  return includeSelf && trans->Name() == name ? trans : trans->Find(name);
}

ObjectRef ObjectCommon::GetChild(TransformRef trans, std::string_view name, bool includeSelf) {
  return ObjectOf(GetTransChild(trans, name, includeSelf));
}

ObjectRef ObjectCommon::GetDirectChild(ObjectRef go, std::string_view name) {
  if (!go) return nullptr;
  for (const Engine::Transform& child : go->GetTransform().Children()) {
    // Among children of the same name the first in order wins, and grandchildren are not looked
    // at.
    if (child.Name() == name) return child.GetGameObject();
  }
  return nullptr;
}

ObjectRef ObjectCommon::GetParentGameObject(ObjectRef childObj, std::string_view name) {
  // The climb starts at the parent, so the object's own name never counts. Running past the root
  // leaves null.
  TransformRef ancestor = childObj ? childObj->GetTransform().Parent() : nullptr;
  while (ancestor && ancestor->Name() != name) ancestor = ancestor->Parent();
  return ObjectOf(ancestor);
}

bool ObjectCommon::SetObjAllChildLayer(ObjectRef parentObj, int layer) {
  if (!parentObj) return false;
  ForEachInTree(parentObj->GetTransform(), [&](Engine::Transform& part) { part.GetGameObject().SetLayer(layer); });
  // True means that there was an object to work on, not that some layer changed.
  return true;
}

void ObjectCommon::DestoryChildren(ObjectRef gobj) {
  if (!gobj) return;
  // Taken before `DetachChildren`, because afterwards the transform no longer leads to these
  // children.
  const std::vector<TransformRef> children = gobj->GetTransform().CopyChildren();
  // Grandchildren go first, while each child still holds its own list.
  for (const TransformRef& child : children) DestoryChildren(ObjectOf(child));
  gobj->GetTransform().DetachChildren();
  for (const TransformRef& child : children) {
    SetObjActive(ObjectOf(child), false);
    Engine::Destroy(ObjectOf(child));
  }
}

ObjectRef ObjectCommon::Instantiate(ObjectRef go, TransformRef parent) {
  if (!go) return nullptr;
  const ObjectRef instance = Engine::Instantiate(*go);
  instance->SetActive(true);
  instance->GetTransform().SetParent(parent);
  // Set after the parenting, since keeping the world pose under a scaled parent can rewrite the
  // local scale.
  instance->GetTransform().SetLocalScale(Engine::Vector3::One());
  return instance;
}

}  // namespace Framework
