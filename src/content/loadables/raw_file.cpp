/*
 * Makes sure that a content file lies in the download folder with the size and checksum of its
 * record. Requests for one name share a `RawFile` through `Cache`. `OnLoad` resolves the record
 * and the paths, then `OnUpdate` first checks the local copy and, if that does not match, waits
 * for a web request that saves to the same place.
 */
#include "content/loadables/raw_file.h"

#include "content/runtime/pass.h"
#include "content/runtime/utility.h"
#include "content/versions/versions.h"
#include "engine/base/files.h"
#include "engine/net/web_request.h"

namespace Ostrel {

namespace Files = Engine::Files;

std::unordered_map<std::string, std::shared_ptr<RawFile>> RawFile::Cache;
std::deque<std::shared_ptr<RawFile>> RawFile::Unused;

std::shared_ptr<RawFile> RawFile::LoadAsync(const std::string& filename) {
  // For a new name the lookup inserts a null entry, and the reference lets the next line fill it
  // in place.
  std::shared_ptr<RawFile>& file = Cache[filename];
  if (!file) file = std::make_shared<RawFile>(filename);
  file->Load();
  return file;
}

void RawFile::UpdateFiles() { UnloadUnreferenced(Unused, Cache, &RawFile::name); }

RawFile::RawFile(std::string filename) : name(std::move(filename)) {}
RawFile::~RawFile() = default;

void RawFile::OnLoad() {
  const BundleInfo* record = nullptr;
  Versions::BundleList dependencies;
  if (!Versions::GetDependencies(name, record, dependencies) || !record) {
    Finish("File not found.");
    return;
  }
  info = *record;
  pathOrURL = Versions::GetBundlePathOrURL(info);
  savePath = Versions::GetDownloadDataPath(info.name);
  Files::CreateFolder(std::string(Files::Folder(savePath)));
  // Replaces the `Loading` that `Begin` has set, so that the first update checks the local copy
  // and does not look for a request.
  status = LoadableStatus::CheckVersion;
}

void RawFile::OnUpdate() {
  if (status == LoadableStatus::CheckVersion) {
    CheckLocalCopy();
  } else if (status == LoadableStatus::Loading) {
    AwaitFetch();
  }
}

void RawFile::CheckLocalCopy() {
  // The size is compared first: a file of 600 bytes for a record of 1000 is rejected without
  // computing a checksum.
  if (Files::Size(savePath) == info.size && Utility::HasCRC32(savePath, info.crc)) {
    Finish();
    return;
  }
  Files::Remove(savePath);
  // A damaged copy of the right length had passed for the file's location.
  if (pathOrURL == savePath) pathOrURL = Versions::GetDownloadURL(info.name);
  request = std::make_unique<Engine::WebRequest>(pathOrURL, Engine::WebRequest::Options{.save_path = savePath});
  status = LoadableStatus::Loading;
}

void RawFile::AwaitFetch() {
  if (!request) {
    Finish("request == null");
  } else if (request->IsDone()) {
    if (request->GetError().empty()) bytes = Files::Read(savePath);
    // An empty error text makes this a success, so both outcomes of the request end here.
    Finish(request->GetError());
  }
}

void RawFile::OnUnused() {
  // A file released before it was done stays in the loading queue; clearing the event means its
  // former requesters are not called.
  completed.Clear();
  Unused.push_back(Engine::Share(*this));
}

void RawFile::OnUnload() {
  request.reset();
  bytes.reset();
}

}  // namespace Ostrel
