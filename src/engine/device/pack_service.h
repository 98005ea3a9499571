// The store's delivery of asset packs: bundles that arrive apart from the application's package.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bundles/archive.h"

namespace Engine {

class BundleRequest;

enum class PackError : int32_t { NoError, PackUnavailable, NetworkError, InsufficientStorage, InternalError };
enum class PackStatus : int32_t { Pending, Retrieving, Available, Loading, Loaded, Failed, WaitingForWifi };
enum class ConfirmationResult : int32_t { Unknown, Accepted, Denied };

std::string_view NameOf(PackError error);

/// The retrieval of one pack, which the main thread polls.
class PackRequest {
 public:
  virtual ~PackRequest() = default;

  virtual PackStatus Status() const = 0;
  virtual PackError GetError() const = 0;
  virtual float DownloadProgress() const = 0;
  /// Where a bundle of the retrieved pack lies; none when the pack does not hold it.
  virtual std::optional<FileSpan> GetAssetLocation(const std::string& bundle_name) const = 0;

  bool IsDone() const { return Status() == PackStatus::Available || Status() == PackStatus::Failed; }
  std::unique_ptr<BundleRequest> LoadBundleAsync(const std::string& bundle_name) const;
};

/// The question whether to go on over the cellular network. The service fills it in.
struct CellularConfirmation {
  bool done = false;
  ConfirmationResult result = ConfirmationResult::Unknown;
  PackError error = PackError::NoError;
};

/// This class is the desktop's, where a pack is a folder under "Packs" in the application's folder and is there at once
/// or not at all. A port derives from it and installs itself before the first scene.
class PackService {
 public:
  static PackService& Current();
  static void Install(std::unique_ptr<PackService> service);

  virtual ~PackService() = default;

  virtual std::shared_ptr<PackRequest> RetrievePack(const std::string& name);
  virtual std::shared_ptr<CellularConfirmation> ShowCellularDataConfirmation();
};

}  // namespace Engine
