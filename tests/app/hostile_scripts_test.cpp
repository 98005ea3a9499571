// No script can crash the client. Every member that Lua can see is called with hostile arguments (hostile/walk.lua).
// Each class is walked in a forked copy of the booted sample, so that its damage neither hides nor fakes another's.
//
// HOSTILE_MEMBER=Engine.Mesh.vertices walks only the members whose names hold that text.
#include <sanitizer/lsan_interface.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>

#include "content/versions/versions.h"
#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/lua/lua_env.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "framework/host/globals.h"
#include "support/content_support.h"

namespace {

using Engine::LuaFunction;
using Engine::LuaTable;
using Engine::Shape;
using Engine::TypeInfo;
using Testing::Lua;

// The class descriptions, as Lua tables

LuaTable ToTable(std::span<const Shape> parameters) {
  static constexpr std::array kKinds{"Boolean", "Integer",    "Number",   "Text", "Instance",
                                     "Record",  "Collection", "Function", "Type", "Any"};
  const LuaTable list = Lua().NewTable();
  for (const Shape& shape : parameters) {
    if (shape.kind == Shape::Out) continue;
    const LuaTable entry = Lua().NewTable();
    entry.Set("kind", kKinds.at(shape.kind));
    if (shape.type) entry.Set("class", shape.type().FullName());
    list.Set(list.Length() + 1, entry);
  }
  return list;
}

LuaTable MembersOf(const TypeInfo& type) {
  const LuaTable list = Lua().NewTable();
  const auto add = [&](const char* use, const std::string& name, bool is_static, std::span<const Shape> parameters) {
    const LuaTable member = Lua().NewTable();
    member.Set("use", use);
    member.Set("name", name);
    member.Set("static", is_static);
    member.Set("parameters", ToTable(parameters));
    list.Set(list.Length() + 1, member);
  };
  const auto add_property = [&](const Engine::Property& property, bool is_static) {
    if (property.setter.run) return add("set", property.name, is_static, property.setter.parameters);
    if (property.writes_variable) return add("set", property.name, is_static, {&property.variable.ops->shape, 1});
    add("get", property.name, is_static, {});
  };
  const auto add_operation = [&](const char* use, const Engine::Operation& operation, bool is_static) {
    for (const Engine::Overload& overload : operation.overloads)
      add(use, operation.name, is_static, overload.parameters);
  };

  const Engine::MemberTables& members = type.Members();
  for (const auto& property : members.properties) add_property(property, false);
  for (const auto& property : members.static_properties) add_property(property, true);
  for (const auto& method : members.methods) add_operation("call", method, false);
  for (const auto& function : members.statics) add_operation("call", function, true);
  for (const auto& metamethod : members.operators) add_operation("operate", metamethod, true);
  add_operation("construct", members.constructors, true);
  return list;
}

LuaTable Classes() {
  static constexpr std::array kKinds{"SceneObject", "Interface", "Shared", "Record", "Enum", "Static"};
  const LuaTable list = Lua().NewTable();
  for (const TypeInfo* type : TypeInfo::All()) {
    const LuaTable entry = Lua().NewTable();
    entry.Set("name", type->FullName());
    entry.Set("kind", kKinds.at(static_cast<size_t>(type->Kind())));
    if (type->base) entry.Set("base", type->base->FullName());
    entry.Set("addable", type->make_component != nullptr);
    entry.Set("plain", type->make_shared != nullptr || type->Kind() == Engine::TypeKind::Record);
    entry.Set("members", MembersOf(*type));
    list.Set(list.Length() + 1, entry);
  }
  return list;
}

// A copy of the process, under watch

/// Aborts the process when one case computes for too long or takes too much memory. It counts processor time, so a
/// busy machine does not trip it; the alarm is for a wait that never ends.
class Watchdog {
 public:
  static void Start() {
    m_mostKiB = PeakKiB() + kMostGrowthKiB;
    std::signal(SIGPROF, &Check);
    const itimerval timer{.it_interval = {.tv_usec = kTickMicroseconds}, .it_value = {.tv_usec = kTickMicroseconds}};
    setitimer(ITIMER_PROF, &timer, nullptr);
  }

  static void Feed() {
    m_ticks = 0;
    alarm(kMostWaitSeconds);
  }

 private:
  static constexpr int kTickMicroseconds = 50'000;
  static constexpr int kMostTicks = 200;
  static constexpr int kMostWaitSeconds = 120;
  static constexpr long kMostGrowthKiB = 768L * 1024;

  static long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  }

  static void Check(int) {
    m_ticks = m_ticks + 1;
    if (m_ticks > kMostTicks) Abort("Watchdog: it hangs.\n");
    if (PeakKiB() > m_mostKiB) Abort("Watchdog: it takes too much memory.\n");
  }

  static void Abort(std::string_view reason) {
    std::ignore = write(STDERR_FILENO, reason.data(), reason.size());
    std::abort();
  }

  static inline volatile std::sig_atomic_t m_ticks = 0;
  static inline long m_mostKiB = 0;
};

/// What a copy was last doing, in memory that outlives it.
struct Progress {
  static Progress& Shared() {
    static void* const page =
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return *static_cast<Progress*>(page);
  }

  size_t member;
  std::array<char, 1024> text;
};

void Announce(std::string_view what) {
  auto& text = Progress::Shared().text;
  *fmt::format_to_n(text.data(), text.size() - 1, "{}", what).out = '\0';
  Watchdog::Feed();
}

struct Member {
  std::string name;
  LuaFunction walk;
};

