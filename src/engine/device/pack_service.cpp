/*
 * Serves asset packs from folders on disk and hands out the service that callers go through. The
 * holder that Lasting keeps starts with the desktop service; Install replaces it and destroys the
 * old one, so a reference from Current must not be kept across that call. A pack's request is
 * finished as soon as it is made, and only the lookup of a bundle goes to the disk again.
 */
#include "engine/device/pack_service.h"

#include <array>

#include "engine/application/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/bundles/asset_bundle.h"

namespace Engine {
namespace {

// Indexed by the error's number, so the order must follow PackError: NetworkError is 2 and takes
// the third name.
constexpr std::array<std::string_view, 5> kErrorNames{"NoError", "PackUnavailable", "NetworkError",
                                                      "InsufficientStorage", "InternalError"};

struct Installed {
  std::unique_ptr<PackService> service = std::make_unique<PackService>();
};

class FolderPack final : public PackRequest {
 public:
  // Decided once: a folder that lists nothing stays Failed for the life of this request, even if
  // files arrive later.
  explicit FolderPack(std::string folder) : m_folder(std::move(folder)), m_present(!Files::List(m_folder).empty()) {}

  PackStatus Status() const override { return m_present ? PackStatus::Available : PackStatus::Failed; }
  PackError GetError() const override { return m_present ? PackError::NoError : PackError::PackUnavailable; }
  float DownloadProgress() const override { return m_present ? 1 : 0; }

  std::optional<FileSpan> GetAssetLocation(const std::string& bundle_name) const override {
    const std::string path = m_folder + "/" + bundle_name;
    return Files::Exists(path) ? std::optional(FileSpan{.path = path}) : std::nullopt;
  }

 private:
  std::string m_folder;
  bool m_present;
};

}  // namespace

std::string_view NameOf(PackError error) { return At(kErrorNames, static_cast<int32_t>(error)); }

std::unique_ptr<BundleRequest> PackRequest::LoadBundleAsync(const std::string& bundle_name) const {
  // A bundle that the pack lacks gives a request over a default FileSpan, not a null pointer.
  return std::make_unique<BundleRequest>(GetAssetLocation(bundle_name).value_or(FileSpan()));
}

PackService& PackService::Current() { return *Lasting<Installed>().service; }

// Current dereferences the service unchecked, so it must not be null.
void PackService::Install(std::unique_ptr<PackService> service) { Lasting<Installed>().service = std::move(service); }

std::shared_ptr<PackRequest> PackService::RetrievePack(const std::string& name) {
  return std::make_shared<FolderPack>(Application::DataPath() + "/Packs/" + name);
}

std::shared_ptr<CellularConfirmation> PackService::ShowCellularDataConfirmation() {
  return std::make_shared<CellularConfirmation>(
      CellularConfirmation{.done = true, .result = ConfirmationResult::Accepted});  // a desktop has no data plan
}

}  // namespace Engine
