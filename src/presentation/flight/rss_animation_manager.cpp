/*
 * Keeps a list of icon bursts and moves each one on when `Update` is called. Adding a group makes
 * the list an owner of it and gives the group a link back, which is weak, so the two do not keep
 * each other alive.
 */
#include "presentation/flight/rss_animation_manager.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "framework/utils/client_utils.h"
#include "presentation/flight/rss_ani_group.h"

namespace Client {

void RssAnimationManager::Describe(Engine::Type<RssAnimationManager>& type) {
  type.Property("RssAniGroups", [](const RssAnimationManager& self) { return self.RssAniGroups; })
      .Method("AddAnimaitonGroup", &RssAnimationManager::AddAnimaitonGroup)
      .Method("RemoveAnimationGroup", &RssAnimationManager::RemoveAnimationGroup)
      .Method("Update", &RssAnimationManager::Update)
      .Method("ClearData", &RssAnimationManager::ClearData);
}

std::shared_ptr<RssAnimationManager> RssAnimationManager::Current() {
  return ClientUtils::PlainManager<RssAnimationManager>();
}

void RssAnimationManager::AddAnimaitonGroup(RssAniGroup& group) {
  RssAniGroups.push_back(Engine::Share(group));
  group.m_manager = Engine::Share(*this);
}

void RssAnimationManager::RemoveAnimationGroup(RssAniGroup& group) {
  // Takes out one entry, and does nothing for a group that is not listed. A group added twice
  // would still be stepped once per update.
  const auto found = std::ranges::find(RssAniGroups, Engine::Share(group));
  if (found != RssAniGroups.end()) RssAniGroups.erase(found);
}

void RssAnimationManager::Update() {
  // A group's callbacks may drop the last other owner of the group, or of this manager.
  const auto self = shared_from_this();
  // Going down by index tolerates removals: erasing the current group shifts just those already
  // stepped. If the group at index 2 empties the list, indices 1 and 0 fail the check below.
  for (size_t i = RssAniGroups.size(); i-- > 0;) {
    if (i >= RssAniGroups.size()) continue;
    const std::shared_ptr<RssAniGroup> group = RssAniGroups[i];
    group->Update(Engine::Time::Delta());
  }
}

void RssAnimationManager::ClearData() {
  // The list is emptied first, so code reached from a group's `ClearData` cannot disturb this
  // loop.
  for (const auto& group : std::exchange(RssAniGroups, {})) group->ClearData();
}

}  // namespace Client
