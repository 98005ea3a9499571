// Downloading one large file and a whole update of small ones, reading manifests and recycling by instance id.
#include <curl/curl.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "content/download/crc32.h"
#include "content/download/download.h"
#include "content/resources/assets_util.h"
#include "content/versions/download_versions.h"
#include "content/versions/get_download_size.h"
#include "content/versions/versions.h"
#include "engine/base/files.h"
#include "support/bench_support.h"
#include "support/content_support.h"
#include "support/test_server.h"

namespace {

using Tolvane::AssetsUtil;

/// libcurl as a careful user sets it up: a large receive buffer, a large stdio buffer, and the CRC-32 of what arrives.
/// Like the client, it leaves the file on the disk before it answers, so that a power cut cannot take it back. A handle
/// that fetched before keeps its connection for the next file.
uint32_t FetchWithCurl(CURL* curl, const std::string& url, const std::string& path) {
  constexpr long kReceiveBuffer = 512L * 1024;
  constexpr size_t kFileBuffer = 256UL * 1024;
  struct Target {
    std::FILE* file;
    uLong crc;
  };
  std::vector<char> buffer(kFileBuffer);
  Target target{std::fopen(path.c_str(), "wb"), crc32_z(0, nullptr, 0)};
  if (target.file == nullptr) throw Engine::Error("cannot write {}", path);
  std::setvbuf(target.file, buffer.data(), _IOFBF, buffer.size());
  const auto write = [](char* data, size_t size, size_t count, void* user) -> size_t {
    auto& into = *static_cast<Target*>(user);
    into.crc = crc32_z(into.crc, reinterpret_cast<const Bytef*>(data), size * count);
    return std::fwrite(data, size, count, into.file) * size;
  };
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  static curl_slist* h = curl_slist_append(nullptr, "Connection: keep-alive");
  if (getenv("Y10")) {
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, (long)CURL_HTTP_VERSION_1_0);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, h);
  }
  curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kReceiveBuffer);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &target);
  const CURLcode result = curl_easy_perform(curl);
  const bool lasting = std::fflush(target.file) == 0 && fsync(fileno(target.file)) == 0;
  std::fclose(target.file);
  if (!lasting) throw Engine::Error("cannot write {}", path);
  if (result != CURLE_OK) throw Engine::Error(curl_easy_strerror(result));
  return static_cast<uint32_t>(target.crc);
}

uint32_t FetchWithCurl(const std::string& url, const std::string& path) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  return FetchWithCurl(curl.get(), url, path);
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

/// Seconds of wall time, of CPU time in the whole process (all its threads, and the children that it waited for), of
/// CPU time on the thread that measures, which runs the frames, and of the CPU time that its pauses between frames
/// took.
struct Cost {
  double wall = 0;
  double cpu = 0;
  double main_cpu = 0;
  double pauses_cpu = 0;
};

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

Cost CpuNow() {
  rusage self{};
  rusage children{};
  rusage thread{};
  getrusage(RUSAGE_SELF, &self);
  getrusage(RUSAGE_CHILDREN, &children);
  getrusage(RUSAGE_THREAD, &thread);
  return {
      .wall = 0,
      .cpu = Seconds(self.ru_utime) + Seconds(self.ru_stime) + Seconds(children.ru_utime) + Seconds(children.ru_stime),
      .main_cpu = Seconds(thread.ru_utime) + Seconds(thread.ru_stime)};
}

/// Many small bundles from one HTTPS server, and what each side cost per file.
class Update {
 public:
  static constexpr int kBundles = 1000;
  static constexpr size_t kBundleSize = 20UL << 10;

  Update() {
    for (int i = 0; i < kBundles; ++i) {
      const std::string content = Testing::Noise(kBundleSize + i);  // each its own bytes
      Ostrel::BundleInfo& bundle = m_manifest->bundles.emplace_back();
      bundle.id = i;
      bundle.name = fmt::format("bundle_{}.bundle", i);
      bundle.size = content.size();
      bundle.crc = Ostrel::CRC32::Of(content);
      m_server.Put(bundle.name, content);
    }
    Ostrel::Download::TrustedCertificates = Certificate();
    Ostrel::Versions::getDownloadURL = [url = m_server.Url()](const std::string& name) { return url + name; };
    Ostrel::Versions::Override(m_manifest);
  }

