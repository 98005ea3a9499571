// The scripts' way to the badge tree.
#pragma once

#include <memory>
#include <vector>

#include "framework/badges/red_point_tree.h"
#include "framework/singleton/scene_singleton.h"

namespace Framework {

/// Before `InitRedPoint`, every operation but `RemoveHandler` throws.
class RedPointMgr : public Tolvane::SceneSingleton<RedPointMgr> {
 public:
  static void Describe(Engine::Type<RedPointMgr>& type);

  /// Starts a new tree, and from now on survives scene loads.
  void InitRedPoint(int rootId);

  void RegisterHandler(int id, OnRedPointNumChangeHandler handler) { Tree()->RegisterHandler(id, std::move(handler)); }
  void RemoveHandler(int id);
  void SetByChildCount(int id) { Tree()->SetByChildCount(id); }
  void SetNum(int id, int num) { Tree()->SetNum(id, num); }
  void ChangeNum(int id, int changeNum) { Tree()->ChangeNum(id, changeNum); }
  int GetNum(int id) const { return Tree()->GetNum(id); }

  bool AddChild(int parentId, int childId) { return Tree()->AddChild(parentId, childId); }
  void AddChild(int parentId, const std::vector<int>& childrenId);
  bool RemoveChild(int childId) { return Tree()->RemoveChild(childId); }
  void RemoveChild(const std::vector<int>& childrenId);

 private:
  /// A copy of the pointer, because a handler may start a new tree.
  std::shared_ptr<RedPointTree> Tree() const;

  std::shared_ptr<RedPointTree> tree;
};

}  // namespace Framework
