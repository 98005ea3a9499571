// Skeletal-animation data and the components that hold it. The data is loaded, swapped and released, but not played.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// `{"type": "SkeletonData", "skins": ["plain", "gold"], "defaultSkin": "plain"}`
class SkeletonData : public Asset {
 public:
  static void Describe(Type<SkeletonData>& type);

  /// `wanted` unless that is empty, else the default skin, else the first. Throws when it has no such skin.
  std::string ChooseSkin(const std::string& wanted) const;

  std::vector<std::string> skins;
  std::string defaultSkin;
};

class SkeletonHolder : public Behaviour {
 public:
  static void Describe(Type<SkeletonHolder>& type);

  /// Takes the data with the skin that `ChooseSkin` gives. When that throws, or with no data, nothing changes.
  void Swap(std::shared_ptr<SkeletonData> data, const std::string& skin);

  std::shared_ptr<SkeletonData> skeletonDataAsset;
  std::string initialSkinName;
};

/// In the interface.
class SkeletonGraphic : public SkeletonHolder {};
/// In the world.
class SkeletonAnimation : public SkeletonHolder {};

}  // namespace Engine
