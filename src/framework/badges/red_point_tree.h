// The counters behind notification badges: a tree in which a count is carried up to the ancestors.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/callback.h"

namespace Framework {

using OnRedPointNumChangeHandler = Engine::Callback<void(int num)>;

/// A node keeps its parent alive, so a removed node lasts as long as anything below it is in the tree.
class RedPointNode : public std::enable_shared_from_this<RedPointNode> {
 public:
  explicit RedPointNode(int id) : id(id) {}

  int Id() const { return id; }
  int Num() const { return num; }
  bool ByChildCount() const { return byChildCount; }
  RedPointNode* Parent() const { return parent.get(); }
  const std::vector<RedPointNode*>& ChildrenList() const { return childrenList; }

  /// Does nothing when a child has the same id.
  void AddChild(RedPointNode& node);
  /// The node keeps its link to this one.
  void RemoveChild(RedPointNode& node) { std::erase(childrenList, &node); }
  void RegisterHandler(OnRedPointNumChangeHandler handler) { onRedPointNumChangeHandler = std::move(handler); }
  void RemoveHandler() { onRedPointNumChangeHandler = nullptr; }
  void SetNum(int value);
  void SetByChildCount() { byChildCount = true; }

  /// The sum of the children's counts, or how many of them have one.
  int NumFromChildren() const;

 private:
  int id;
  int num = 0;
  bool byChildCount = false;
  std::shared_ptr<RedPointNode> parent;
  std::vector<RedPointNode*> childrenList;
  OnRedPointNumChangeHandler onRedPointNumChangeHandler;
};

/// The root only holds the tree together: its count stays 0. Adding and removing nodes recomputes nothing.
class RedPointTree {
 public:
  explicit RedPointTree(int rootId) : rootId(rootId), root(CreateNode(rootId)) {}

  /// Null when the id is not in the tree.
  RedPointNode* GetNode(int id) const;
  /// Null when the id is in the tree already.
  RedPointNode* CreateNode(int id);

  /// These four log an error for an id that is not in the tree.
  void RegisterHandler(int id, OnRedPointNumChangeHandler handler);
  void RemoveHandler(int id);
  void SetByChildCount(int id);
  int GetNum(int id) const;

  /// Calls the handler of the node and of each ancestor whose count changes. A negative count is ignored.
  void SetNum(int id, int num);
  void ChangeNum(int id, int changeNum);

  /// Fails only for an unknown parent; a child that is in the tree already stays where it is.
  bool AddChild(int parentId, int childId);
  /// The node's own children stay in the tree, and still count toward it and its former parent.
  bool RemoveChild(int childId);

 private:
  std::unordered_map<int, std::shared_ptr<RedPointNode>> allNodes;
  int rootId;
  RedPointNode* root;
};

}  // namespace Framework
