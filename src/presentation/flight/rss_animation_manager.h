// Advances the running bursts of resource icons, when a script says so.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/shared.h"

namespace Client {

class RssAniGroup;

class RssAnimationManager : public Engine::Shared {
 public:
  static void Describe(Engine::Type<RssAnimationManager>& type);

  /// Made on first use, and kept until `ClientUtils::ClearCore`.
  static std::shared_ptr<RssAnimationManager> Current();

  void AddAnimaitonGroup(RssAniGroup& group);
  void RemoveAnimationGroup(RssAniGroup& group);
  /// By the frame's scaled time, the newest group first.
  void Update();
  /// Recycles every icon and ends every burst, calling nobody back.
  void ClearData();

 private:
  std::vector<std::shared_ptr<RssAniGroup>> RssAniGroups;
};

}  // namespace Client
