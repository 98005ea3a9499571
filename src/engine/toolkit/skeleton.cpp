/*
 * Picks the skin that a skeleton starts with, and puts data and skin into a holder together.
 */
#include "engine/toolkit/skeleton.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace Engine {

void SkeletonData::Describe(Type<SkeletonData>& type) {
  type.Field("skins", &SkeletonData::skins, kReadOnlyInLua)
      .Field("defaultSkin", &SkeletonData::defaultSkin, kReadOnlyInLua);
}

std::string SkeletonData::ChooseSkin(const std::string& wanted) const {
  const std::string& named = wanted.empty() ? defaultSkin : wanted;
  // With the skins plain and gold and the default plain, an empty wish gives plain, gold gives
  // gold, and red throws. An empty list of skins leads to its end either way, so it throws too.
  const auto skin = named.empty() ? skins.begin() : std::ranges::find(skins, named);
  if (skin == skins.end()) throw Error("the skeleton \"{}\" has no skin \"{}\"", Name(), named);
  return *skin;
}

void SkeletonHolder::Describe(Type<SkeletonHolder>& type) {
  type.Field("skeletonDataAsset", &SkeletonHolder::skeletonDataAsset, kReadOnlyInLua)
      .Field("initialSkinName", &SkeletonHolder::initialSkinName, kReadOnlyInLua);
}

void SkeletonHolder::Swap(std::shared_ptr<SkeletonData> data, const std::string& skin) {
  // Both checks can throw, so they come before either member changes. What is stored is the skin
  // chosen, not the wish.
  initialSkinName = Require(data, "the skeleton data").ChooseSkin(skin);
  skeletonDataAsset = std::move(data);
}

}  // namespace Engine
