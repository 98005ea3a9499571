/*
 * Owns the current badge tree and passes calls on to it by node id. Nearly all of them go through
 * Tree, whose shared pointer keeps the tree alive until the call ends, even if a handler replaces
 * it through InitRedPoint.
 */
#include "framework/badges/red_point_mgr.h"

#include "engine/reflect/type.h"

namespace Framework {

void RedPointMgr::Describe(Engine::Type<RedPointMgr>& type) {
  using Engine::Pick;
  using Ids = const std::vector<int>&;
  SceneSingleton::Describe(type);
  type.Method("InitRedPoint", &RedPointMgr::InitRedPoint)
      .Method("RegisterHandler", &RedPointMgr::RegisterHandler)
      .Method("RemoveHandler", &RedPointMgr::RemoveHandler)
      .Method("SetByChildCount", &RedPointMgr::SetByChildCount)
      .Method("SetNum", &RedPointMgr::SetNum)
      .Method("ChangeNum", &RedPointMgr::ChangeNum)
      .Method("GetNum", &RedPointMgr::GetNum)
      .Method("AddChild", Pick<int, int>(&RedPointMgr::AddChild))
      .Method("AddChild", Pick<int, Ids>(&RedPointMgr::AddChild))
      .Method("RemoveChild", Pick<int>(&RedPointMgr::RemoveChild))
      .Method("RemoveChild", Pick<Ids>(&RedPointMgr::RemoveChild));
}

void RedPointMgr::InitRedPoint(int rootId) {
  tree = std::make_shared<RedPointTree>(rootId);
  // Detached first, so that the object cannot go down with a parent that belongs to the scene.
  GetTransform().SetParent(nullptr);
  Engine::DontDestroyOnLoad(GetGameObject());
}

void RedPointMgr::RemoveHandler(int id) {
  if (tree) Tree()->RemoveHandler(id);
}

void RedPointMgr::AddChild(int parentId, const std::vector<int>& childrenId) {
  for (const int id : childrenId) {
    // False means an unknown parent, which would fail for the remaining ids too. An id already in
    // the tree gives true and does not stop the loop.
    if (!AddChild(parentId, id)) return Engine::Log::Error("redpoint add err");
  }
}

void RedPointMgr::RemoveChild(const std::vector<int>& childrenId) {
  // Ids that cannot be removed are skipped silently.
  for (const int id : childrenId) RemoveChild(id);
}

std::shared_ptr<RedPointTree> RedPointMgr::Tree() const {
  if (!tree) throw Engine::Error("there is no badge tree before InitRedPoint");
  return tree;
}

}  // namespace Framework
