// A holder of several assets: some preloaded for as long as it lives, some in a queue of the most recent.
#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "content/loadables/asset.h"

namespace Ostrel {

class Assets {
 public:
  /// With `autoMaxSize` the size only grows.
  void SetQueueSize(int32_t size, bool autoMaxSize);
  /// A full queue first releases its oldest asset.
  std::shared_ptr<Asset> Enqueue(const std::string& path, const Engine::TypeInfo& type,
                                 Asset::Completed completed = {});
  /// A path that is preloaded already ignores `completed`.
  std::shared_ptr<Asset> Preload(const std::string& path, const Engine::TypeInfo& type,
                                 Asset::Completed completed = {});

  template <class T>
  std::shared_ptr<T> GetAsset(const std::string& path) const {
    const auto found = cache.find(path);
    return found == cache.end() ? nullptr : found->second->Get<T>();
  }

  /// The share of the preloaded assets that are done; not a number when there are none.
  float GetProgress() const;
  void Clear();

 private:
  std::unordered_map<std::string, std::shared_ptr<Asset>> cache;
  std::vector<std::shared_ptr<Asset>> preload;
  std::deque<std::shared_ptr<Asset>> queue;
  int32_t queueSize = 10;
};

}  // namespace Ostrel
