/*
 * Holds references to assets for an owner, in a bounded queue and in a preloaded set looked up by
 * path. Both take them through `Asset::LoadAsync`, and `Clear` gives them all back.
 */
#include "content/loadables/assets.h"

#include <algorithm>

namespace Ostrel {

void Assets::SetQueueSize(int32_t size, bool autoMaxSize) {
  queueSize = autoMaxSize ? std::max(queueSize, size) : size;
}

std::shared_ptr<Asset> Assets::Enqueue(const std::string& path, const Engine::TypeInfo& type,
                                       Asset::Completed completed) {
  // At most one asset leaves per call, so a lowered size does not shorten a longer queue, and a
  // size of 0 still keeps one.
  if (!queue.empty() && std::ssize(queue) >= queueSize) {
    queue.front()->ReleaseUnlessFailed();
    queue.pop_front();
  }
  std::shared_ptr<Asset> asset = Asset::LoadAsync(path, type, std::move(completed));
  if (asset) queue.push_back(asset);
  return asset;
}

std::shared_ptr<Asset> Assets::Preload(const std::string& path, const Engine::TypeInfo& type,
                                       Asset::Completed completed) {
  // A repeated path takes no new reference, which matches the single release in `Clear`.
  if (const auto found = cache.find(path); found != cache.end()) return found->second;
  std::shared_ptr<Asset> asset = Asset::LoadAsync(path, type, std::move(completed));
  if (asset) cache.emplace(path, preload.emplace_back(asset));
  return asset;
}

float Assets::GetProgress() const {
  return static_cast<float>(std::ranges::count_if(preload, &Loadable::isDone)) / static_cast<float>(preload.size());
}

void Assets::Clear() {
  for (const auto& asset : std::exchange(queue, {})) asset->ReleaseUnlessFailed();
  for (const auto& asset : std::exchange(preload, {})) asset->ReleaseUnlessFailed();
  cache.clear();
}

}  // namespace Ostrel