[[noreturn]] void WalkAndExit(std::span<const Member> members) {
  Watchdog::Start();
  for (size_t i = 0; i < members.size(); ++i) {
    Progress::Shared().member = i;
    const std::string mistake = Testing::ErrorOf([&] { members[i].walk.Call(); });
    if (mistake.empty()) continue;
    Announce(mistake);
    _exit(EXIT_FAILURE);
  }
  Announce("the destruction of what was left");
  Engine::Scenes::DestroyEverything();
  _exit(EXIT_SUCCESS);
}

/// When a copy dies, another goes on with the next member.
void WalkInCopies(std::span<const Member> members) {
  Progress& progress = Progress::Shared();
  while (!members.empty()) {
    progress = {};
    std::fflush(nullptr);
    const pid_t copy = fork();
    if (copy == 0) WalkAndExit(members);
    int status = -1;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    if (status == 0) return;
    ADD_FAILURE() << members[progress.member].name << " fails at " << progress.text.data();
    members = members.subspan(progress.member + 1);
  }
}

// The test

constexpr const char* kNoView = "none";

std::string ScriptPath(std::string_view name) {
  return fmt::format("{}/tests/app/hostile/{}.lua", Testing::SourceFolder(), name);
}

class DeviceWithoutBrowser : public Engine::Device {
  bool Launch(const std::string&) override { return true; }
};

/// Pixels would take minutes: a case can leave the camera where a frame of the world map costs seconds in software.
/// Mesa's idle driver checks every call and fills none; it also frees nothing. The crashes sought lie on this side.
void SkipRasterizing() {
  setenv("GALLIUM_NOOP", "true", 1);
#ifdef __SANITIZE_ADDRESS__
  __lsan_disable();
#endif
}

/// Boots a copy of the sample in the scratch folder, which is the current folder too: the walk names no absolute path
/// and no parent folder, so whatever it writes or removes lies in there.
void Boot(const std::string& view) {
  constexpr int kWidth = 128;
  constexpr int kHeight = 72;
  setenv("SAMPLE_VIEW", view.c_str(), 1);
  // A fork copies no threads, so the GL driver must do without its own.
  setenv("LIBGL_ALWAYS_SOFTWARE", "true", 1);
  setenv("LP_NUM_THREADS", "0", 1);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  setenv("GALLIUM_THREAD", "0", 1);
  setenv("mesa_glthread", "false", 1);
  unsetenv("SDL_AUDIODRIVER");
  SkipRasterizing();

  std::filesystem::current_path(Testing::ScratchFolder());
  std::filesystem::copy(Testing::SampleFolder(), Engine::Application::DataPath(),
                        std::filesystem::copy_options::recursive);
  Engine::LaunchOptions options = Engine::Application::Options();
  if (view == kNoView) options.script = ScriptPath("empty_game");
  Engine::Application::Configure(options);
  Engine::Device::Install(std::make_unique<DeviceWithoutBrowser>());
  Engine::Screen::SetSize(kWidth, kHeight);
  Engine::Application::Start();
  ASSERT_TRUE(Testing::StepUntil([] { return Framework::Globals::GetLuaEnv() != nullptr; }));
}

/// The walk has a Lua state of its own, since some members close the host's.
LuaTable Plan(const std::string& view) {
  const LuaTable test = Lua().NewTable();
  test.Set("classes", Classes());
  test.Set("assets", Ostrel::Versions::GetAllAssetPaths());
  test.Set("content_folders", Engine::Files::Read(Testing::BuildFolder() + "/sample/content-folders.txt"));
  test.Set("Announce", Engine::Callback<void(std::string_view)>(&Announce));
  test.Set("Step", Engine::Callback<void(double)>([](double seconds) {
             Engine::Time::UseFixedStep(seconds);
             Testing::Step();
           }));
  Lua().Global().Set("Test", test);
  Lua().AddLoader([](const std::string& module) { return Engine::Files::Read(ScriptPath(module)); });
  return Lua().DoString("return require 'walk'").As<LuaFunction>().Call<LuaTable>(view);
}

struct Shard {
  std::string view;
  int index = 0;
  int count = 1;

  friend void PrintTo(const Shard& shard, std::ostream* out) { *out << shard.view << "_" << shard.index; }
};

std::vector<Shard> Shards() {
  const std::pair<const char*, int> counts[] = {{kNoView, 16},  {"world", 3}, {"troops", 3},
                                                {"effects", 2}, {"city", 2},  {"battle", 2}};
  std::vector<Shard> shards;
  for (const auto& [view, count] : counts) {
    for (int index = 0; index < count; ++index) shards.push_back({view, index, count});
  }
  return shards;
}

class HostileScripts : public testing::TestWithParam<Shard> {};

TEST_P(HostileScripts, CrashNothing) {
  const Shard& shard = GetParam();
  ASSERT_NO_FATAL_FAILURE(Boot(shard.view));
  const LuaTable plan = Plan(shard.view);
  ASSERT_GE(plan.Length(), shard.count);

  Engine::Log::SetEnabled(false);
  const char* only = std::getenv("HOSTILE_MEMBER");
  for (int i = 1 + shard.index; i <= plan.Length(); i += shard.count) {
    std::vector<Member> members;
    for (const LuaTable& entry : plan.Get<std::vector<LuaTable>>(i)) {
      const auto name = entry.Get<std::string>("name");
      if (!only || name.find(only) != std::string::npos) members.push_back({name, entry.Get<LuaFunction>("Walk")});
    }
    WalkInCopies(members);
  }
}

INSTANTIATE_TEST_SUITE_P(InView, HostileScripts, testing::ValuesIn(Shards()), testing::PrintToStringParamName());

}  // namespace
