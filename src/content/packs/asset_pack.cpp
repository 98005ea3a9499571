/*
 * Loads bundles out of packs that the store delivers. A bundle gets its pack from
 * `AssetPack::LoadAsync`, which shares packs by name through `Cache`, and waits in `Downloading`
 * until the pack is done. Then it opens its own file through the pack's request, or takes over the
 * pack's error.
 */
#include "content/packs/asset_pack.h"

#include <chrono>
#include <thread>

#include "content/runtime/pass.h"

namespace Ostrel {
namespace {

using Engine::ConfirmationResult;
using Engine::PackError;

// The part of a bundle's progress that delivery fills: a pack that is half delivered shows as
// 0.35.
constexpr float kDeliveryShare = 0.7f;
constexpr std::chrono::milliseconds kPollInterval{1};
constexpr std::chrono::minutes kLongestWait{1};

}  // namespace

std::unordered_map<std::string, std::shared_ptr<AssetPack>> AssetPack::Cache;
std::deque<std::shared_ptr<AssetPack>> AssetPack::Unused;

std::shared_ptr<AssetPack> AssetPack::LoadAsync(const std::string& assetPackName) {
  return LoadInternal(assetPackName, false);
}

std::shared_ptr<AssetPack> AssetPack::LoadInternal(const std::string& name, bool mustCompleteOnNextFrame) {
  // A reference into the map, so the assignment below also caches the new pack. `Load` runs for a
  // cached pack too.
  std::shared_ptr<AssetPack>& pack = Cache[name];
  if (!pack) {
    pack = std::make_shared<AssetPack>();
    pack->pathOrURL = name;
  }
  pack->Load(mustCompleteOnNextFrame);
  return pack;
}

void AssetPack::UpdatePacks() { UnloadUnreferenced(Unused, Cache, &AssetPack::pathOrURL, Budget::Ignore); }

void AssetPack::OnLoad() { request = Engine::PackService::Current().RetrievePack(pathOrURL); }

void AssetPack::OnUpdate() {
  if (status != LoadableStatus::Loading) return;
  if (request->IsDone()) {
    const PackError failure = request->GetError();
    // An empty text means success, here and in the other calls of `Finish`.
    Finish(std::string(failure == PackError::NoError ? "" : NameOf(failure)));
    return;
  }
  progress = request->DownloadProgress();
  if (request->Status() == Engine::PackStatus::WaitingForWifi) AskForCellularData();
}

void AssetPack::AskForCellularData() {
  // Kept from pass to pass, so that an open question is not asked again on each update.
  if (!userConfirmationOperation) {
    userConfirmationOperation = Engine::PackService::Current().ShowCellularDataConfirmation();
  }
  if (!userConfirmationOperation->done) return;
  switch (userConfirmationOperation->result) {
    case ConfirmationResult::Accepted:
      // The answered operation stays in place, which prevents a second question while the store
      // still reports that it waits.
      return;
    case ConfirmationResult::Denied:
      userConfirmationOperation.reset();  // so the next pass asks again
      return;
    case ConfirmationResult::Unknown:
      Finish(std::string(NameOf(userConfirmationOperation->error)));
      return;
  }
  throw Engine::Error("the confirmation's result is out of range");
}

void AssetPack::LoadImmediate() {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (!UpdateUntilDone(*this)) {
    // This does not leave the loop; it fails the pack and lets the loop's condition end the wait.
    if (std::chrono::steady_clock::now() >= deadline) Finish("The pack was not delivered in time.");
    std::this_thread::sleep_for(kPollInterval);
  }
}

void AssetPack::OnUnused() { Unused.push_back(Engine::Share(*this)); }

void AssetPackBundle::OnLoad() {
  pack = AssetPack::LoadAsync(packName);
  // Marks the wait for the pack. `OnUpdate` takes any other status for the opening of the file.
  status = LoadableStatus::Downloading;
}

void AssetPackBundle::OnUpdate() {
  if (status != LoadableStatus::Downloading) {
    UpdateOpening(kDeliveryShare);
  } else if (pack->isDone()) {
    OpenFromPack();
  } else {
    progress = pack->progress * kDeliveryShare;
  }
}

void AssetPackBundle::LoadImmediate() {
  if (isDone()) return;
  // An opening is already under way, so it is completed rather than started a second time.
  if (request) {
    FinishOpening();
    return;
  }
  pack->LoadImmediate();
  if (!pack->error.empty()) {
    Finish(pack->error);
    return;
  }
  // No opening was started, so the file is opened where the store says that the bundle lies.
  const std::optional<Engine::FileSpan> location = pack->request->GetAssetLocation(info.name);
  assetBundle = location ? Engine::AssetBundle::LoadFromFile(*location) : nullptr;
  Finish(assetBundle ? "" : "assetBundle == null");
}

void AssetPackBundle::OpenFromPack() {
  if (pack->error.empty()) {
    Open(pack->request->LoadBundleAsync(info.name));
  } else {
    Finish(pack->error);
  }
}

}  // namespace Ostrel
