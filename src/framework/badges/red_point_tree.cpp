/*
 * Keeps the nodes in a map by id and links them both ways: strongly to the parent, by plain
 * pointer to the children. SetNum stores a count and then climbs, recomputing each parent from its
 * children, until a count stays the same or the root is reached.
 */
#include "framework/badges/red_point_tree.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/log.h"

namespace Framework {
namespace {

// Caps at the top only: 2147483647 plus 1 stays 2147483647.
int Saturated(int64_t count) { return static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max())); }

}  // namespace

void RedPointNode::AddChild(RedPointNode& node) {
  if (std::ranges::find(childrenList, node.id, &RedPointNode::id) != childrenList.end()) return;
  // Needs this node to be held by a shared_ptr, as CreateNode sees to. The plain pointer back to
  // the child avoids an ownership cycle.
  node.parent = shared_from_this();
  childrenList.push_back(&node);
}

void RedPointNode::SetNum(int value) {
  num = value;
  onRedPointNumChangeHandler(value);
}

// Children with 3, 0 and 5 give 8, or 2 when counting children. The 64-bit total keeps large
// counts from overflowing before the cap.
int RedPointNode::NumFromChildren() const {
  int64_t total = 0;
  for (const RedPointNode* child : childrenList) total += byChildCount ? std::min(child->num, 1) : child->num;
  return Saturated(total);
}

RedPointNode* RedPointTree::GetNode(int id) const {
  const auto found = allNodes.find(id);
  return found == allNodes.end() ? nullptr : found->second.get();
}

RedPointNode* RedPointTree::CreateNode(int id) {
  if (allNodes.contains(id)) return nullptr;
  return (allNodes[id] = std::make_shared<RedPointNode>(id)).get();
}

void RedPointTree::RegisterHandler(int id, OnRedPointNumChangeHandler handler) {
  if (RedPointNode* node = GetNode(id)) return node->RegisterHandler(std::move(handler));
  Engine::Log::Error("RedPoint.RegisterHandler Error, node is null, Id = {0}", id);
}

void RedPointTree::RemoveHandler(int id) {
  if (RedPointNode* node = GetNode(id)) return node->RemoveHandler();
  Engine::Log::Error("RedPoint.RemoveHandler Error, node is null, Id = {0}", id);
}

void RedPointTree::SetByChildCount(int id) {
  if (RedPointNode* node = GetNode(id)) return node->SetByChildCount();
  Engine::Log::Error("RedPoint.SetByChildCount Error, node is null, Id = {0}", id);
}

int RedPointTree::GetNum(int id) const {
  if (const RedPointNode* node = GetNode(id)) return node->Num();
  Engine::Log::Error("RedPoint.GetNum Error, node is null, id = {0}", id);
  return 0;
}

void RedPointTree::SetNum(int id, int num) {
  RedPointNode* node = GetNode(id);
  if (!node || id == rootId || num < 0) return;
  const auto pinned = node->shared_from_this();  // a handler may remove the node or its ancestors
  // If a leaf goes from 2 to 5 beside a sibling with 1, a summing parent goes from 3 to 6 and the
  // climb continues. A parent that counts children stays at 2, which ends it.
  while (num != node->Num()) {
    node->SetNum(num);
    node = node->Parent();
    if (!node || node == root) return;
    num = node->NumFromChildren();
  }
}

void RedPointTree::ChangeNum(int id, int changeNum) {
  // A change below zero is dropped, not clamped: 2 with -5 gives -3, which SetNum ignores.
  if (changeNum != 0) SetNum(id, Saturated(int64_t{GetNum(id)} + changeNum));
}

bool RedPointTree::AddChild(int parentId, int childId) {
  RedPointNode* parent = GetNode(parentId);
  if (!parent) {
    Engine::Log::Error("RedPoint.AddChild Error, parent is null, parentId = {0}", parentId);
    return false;
  }
  if (RedPointNode* child = CreateNode(childId)) parent->AddChild(*child);
  return true;
}

bool RedPointTree::RemoveChild(int childId) {
  RedPointNode* node = GetNode(childId);
  if (!node || !node->Parent()) return false;
  // Unlinked before the erase, which may free the node and would leave a dangling pointer in the
  // parent's list.
  node->Parent()->RemoveChild(*node);
  allNodes.erase(childId);
  return true;
}

}  // namespace Framework
