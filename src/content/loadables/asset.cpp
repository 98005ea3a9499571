/*
 * Gives all requests for one path the same loadable, which the first request creates and each
 * later one loads again for its own reference. Callbacks gather on the loadable and run once it
 * completes. When it falls out of use it moves to `Unused`, which the unload pass works through
 * together with `Cache`.
 */
#include "content/loadables/asset.h"

#include "content/runtime/logger.h"
#include "content/runtime/pass.h"
#include "content/versions/versions.h"
#include "engine/base/lasting.h"
#include "engine/lua/lua_env.h"

namespace Ostrel {

decltype(Asset::Cache) Asset::Cache = Engine::Lasting<std::remove_reference_t<decltype(Cache)>>();
std::deque<std::shared_ptr<Asset>> Asset::Unused;

std::shared_ptr<Asset> Asset::Load(const std::string& path, const Engine::TypeInfo& type) {
  return LoadInternal(path, type, true, {});
}

std::shared_ptr<Asset> Asset::LoadAsync(const std::string& path, const Engine::TypeInfo& type, Completed completed) {
  return LoadInternal(path, type, false, std::move(completed));
}

std::shared_ptr<Asset> Asset::LoadInternal(std::string path, const Engine::TypeInfo& type, bool mustCompleteOnNextFrame,
                                           Completed completed) {
  const bool listed = Versions::GetAsset(path) != nullptr;
  Versions::GetActualPath(path);
  if (!listed) {
    if (const std::string script = Engine::ScriptCallSite(); !script.empty()) {
      Logger::E("FileNotFoundException {0} (asked for at {1})", path, script);
    } else {
      Logger::E("FileNotFoundException {0}", path);
    }
    return nullptr;
  }
  // The key is the path as `GetActualPath` left it, not necessarily the one asked for.
  auto cached = Cache.find(path);
  if (cached == Cache.end()) cached = Cache.emplace(path, Versions::CreateAsset(path, type)).first;
  std::shared_ptr<Asset> asset = cached->second;
  if (completed) asset->completed.push_back(std::move(completed));
  asset->Loadable::Load(mustCompleteOnNextFrame);
  return asset;
}

void Asset::UpdateAssets() { UnloadUnreferenced(Unused, Cache, &Asset::pathOrURL); }

void Asset::OnComplete() {
  // The list is emptied first, so a callback that asks for this asset again adds to a new list and
  // does not disturb the loop.
  for (const Completed& callback : std::exchange(completed, {})) Engine::Guarded([&] { callback(*this); });
}

void Asset::OnUnused() {
  // Callbacks still waiting are dropped without being called.
  completed.clear();
  Unused.push_back(Engine::Share(*this));
}

}  // namespace Ostrel
