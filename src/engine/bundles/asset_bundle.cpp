/*
 * Opens bundles and resolves names and paths across all that are open. Each bundle enters itself
 * in a shared list when constructed and leaves it when destroyed; lookups walk that list
 * backwards, so the bundle opened last wins. A request opens only the archive in the background,
 * and the bundle itself is made and listed by the thread that takes the result.
 */
#include "engine/bundles/asset_bundle.h"

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace Engine {
namespace {

// Plain pointers that own nothing, so a listed bundle can still close.
struct OpenBundles {
  std::vector<AssetBundle*> in_order;
};

template <class Test>
AssetBundle* FindLastOpened(Test test) {
  const auto& open = Lasting<OpenBundles>().in_order;
  const auto found = std::find_if(open.rbegin(), open.rend(), [&](AssetBundle* bundle) { return test(*bundle); });
  return found == open.rend() ? nullptr : *found;
}

std::shared_ptr<AssetBundle> Wrap(std::unique_ptr<Archive> archive) {
  return archive ? std::make_shared<AssetBundle>(std::move(archive)) : nullptr;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const FileSpan& file) { return Wrap(Archive::Open(file)); }

std::shared_ptr<AssetBundle> AssetBundle::WithScene(const std::string& name) {
  AssetBundle* found = FindLastOpened([&](AssetBundle& bundle) { return !bundle.ScenePath(name).empty(); });
  return found ? found->shared_from_this() : nullptr;
}

AssetBundle::AssetBundle(std::unique_ptr<Archive> archive) : m_archive(std::move(archive)) {
  const std::vector<std::string>& names = m_archive->Names();
  // The keys are views of the archive's own strings, so the archive must live as long as the map.
  // Of two entries with the same name, the first is kept.
  for (size_t index = 0; index < names.size(); ++index) m_entries.emplace(names[index], index);
  Lasting<OpenBundles>().in_order.push_back(this);
}

AssetBundle::~AssetBundle() { std::erase(Lasting<OpenBundles>().in_order, this); }

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& name, const TypeInfo& type) {
  std::shared_ptr<Asset> asset;
  Guarded([&] { asset = Load(PathOf(name), type); });
  return asset;
}

// An exact path wins over a stem. An unknown name comes back unchanged, and so matches no entry of
// this bundle.
std::string AssetBundle::PathOf(const std::string& name) const {
  if (m_entries.contains(name)) return name;
  const auto found = std::ranges::find(m_archive->Names(), name, Files::Stem);
  return found == m_archive->Names().end() ? name : *found;
}

std::string AssetBundle::ScenePath(const std::string& name) const {
  const auto found = std::ranges::find(m_archive->Names(), name + ".scene", Files::Name);
  return found == m_archive->Names().end() ? std::string() : *found;
}

std::optional<std::string> AssetBundle::ReadFile(const std::string& path) {
  const auto found = m_entries.find(path);
  if (found == m_entries.end()) return std::nullopt;
  return m_archive->Read(found->second);
}

// Its own files come first, whatever was opened later. When no bundle holds the path, it answers
// for itself, and `ReadFile` then finds nothing.
AssetStore& AssetBundle::StoreOf(const std::string& path) {
  if (m_entries.contains(path)) return *this;
  AssetBundle* holder = FindLastOpened([&](AssetBundle& bundle) { return bundle.m_entries.contains(path); });
  return holder ? *holder : *this;
}

BundleRequest::BundleRequest(FileSpan file)
    : m_archive(std::async(Time::IsStepped() ? std::launch::deferred : std::launch::async, &Archive::Open,
                           std::move(file))) {}

bool BundleRequest::IsDone() const {
  // A deferred future reports `deferred`, not `timeout`, so it counts as done although the archive
  // is opened only inside `Take`.
  return !m_archive.valid() || m_archive.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

std::shared_ptr<AssetBundle> BundleRequest::Take() { return m_archive.valid() ? Wrap(m_archive.get()) : nullptr; }

}  // namespace Engine
