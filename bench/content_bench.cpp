// Downloading, reading manifests and recycling by instance id.
#include <curl/curl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <thread>
#include <vector>

#include "content/download/crc32.h"
#include "content/download/download.h"
#include "content/resources/assets_util.h"
#include "content/versions/get_download_size.h"
#include "content/versions/versions.h"
#include "engine/base/files.h"
#include "support/bench_support.h"
#include "support/content_support.h"
#include "support/test_server.h"

namespace {

using Tolvane::AssetsUtil;

/// libcurl as a careful user sets it up: a large receive buffer, a large stdio buffer, and the CRC-32 of what arrives.
/// Like the client, it leaves the file on the disk before it answers, so that a power cut cannot take it back.
uint32_t FetchWithCurl(const std::string& url, const std::string& path) {
  constexpr long kReceiveBuffer = 512L * 1024;
  constexpr size_t kFileBuffer = 256UL * 1024;
  struct Target {
    std::FILE* file;
    uLong crc;
  };
  std::vector<char> buffer(kFileBuffer);
  Target target{std::fopen(path.c_str(), "wb"), crc32_z(0, nullptr, 0)};
  std::setvbuf(target.file, buffer.data(), _IOFBF, buffer.size());
  const auto write = [](char* data, size_t size, size_t count, void* user) -> size_t {
    auto& into = *static_cast<Target*>(user);
    into.crc = crc32_z(into.crc, reinterpret_cast<const Bytef*>(data), size * count);
    return std::fwrite(data, size, count, into.file) * size;
  };
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kReceiveBuffer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &target);
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  const bool lasting = std::fflush(target.file) == 0 && fsync(fileno(target.file)) == 0;
  std::fclose(target.file);
  if (!lasting) throw Engine::Error("cannot write {}", path);
  if (result != CURLE_OK) throw Engine::Error(curl_easy_strerror(result));
  return static_cast<uint32_t>(target.crc);
}

void FetchWithClient(const Ostrel::DownloadInfo& info) {
  const auto download = Ostrel::Download::DownloadAsync(info);
  while (!Ostrel::Download::Cache.empty()) {
    Ostrel::Download::UpdateDownloads();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!download->error.empty()) throw Engine::Error(download->error);
}

void download(benchmark::State& state) {
  Testing::UseContent();
  const Testing::Server server("nginx");
  const std::string content = Testing::Noise(256UL << 20);
  server.Put("large", content);
  const Ostrel::DownloadInfo info{server.Url() + "large", Testing::ScratchFolder() + "/large", content.size(),
                                  Ostrel::CRC32::Of(content)};
  // Both sides must have the same bytes in place; the check is outside the time measured.
  const auto afresh = [&](Engine::FunctionRef<void()> fetch) {
    Engine::Files::Remove(info.savePath);
    const double seconds = Bench::Seconds(fetch);
    if (Engine::Files::Read(info.savePath) != content) throw Engine::Error("the file arrived damaged");
    return seconds;
  };
  Bench::Compare(
      state, 1.2, [&] { return afresh([&] { FetchWithClient(info); }); },
      [&] {
        return afresh([&] {
          if (FetchWithCurl(info.url, info.savePath) != info.crc) throw Engine::Error("the checksum is wrong");
        });
      });
}
BENCHMARK(download)->Iterations(7);

std::string WriteManifest(int bundles) {
  constexpr int kAssetsPerBundle = 10;
  Ostrel::Manifest manifest;
  for (int id = 0; id < bundles; ++id) {
    Ostrel::BundleInfo& bundle = manifest.bundles.emplace_back();
    bundle.Deserialize(fmt::format("{0},assets_folder_{0}.bundle,{0},1000,,{1}", id, id / 2));
    for (int i = 0; i < kAssetsPerBundle; ++i) {
      Ostrel::AssetInfo& asset = manifest.AddAsset(fmt::format("Assets/Arts/Folder{}/asset_{}.png", id, i));
      asset.bundle = id;
      bundle.assets.push_back(asset.id);
    }
  }
  const std::string path = fmt::format("{}/manifest{}", Testing::ScratchFolder(), bundles);
  manifest.Save(path);
  return path;
}

double LoadAndSize(const std::string& path) {
  const auto manifest = std::make_shared<Ostrel::Manifest>();
  Ostrel::Versions::Override(manifest);
  const double seconds = Bench::Seconds([&] {
    manifest->Load(path);
    const auto size = Ostrel::Versions::GetDownloadSizeAsync();
    Testing::StepUntil([&] { return size->isDone(); });
    if (size->result.size() != manifest->bundles.size()) throw Engine::Error("every bundle should be missing");
  });
  return seconds / static_cast<double>(manifest->assets.size());
}

void manifest_growth(benchmark::State& state) {
  Testing::UseContent();
  Engine::Log::SetFilter(Engine::LogType::Warning);
  const std::string large = WriteManifest(10'000);
  const std::string small = WriteManifest(1'000);
  Bench::Compare(
      state, 1.5, [&] { return LoadAndSize(large); }, [&] { return LoadAndSize(small); });
}
BENCHMARK(manifest_growth)->Iterations(15);

std::vector<int32_t> LoadCubes(size_t count) {
  const std::string path = "Cube.prefab";
  std::vector<int32_t> ids(count);
  AssetsUtil::Handle item;
  for (int32_t& id : ids) {
    AssetsUtil::LoadGameObject(0, path, &item);
    id = item->instanceID;
  }
  return ids;
}

void RecycleAll(const std::vector<int32_t>& ids) {
  for (const int32_t id : ids) {
    if (!AssetsUtil::RecycleInstanceID(id)) throw Engine::Error("the instance is not live");
  }
}

/// A batch of instances goes out of the pool and back, over and over, while `live` others stay in use.
double RecycleAmong(size_t live) {
  constexpr size_t kBatch = 500;
  constexpr int kRounds = 40;
  const std::vector<int32_t> others = LoadCubes(live);
  RecycleAll(LoadCubes(kBatch));
  Testing::Step();
  const double seconds = Bench::Seconds([] {
    for (int round = 0; round < kRounds; ++round) RecycleAll(LoadCubes(kBatch));
  });
  RecycleAll(others);
  AssetsUtil::DestroyByJumpScene();
  Testing::Step(2);
  return seconds;
}

void recycle_growth(benchmark::State& state) {
  Testing::UseContent(
      {{"Assets/Prefabs/Cube.prefab", R"({"type": "Template", "components": [{"type": "ObjectPoolItem"}]})"}});
  Bench::Compare(
      state, 3, [] { return RecycleAmong(100'000); }, [] { return RecycleAmong(1'000); });
}
BENCHMARK(recycle_growth)->Iterations(7);

}  // namespace
