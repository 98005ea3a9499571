// No file can crash the client: a damaged one gives its error or works, in bounded time and memory.
//
// DAMAGE_FACTOR multiplies the rounds, and DAMAGE_FIRST names the first. A round that ends the process leaves its file
// in the scratch folder, as "round-N".
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/damaged_files/formats.h"
#include "app/damaged_files/vandal.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/render/texture.h"
#include "support/test_support.h"

namespace {

using namespace Testing;

constexpr int kMostProcessorSeconds = 10;
// 256 MiB, in the KiB that Linux uses for ru_maxrss.
constexpr int64_t kMostGrowthKib = int64_t{256} * 1024;
// Differs from EXIT_SUCCESS and EXIT_FAILURE, so that a parent can tell a refusal from a failed
// check.
constexpr int kRefusedStatus = 42;

int Option(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? Engine::Parse<int>(value) : otherwise;
}

// The peak never falls, so a use that stays below an earlier peak shows no growth.
int64_t PeakKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

/// The process ends with SIGPROF once it has computed for that long; 0 lifts the limit.
void LimitProcessorTime(int seconds) {
  const itimerval limit{.it_value = {.tv_sec = seconds}};
  setitimer(ITIMER_PROF, &limit, nullptr);
}

/// Answers why the file was refused; nothing when it was taken.
std::string UseHere(const Trial& trial, const std::string& bytes) {
  const LogCapture log;
  const int64_t peak = PeakKib();
  LimitProcessorTime(kMostProcessorSeconds);
  // ErrorOf turns a throw into text, so the limit is lifted below after a refusal as well.
  std::string refusal = ErrorOf([&] { trial.use(bytes); });
  LimitProcessorTime(0);
  EXPECT_LT(PeakKib() - peak, kMostGrowthKib);
  // Such an error comes from the allocator or a container, not from a check by the reader, and so
  // fails the test although the file was refused.
  for (const char* sign : {"bad_alloc", "bad_array_new_length", "max_size"}) {
    EXPECT_FALSE(log.Has(sign) || refusal.find(sign) != std::string::npos) << "a size was not checked: " << sign;
  }
  return refusal;
}

std::string Use(const Trial& trial, const std::string& bytes) {
  if (!trial.needs_own_process) return UseHere(trial, bytes);
  const pid_t child = fork();
  if (child == 0) {
    const bool taken = UseHere(trial, bytes).empty();
    // Failures recorded in the child do not reach the parent, so the status carries them. _exit
    // skips the exit handlers and static destructors that the child shares with its parent.
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : taken ? EXIT_SUCCESS : kRefusedStatus);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child that a signal killed has a status other than 0 but an exit code of 0, so it meets
  // neither condition.
  EXPECT_TRUE(status == 0 || WEXITSTATUS(status) == kRefusedStatus) << "status " << status;
  return status == 0 ? "" : "it failed in its own process";
}

class DamagedFiles : public testing::TestWithParam<Format> {};

TEST_P(DamagedFiles, AreRefusedOrWork) {
  Engine::Log::SetFilter(Engine::LogType::Error);
  const Trial trial = GetParam().prepare();
  ASSERT_FALSE(trial.specimens.empty());
  // The undamaged specimens must be taken first, or refusals of damaged ones would prove nothing.
  for (const std::string& specimen : trial.specimens) EXPECT_EQ(Use(trial, specimen), "") << specimen.substr(0, 200);

  const int first = Option("DAMAGE_FIRST", 0);
  // This is where the numbering ends, not how many rounds run: 50 rounds with DAMAGE_FIRST=30 run
  // 30 to 49.
  const int rounds = GetParam().rounds * Option("DAMAGE_FACTOR", 1);
  int taken = 0;
  for (int round = first; round < rounds && !HasFailure(); ++round) {
    // The round is the seed and also picks the specimen, so starting at a later round damages the
    // same bytes in the same way.
    const std::string bytes = Vandalise(trial.specimens[round % trial.specimens.size()], round);
    SCOPED_TRACE(fmt::format("round {}: {}", round, testing::PrintToString(bytes.substr(0, 600))));
    // Written before the use, as a process that dies cannot do it afterwards. The name differs
    // from OnDisk's default, which the use may overwrite.
    const std::string evidence = OnDisk(bytes, fmt::format("round-{}", round));
    taken += Use(trial, bytes).empty() ? 1 : 0;
    Engine::Files::Remove(evidence);
  }
  fmt::print("{} of {} damaged files were taken\n", taken, rounds - first);
}

/// What no random damage arrives at.
TEST(CraftedFiles, CannotExhaustTheStackOrTheMemory) {
  constexpr int kLinks = 5000;
  MemoryStore store;
  const auto copies = [](int count, const std::string& path) {
    const std::vector children(count, fmt::format(R"({{"template": "{}"}})", path));
    return fmt::format(R"({{"type": "Template", "children": [{}]}})", fmt::join(children, ","));
  };
  for (int link = 0; link < kLinks; ++link) {
    store.files[fmt::format("chain{}.prefab", link)] = copies(1, fmt::format("chain{}.prefab", link + 1));
  }
  store.files["leaf.prefab"] = copies(0, "");
  store.files["twig.prefab"] = copies(1000, "leaf.prefab");
  // Two small files ask for 1000 * 1000 = 1,000,000 leaves.
  store.files["tree.prefab"] = copies(1000, "twig.prefab");
  // Well-formed JSON, remarkable only for its 200,000 nested arrays.
  store.files["deep.gltf"] =
      R"({"asset": {"version": "2.0"}, "extras": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  std::string& jpg = store.files["vast.jpg"] = Engine::Texture2D(8, 8).EncodeToJPG();
  // The marker takes two bytes, the segment length two and the precision one, so the sizes start
  // at 5. Each becomes 0x1FFF = 8191, about 67 million pixels claimed by an 8 by 8 image.
  jpg.replace(jpg.find("\xFF\xC0") + 5, 4, "\x1F\xFF\x1F\xFF");  // Its height and width.

  for (const auto& [path, reason] : {std::pair{"chain0.prefab", "refer to one another"},
                                     {"tree.prefab", "copies more than"},
                                     {"deep.gltf", "nested more than"},
                                     {"vast.jpg", "damaged image"}}) {
    EXPECT_THAT(ErrorOf([&, path = path] { store.Load<Engine::Asset>(path); }), testing::HasSubstr(reason));
  }
}

// GoogleTest wants these names unique within a list and made of letters, digits and underscores.
std::string NameOf(const testing::TestParamInfo<Format>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Asset, DamagedFiles, testing::ValuesIn(AssetFormats()), NameOf);
INSTANTIATE_TEST_SUITE_P(Data, DamagedFiles, testing::ValuesIn(DataFormats()), NameOf);

}  // namespace