  std::string Certificate() const { return m_server.Folder() + "/cert.pem"; }

  /// The registry sizes the update and downloads it, as the update screen has it done, in frames that draw nothing
  /// and wait for no clock. Between two frames while a file is in transfer, a paced loop sleeps for a moment, as a
  /// game's loop waits for the display; an unpaced one goes on at once, so that its thread spins for the whole update.
  /// The CPU time that the pauses take, in going to sleep and waking, is also told apart from the frames' own.
  Cost Client(bool paced) {
    SetAside();
    double pauses = 0;
    Cost cost = Measure([paced, &pauses] {
      const auto size = Ostrel::Versions::GetDownloadSizeAsync();
      RunUntil([&] { return size->isDone(); }, paced, pauses);
      if (size->result.size() != kBundles) throw Engine::Error("every bundle should be missing");
      const auto list = Ostrel::Versions::DownloadAsync(size->result);
      RunUntil([&] { return list->isDone(); }, paced, pauses);
      if (!list->error.empty()) throw Engine::Error("{}", list->error);
    });
    cost.pauses_cpu = pauses / kBundles;
    return cost;
  }

  /// libcurl on one handle, so over one connection: each file written under a temporary name, checked, flushed and
  /// renamed, and its folder flushed, as the client does.
  Cost Yardstick() {
    SetAside();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, Certificate().c_str());
    return Measure([&] {
      for (const Ostrel::BundleInfo& bundle : m_manifest->bundles) {
        const std::string path = m_folder + "/" + bundle.name;
        const std::string part = path + ".part";
        if (FetchWithCurl(curl.get(), m_server.Url() + bundle.name, part) != bundle.crc) {
          throw Engine::Error("the checksum is wrong");
        }
        if (std::rename(part.c_str(), path.c_str()) != 0) throw Engine::Error("cannot rename {}", part);
        const int folder = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        fsync(folder);
        close(folder);
      }
    });
  }

  /// The curl program, given every address at once: one connection, and no checksum, flush or rename.
  Cost CurlProgram() {
    SetAside();
    std::string config;
    for (const Ostrel::BundleInfo& bundle : m_manifest->bundles) {
      config += fmt::format("url = \"{}{}\"\noutput = \"{}/{}\"\n", m_server.Url(), bundle.name, m_folder, bundle.name);
    }
    const std::string config_path = Testing::ScratchFolder() + "/curl.config";
    Engine::Files::Write(config_path, config);
    const std::string command =
        fmt::format("curl --silent --fail --cacert '{}' --config '{}'", Certificate(), config_path);
    return Measure([&] {
      if (std::system(command.c_str()) != 0) throw Engine::Error("curl failed");
    });
  }

  Testing::Server::Served Served() const { return m_server.Connections(); }

 private:
  /// Adds the CPU time of the pauses to `pauses`.
  static void RunUntil(Engine::FunctionRef<bool()> done, bool paced, double& pauses) {
    constexpr auto kPause = std::chrono::microseconds(100);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) throw Engine::Error("the update did not end");
      Testing::Step();
      if (paced && Ostrel::Download::Working()) {
        const double before = ThreadCpuSeconds();
        std::this_thread::sleep_for(kPause);
        pauses += ThreadCpuSeconds() - before;
      }
    }
  }

  static Cost Measure(Engine::FunctionRef<void()> work) {
    const Cost before = CpuNow();
    const double wall = Bench::Seconds(work);
    const Cost after = CpuNow();
    return {.wall = wall / kBundles,
            .cpu = (after.cpu - before.cpu) / kBundles,
            .main_cpu = (after.main_cpu - before.main_cpu) / kBundles};
  }

  /// Moves the files of the last round out of the way, where deleting them would make the next round's cost more.
  void SetAside() {
    const std::string aside = fmt::format("{}/set aside/{}", Testing::ScratchFolder(), m_setAside++);
    Engine::Files::CreateFolder(aside);
    for (const Ostrel::BundleInfo& bundle : m_manifest->bundles) {
      const std::string path = m_folder + "/" + bundle.name;
      if (Engine::Files::Exists(path)) std::rename(path.c_str(), (aside + "/" + bundle.name).c_str());
    }
  }

  const Testing::Server m_server{"https"};
  const std::shared_ptr<Ostrel::Manifest> m_manifest = std::make_shared<Ostrel::Manifest>();
  /// Where every side writes, the client's folder: a new file costs more in some folders than in others, as the file
  /// system looks for a free inode near its folder's, and skips those that were freed a short while ago, by this
  /// process or any other.
  const std::string m_folder = Ostrel::Versions::DownloadDataPath;
  int m_setAside = 0;
};

