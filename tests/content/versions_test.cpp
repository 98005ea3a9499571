// The registry, and the operations that initialise, update, size, clear and unpack.
#include "content/versions/versions.h"

#include <algorithm>

#include "content/download/crc32.h"
#include "content/download/download.h"
#include "content/runtime/logger.h"
#include "content/runtime/updater.h"
#include "content/versions/clear_history.h"
#include "content/versions/get_download_size.h"
#include "content/versions/initialize_versions.h"
#include "content/versions/startup.h"
#include "content/versions/unpack_binary.h"
#include "content/versions/update_versions.h"
#include "engine/application/application.h"
#include "engine/base/files.h"
#include "support/test_server.h"

namespace {

namespace Files = Engine::Files;
using namespace Ostrel;
using namespace Testing;
using Texts = std::vector<std::string>;

/// One asset in one bundle, whose name tells the copies apart.
std::string ManifestText(int version, const std::string& bundle) {
  // An asset row pairs a path's id with a bundle's id. A bundle row has six fields: the id, name,
  // checksum and size come first and the dependencies last. Here the checksum is 0, the size 4 and
  // there are no dependencies.
  return fmt::format("[Version]\n{}\n[Paths]\n0,-1,asset\n[Assets]\n0,0\n[Bundles]\n0,{},0,4,0,\n", version, bundle);
}

// The side file holds the version, size and checksum of the manifest. Tests make a damaged
// download by overwriting one of the two files afterwards, so that they disagree.
void WriteManifest(const std::string& path, int version, const std::string& text) {
  Files::Write(path, text);
  Files::Write(path + ".version", fmt::format("{},{},{}", version, text.size(), CRC32::Of(text)));
}

// Load reads from disk, so the text takes a detour through one scratch file that each call
// overwrites. Registering a name again replaces the manifest that had it.
std::shared_ptr<Manifest> Register(const std::string& name, const std::string& text) {
  Files::Write(ScratchFolder() + "/manifest", text);
  const auto manifest = std::make_shared<Manifest>();
  manifest->name = name;
  manifest->Load(ScratchFolder() + "/manifest");
  Versions::Override(manifest);
  return manifest;
}

// Runs frames until no operation and no download is left, then hands the operation back, so that a
// test can start, await and check it in one expression.
template <class T>
std::shared_ptr<T> Finished(std::shared_ptr<T> operation) {
  EXPECT_TRUE(Await([&] { return Operation::Processing.empty() && Download::Cache.empty(); }));
  return operation;
}

class VersionsTest : public testing::Test {
 protected:
  VersionsTest() {
    Logger::Loggable = false;
    // Failed downloads are tried again without a wait, which keeps the failing cases short.
    Download::RetryDelay = {};
    Updater::InitializeOnLoad();
    Versions::InitializeOnLoad();
  }

  // Lays out a package with version 5 of the main manifest. The settings spell it "Main" and also
  // list a manifest that has no files; a start has to cope with both.
  static void Ship(const std::string& text) {
    WriteManifest(Versions::GetPlayerDataPath("main"), 5, text);
    Files::Write(Engine::Application::DataPath() + "/Settings/PlayerSettings.json",
                 R"({"type": "Ostrel.PlayerSettings", "assets": ["main"], "manifests": ["Main", "unshipped"]})");
  }

  static std::string BundleInUse() { return Versions::GetManifest("main")->bundles.at(0).name; }