/// Per file, with the connections and full TLS handshakes that the server saw in each side's rounds. The client keeps
/// its connection from one round to the next, the others start anew in each.
void update_files(benchmark::State& state) {
  Testing::UseContent();
  Engine::Log::SetFilter(Engine::LogType::Warning);
  Update update;
  struct Side {
    std::vector<double> wall, cpu, main_cpu, pauses_cpu;
    double connections = 0;
    double handshakes = 0;
  };
  Side client;
  Side unpaced;
  Side yardstick;
  Side program;
  const auto round = [&update](Side& side, Engine::FunctionRef<Cost()> run) {
    const Testing::Server::Served before = update.Served();
    const Cost cost = run();
    const Testing::Server::Served after = update.Served();
    side.wall.push_back(cost.wall);
    side.cpu.push_back(cost.cpu);
    side.main_cpu.push_back(cost.main_cpu);
    side.pauses_cpu.push_back(cost.pauses_cpu);
    side.connections += after.connections - before.connections;
    side.handshakes += after.full_handshakes - before.full_handshakes;
  };
  for ([[maybe_unused]] auto iteration : state) {
    round(client, [&] { return update.Client(true); });
    round(yardstick, [&] { return update.Yardstick(); });
    round(program, [&] { return update.CurlProgram(); });
    round(unpaced, [&] { return update.Client(false); });
  }
  const auto report = [&state](const std::string& name, const Side& side) {
    const auto rounds = static_cast<double>(side.wall.size());
    state.counters[name] = Bench::Median(side.wall);
    state.counters[name + "_cpu"] = Bench::Median(side.cpu);
    state.counters[name + "_connections"] = side.connections / rounds;
    state.counters[name + "_handshakes"] = side.handshakes / rounds;
  };
  report("client", client);
  report("unpaced", unpaced);
  report("yardstick", yardstick);
  report("curl", program);
  std::vector<double> frames_cpu;
  for (size_t i = 0; i < client.main_cpu.size(); ++i) frames_cpu.push_back(client.main_cpu[i] - client.pauses_cpu[i]);
  state.counters["client_frames_cpu"] = Bench::Median(frames_cpu);
  state.counters["client_pauses_cpu"] = Bench::Median(client.pauses_cpu);
  state.counters["unpaced_frames_cpu"] = Bench::Median(unpaced.main_cpu);
  const double wall_ratio = Bench::Median(client.wall) / Bench::Median(yardstick.wall);
  const double cpu_ratio = Bench::Median(client.cpu) / Bench::Median(yardstick.cpu);
  state.counters["wall_ratio"] = wall_ratio;
  state.counters["cpu_ratio"] = cpu_ratio;
  state.counters["ratio"] = std::max(wall_ratio, cpu_ratio);  // both must meet the target
  state.counters["target"] = 1.5;
  state.counters["curl_ratio"] = Bench::Median(client.wall) / Bench::Median(program.wall);
  state.counters["curl_cpu_ratio"] = Bench::Median(client.cpu) / Bench::Median(program.cpu);
}
BENCHMARK(update_files)->Iterations(5);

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