  LogCapture m_log;
};

TEST_F(VersionsTest, StartPrefersADownloadedManifestOnlyWhenItCountsAndIsIntact) {
  Ship(ManifestText(5, "shipped"));
  const std::string installed = Versions::GetDownloadDataPath("main");
  // The shipped version is 5. A downloaded 6 or 5 wins, a downloaded 4 loses, and a 6 that doesn't
  // match its side file loses too.
  const std::tuple<int, bool, const char*> cases[] = {
      {6, true, "downloaded"}, {5, true, "downloaded"}, {4, true, "shipped"}, {6, false, "shipped"}};
  std::vector<int> frames;
  for (const auto& [version, intact, expected] : cases) {
    WriteManifest(installed, version, ManifestText(version, "downloaded"));
    // Replaces the manifest but not its side file, so the recorded size and checksum no longer
    // fit.
    if (!intact) Files::Write(installed, ManifestText(version, "damaged"));
    const int start = Engine::Time::FrameCount();
    EXPECT_EQ(Finished(Versions::InitializeAsync())->error, "");
    EXPECT_EQ(BundleInUse(), expected) << version;
    frames.push_back(Engine::Time::FrameCount() - start);
  }
  // Compares the starts with versions 6 and 5, which both use the downloaded manifest.
  EXPECT_EQ(frames[0], frames[1]) << "the temporary copy must not change the length of a start";
}

TEST_F(VersionsTest, StartGoesBackToTheShippedManifestFromAnInstalledOneThatWouldBreakIt) {
  Ship(ManifestText(5, "shipped"));
  // Marks the bundle as lying in the package, so 'asset' counts as shipped with the application
  // and a downloaded manifest must not lose it.
  Versions::PlayerAssets.insert("shipped");
  const std::string installed = Versions::GetDownloadDataPath("main");
  // In turn: a bundle listed twice, a manifest without the shipped 'asset', and a malformed row.
  // Each gets a matching side file, so the checksum can't reveal the fault; it has to be found
  // while loading, before the shipped manifest is replaced.
  const std::string faults[] = {ManifestText(6, "downloaded") + "1,downloaded,0,4,,\n",
                                "[Version]\n6\n[Paths]\n0,-1,other\n[Assets]\n0,0\n[Bundles]\n0,downloaded,0,4,0,\n",
                                "[Bundles]\nmalformed"};
  for (const std::string& fault : faults) {
    WriteManifest(installed, 6, fault);
    EXPECT_EQ(Finished(Versions::InitializeAsync())->error, "");
    EXPECT_EQ(BundleInUse(), "shipped") << fault;
  }
  EXPECT_EQ(m_log.Count("Unable to use the downloaded main with error"), 3);
  EXPECT_TRUE(m_log.Has("'asset', which the application ships, is missing"));
}

TEST_F(VersionsTest, StartReportsABrokenPackage) {
  Ship("[Bundles]\nmalformed");
  EXPECT_TRUE(Finished(Versions::InitializeAsync())->error.starts_with("Failed to load "));
  // Without its side file the shipped manifest can't be used either, and there is nothing further
  // to go back to.
  Files::Remove(Versions::GetPlayerDataPath("main.version"));
  EXPECT_EQ(Finished(Versions::InitializeAsync())->status, OperationStatus::Failed);
  EXPECT_EQ(m_log.Count("Unable to complete InitializeVersions with error"), 2);
}

TEST_F(VersionsTest, UpdateInstallsOnlyASoundNewerManifest) {
  const Server server("nginx");
  Versions::getDownloadURL = [&](const std::string& file) { return server.Url() + file; };
  Versions::customLoadPath = [](const std::string& path) { return path == "asset" ? "alias" : ""; };
  // The name "ma" is also the beginning of "main_1" and the rest. An update must find the manifest
  // "main" and not stop at this shorter match.
  Register("ma", ManifestText(99, "a name inside the other"));
  Register("main", ManifestText(5, "old"));
  // Commit is called after a failure too, and must then install nothing.
  const auto update = [](const std::string& name) {
    const auto operation = Finished(Versions::UpdateAsync({name}));
    operation->Commit();
    return operation->error;
  };

  const std::string base = server.Folder() + "/main_";
  WriteManifest(base + "1", 6, ManifestText(6, "new"));
  // The side file still describes the text with "new", so the download's checksum fails.
  Files::Write(base + "1", ManifestText(6, "tampered"));
  WriteManifest(base + "2", 6, "[Bundles]\nmalformed");
  WriteManifest(base + "3", 6, ManifestText(6, "../escape"));
  WriteManifest(base + "4", 6, ManifestText(6, "/absolute"));
  // Stops before the asset row, so that each case below can add its own assets and bundles.
  const std::string one_asset = "[Version]\n6\n[Paths]\n0,-1,asset\n[Assets]\n";
  WriteManifest(base + "7", 6, one_asset + "0,1\n[Bundles]\n0,new,0,4,0,\n");
  WriteManifest(base + "8", 6, one_asset + "0,0\n[Bundles]\n0,new,0,4,0,5\n");
  WriteManifest(base + "9", 6, one_asset + "0,0\n[Bundles]\n0,new,0,4,0,\n1,new,0,8,,\n");
  WriteManifest(base + "10", 6, ManifestText(6, "main"));
  WriteManifest(base + "11", 6, ManifestText(6, "main.version"));
  // The name belongs to the other registered manifest and differs in case, yet is refused as well:
  // the comparison covers the files of all manifests and ignores case.
  WriteManifest(base + "12", 6, ManifestText(6, "MA.VERSION"));
  WriteManifest(base + "13", 6, ManifestText(6, "new"));
  // The version must be a number, and as main_14 shows, not a negative one.
  Files::Write(base + "13.version", "abc,10,1");
  WriteManifest(base + "14", 6, ManifestText(6, "new"));
  Files::Write(base + "14.version", "-5,10,1");
  const std::pair<std::string, std::string> failures[] = {{"main_1", "download crc"},
                                                          {"main_2", "expected 6 fields"},
                                                          {"main_3", "Unsafe bundle name"},
                                                          {"main_4", "Unsafe bundle name"},
                                                          {"main_7", "'asset' lies in the unknown bundle 1"},
                                                          {"main_8", "depends on the unknown bundle 5"},
                                                          {"main_9", "the bundle 'new' is listed twice"},
                                                          {"main_10", "'main' has the name of a manifest's file"},
                                                          {"main_11", "name of a manifest's file"},
                                                          {"main_12", "name of a manifest's file"},
                                                          {"main_13", "main_13.version is no version file"},
                                                          {"main_14", "main_14.version is no version file"},
                                                          {"main_404", "404"},
                                                          {"../main_1", "Unsafe manifest name"}};
  // All cases run against the same registry, one after another. A refused manifest that left a
  // trace would show in the two checks below.
  for (const auto& [name, error] : failures) EXPECT_NE(update(name).find(error), std::string::npos) << name;
  EXPECT_TRUE(Files::List(Versions::DownloadDataPath).empty());
  EXPECT_TRUE(Versions::NameWithPaths.empty()) << "a refused manifest names no alias";

  // Same text as the registered manifest, so version and checksum both agree.
  WriteManifest(base + "5", 5, ManifestText(5, "old"));
  EXPECT_EQ(update("main_5"), "");
  EXPECT_EQ(BundleInUse(), "old");
  EXPECT_TRUE(Files::List(Versions::DownloadDataPath).empty()) << "the same version and checksum is no change";

  WriteManifest(base + "15", 5, ManifestText(5, "same version"));
  EXPECT_EQ(update("main_15"), "");
  EXPECT_EQ(BundleInUse(), "same version") << "another checksum is another publish";
  // The custom path is entered when a manifest is accepted: "alias" now leads to "asset".
  EXPECT_EQ(Versions::NameWithPaths["alias"], "asset");

  WriteManifest(base + "6", 6, ManifestText(6, "sub/new"));
  // The server's file is main_6, so the requested name has to be lowered first. A bundle in a
  // subfolder is fine, unlike the ones that leave the folder.
  EXPECT_EQ(update("MAIN_6"), "");
  EXPECT_EQ(BundleInUse(), "sub/new");
  // Joins the versions of the registered manifests in order: 99 for "ma" and 6 for "main".
  EXPECT_EQ(Versions::ManifestsVersion(), "99.6");
  // The files are stored under the manifest's own name, without the _6 of the request.
  EXPECT_EQ(Files::List(Versions::DownloadDataPath), (Texts{"main", "main.version"}));
}

TEST_F(VersionsTest, AnUpdateTriedAgainAsTheLastTryFailsFetchesItsFilesAgain) {
  const Server server("nginx");
  Versions::getDownloadURL = [&](const std::string& file) { return server.Url() + file; };
  Register("main", ManifestText(5, "old"));
  // A bundle named like the manifest makes every try fail after the download. The second try can
  // report this same error only if it has really fetched the files again.
  WriteManifest(server.Folder() + "/main_9", 6, ManifestText(6, "main"));
  std::shared_ptr<Operation> again;
  const auto first = Versions::UpdateAsync({"main_9"});
  // The player's retry comes in the frame that reported the failure, while the queue still remembers the side file.
  first->completed = [&](Operation&) { again = Versions::UpdateAsync({"main_9"}); };
  // The retry starts inside the first one's callback, so "again" is empty until then and has to be
  // checked before use.
  ASSERT_TRUE(Await([&] { return again && again->isDone() && Download::Cache.empty(); }));
  EXPECT_NE(first->error.find("name of a manifest's file"), std::string::npos) << first->error;
  EXPECT_NE(again->error.find("name of a manifest's file"), std::string::npos) << again->error;
}

TEST_F(VersionsTest, StartupKeepsTheShippedManifestAfterAFailedUpdate) {
  Ship(ManifestText(5, "shipped"));
  const Server server("nginx");
  // The server offers the side file of version 6 but no manifest to go with it, so the update
  // begins and then fails.
  server.Put("Unsupported/main.version", "6,1,1");
  const auto startup = Make<Startup>();
  startup->autoUpdate = true;
  startup->downloadURL = server.Url();
  bool finished = false;
  startup->onFinished.Add([&] { finished = true; });
  // onFinished must come in spite of the failed update, or the player would be stuck at the start.
  ASSERT_TRUE(Await([&] { return finished; }));
  EXPECT_TRUE(m_log.Has("Failed to initialize Runtime with error: Failed to load main with"));
  EXPECT_EQ(BundleInUse(), "shipped");
  EXPECT_TRUE(Files::List(Versions::DownloadDataPath).empty());
}

TEST_F(VersionsTest, LocatesAndSizesBundles) {
  Versions::DownloadURL = "http://cdn/";
  Versions::PlayerAssets = {"shipped"};
  // The asset lies in bundle 2, "short", which depends on bundles 0 and 3. Group g holds bundles 2
  // and 1, group h just bundle 2.
  Register("first",
           "[Paths]\n0,-1,asset\n[Assets]\n0,2\n[Bundles]\n0,shipped,0,1,,\n1,whole,0,4,,\n2,short,7,10,0,0|3\n"
           "3,absent,0,100,,\n[Groups]\ng,2|1\nh,2");
  Files::Write(Versions::GetDownloadDataPath("whole"), "1234");
  // Nine bytes of the expected ten: an incomplete file counts as absent, so the bundle's location
  // is its URL.
  Files::Write(Versions::GetDownloadDataPath("short"), "123456789");
  const auto location = [](const char* name) { return Versions::GetBundlePathOrURL(*Versions::GetBundle(name)); };
  EXPECT_EQ(location("shipped"), Versions::GetPlayerDataPath("shipped"));
  EXPECT_EQ(location("whole"), Versions::GetDownloadDataPath("whole"));
  EXPECT_EQ(location("short"), "http://cdn/Unsupported/short");
  // "whole" is in place and costs nothing, and "short" is in both groups but counts once with its
  // full 10 bytes.
  EXPECT_EQ(Finished(Versions::GetDownloadSizeAsync({"g", "h"}))->totalSize, 10);
  // "short" with 10 and its dependency "absent" with 100 are needed, while "shipped" is in the
  // package. The unlisted name is passed over.
  EXPECT_EQ(Finished(Versions::GetDownloadSizeWithAssetsAsync({"unlisted", "asset"}))->totalSize, 110);

  Register("second", ManifestText(1, "absent"));
  const auto all = Finished(Versions::GetDownloadSizeAsync());
  // "absent" now stands in two manifests but is to be fetched once.
  ASSERT_EQ(all->result.size(), 2);
  Versions::PlayerAssets.insert({"first", "second.version"});
  Register("third", "[Bundles]\n0,first,0,1,,\n1,second.version,0,1,,\n");
  // The package holds files with these two names, but they belong to manifests, so the bundles of
  // the same names still have to be fetched: 110 and twice 1. The 100 shows that "absent" keeps
  // its size from the first manifest.
  EXPECT_EQ(Finished(Versions::GetDownloadSizeAsync())->totalSize, 112) << "a manifest's files are no bundles";
  EXPECT_EQ(all->result[0].crc, 7);
  const BundleInfo* bundle = nullptr;
  Versions::BundleList dependencies;
  // Two manifests now contain 'asset'. GetDependencies answers from the second, where the bundle
  // is "absent"; GetAsset answers from the first, where it is bundle 2.
  ASSERT_TRUE(Versions::GetDependencies("asset", bundle, dependencies));
  EXPECT_EQ(bundle->name, "absent");
  EXPECT_EQ(Versions::GetAsset("asset")->bundle, 2);

  Register("second", ManifestText(1, "../escape"));
  EXPECT_EQ(Finished(Versions::GetDownloadSizeAsync())->status, OperationStatus::Failed);
  Versions::OfflineMode = true;
  // Offline there is nothing to fetch, so the result is empty even with the refused name still
  // registered.
  EXPECT_TRUE(Finished(Versions::GetDownloadSizeAsync())->result.empty());
}

TEST_F(VersionsTest, ClearsOnlyWhatNoManifestRefersTo) {
  Register("main", ManifestText(1, "kept"));
  for (const char* name : {"main", "main.version", "kept", "old", "older", "sub/file"}) {
    Files::Write(Versions::GetDownloadDataPath(name), "x");
  }
  const auto clearing = Versions::ClearAsync();
  // Three files in the folder stay, and three is where the count starts. It then rises by one with
  // each deleted file.
  EXPECT_EQ(clearing->deletes(), 3);
  // Each report moves the clock past a frame's budget, so one step deletes one file and leaves the
  // other for later.
  clearing->updated = [](const std::string&, int, int, float) { Engine::Time::Advance(0.02); };
  Step();
  EXPECT_EQ(clearing->deletes(), 4) << "the budget was spent";
  Finished(clearing);
  EXPECT_EQ(Files::List(Versions::DownloadDataPath), (Texts{"kept", "main", "main.version"}));
  // Clearing doesn't reach into subfolders, so this file stays although no manifest names it.
  EXPECT_TRUE(Files::Exists(Versions::GetDownloadDataPath("sub/file")));
}

TEST_F(VersionsTest, OperationPassKeepsToItsBudgetAndCallsBackOnce) {
  struct Slow : Operation {
    // Uses up the budget of a pass until it is done, which keeps the operations behind it from
    // being reached.
    void Update() override { Engine::Time::Advance(isDone() ? 0 : 0.011); }
  };
  const auto slow = Operation::Launch<Slow>();
  const auto cancelled = Operation::Launch<Operation>();
  Texts calls;
  // The operation launched and finished in here must be called back in the same pass, although the
  // list of operations grows while it is being walked.
  cancelled->completed = [&](Operation& operation) {
    calls.push_back(operation.error);
    const auto next = Operation::Launch<Operation>();
    next->completed = [&](Operation&) { calls.emplace_back("next"); };
    next->Finish();
  };
  cancelled->Cancel();
  Step();
  // Cancelling doesn't call back by itself. That is left to the pass, which stopped after the slow
  // operation.
  EXPECT_TRUE(calls.empty());
  slow->Finish();
  Step();
  EXPECT_EQ(calls, (Texts{"User Cancel.", "next"}));
  // A further pass must not repeat a callback or the logged error.
  Step();
  EXPECT_EQ(m_log.Errors(), Texts{"Unable to complete Operation with error: User Cancel."});
}

/// The bytes of a pack of these bundles.
std::string PackOf(const Texts& names) {
  // The folder lies two levels deep so that a bundle named "../escape" is written to "source" and
  // not to the scratch folder, where a test looks for an escaped file.
  const std::string folder = ScratchFolder() + "/source/folder";
  Manifest manifest;
  manifest.name = "main";
  manifest.useBinary = true;
  for (const std::string& name : names) {
    // The content depends on the length of the name alone, so tests can work it out again: "a"
    // gives 100 bytes and "bb" 200.
    const std::string content = Noise(name.size() * 100);
    Files::Write(folder + "/" + name, content);
    manifest.bundles.emplace_back().Deserialize(fmt::format("0,{},{},{},,", name, CRC32::Of(content), content.size()));
  }
  manifest.Save(folder + "/main");
  return *Files::Read(folder + "/main.bin");
}

TEST_F(VersionsTest, UnpacksWhatIsNotInPlace) {
  const Texts names{"a", "bb", "sub/" + std::string(150, 'c')};
  const std::string folder = ScratchFolder() + "/target/";
  std::string pack = PackOf(names);
  // Damages the packed "bb". An identical copy of that file is put in place below, so the
  // unpacking has to skip it and never notice.
  pack[pack.find(Noise(200))] ^= 1;  // would fail its checksum, if it were read
  Files::Write(folder + "main.bin", pack);
  // A file of the wrong size, 5000 bytes instead of 100, must be replaced.
  Files::Write(folder + "a", Noise(5000));
  Files::Write(folder + "bb", Noise(200));

  const auto unpack = Versions::UnpackAsync(folder + "main.bin");
  Texts reported;
  unpack->updated = [&](const std::string& name, float) { reported.push_back(name); };
  EXPECT_EQ(Finished(unpack)->error, "");
  // Files that were already in place are reported too, in the order of the pack, so the progress
  // has no gaps.
  EXPECT_EQ(reported, names);
  for (const std::string& name : names) EXPECT_EQ(Files::Read(folder + name), Noise(name.size() * 100));
  // A successful unpacking removes the pack, so a second one finds no file.
  EXPECT_EQ(Finished(Versions::UnpackAsync(folder + "main.bin"))->error, "File not found.");
}

TEST_F(VersionsTest, FailsOnADamagedOrHostilePack) {
  const std::string good = PackOf({"a"});
  const std::string path = ScratchFolder() + "/target/main.bin";
  // Besides the escaping name and the damaged beginnings, the last one keeps its first 50 bytes
  // and its length but loses the rest.
  Texts packs{PackOf({"../escape"}), "\xFF\xFF\xFF\xFF\x0F", std::string(9, '\xFF'),
              good.substr(0, 6) + std::string(8, '\x7F'), good.substr(0, 50) + std::string(good.size() - 50, '?')};
  // Cuts the good pack off at several places, so that reading ends early at different stages.
  for (const size_t length : {1, 2, 5, 13, 14, 113}) packs.push_back(good.substr(0, length));
  for (const std::string& pack : packs) {
    Files::Write(path, pack);
    EXPECT_EQ(Finished(Versions::UnpackAsync(path))->status, OperationStatus::Failed) << pack.size();
    // A failure leaves no partly written file behind, and the pack itself stays.
    EXPECT_EQ(Files::List(ScratchFolder() + "/target"), Texts{"main.bin"});
  }
  // This is where "../escape" would end up when unpacked from the target folder.
  EXPECT_FALSE(Files::Exists(ScratchFolder() + "/escape"));
}

}  // namespace
