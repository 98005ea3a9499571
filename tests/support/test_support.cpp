/*
 * Gives each test process its surroundings and the helpers that tests call. SetUpProcess makes a
 * scratch folder, starts counting logged errors and configures the application without a window;
 * TearDownProcess takes all of that down again. What lasts between calls sits in one State behind
 * Self(): the folder, the Lua environment, the spawned templates and the error counts. The
 * stepping helpers all end in Step, and every LogCapture that is alive stops errors from being
 * counted as unexpected.
 */
#include "support/test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/client.h"
#include "engine/application/application.h"
#include "engine/assets/json.h"
#include "engine/assets/template.h"
#include "engine/base/lasting.h"
#include "engine/lua/lua_env.h"
#include "engine/scene/frame.h"
#include "support/process.h"

namespace Testing {
namespace {

using Engine::LogType;

struct State {
  std::string scratch;
  std::shared_ptr<Engine::LuaEnv> lua;
  // Every asset that Spawn imported is held here until teardown.
  std::vector<std::shared_ptr<Engine::Asset>> spawned;
  // How many LogCaptures are alive. It is a count and not a flag, so that the end of an inner
  // capture does not end an outer one.
  int captures = 0;
  int unexpected_errors = 0;
};

State& Self() { return Engine::Lasting<State>(); }

bool IsError(LogType type) { return type != LogType::Log && type != LogType::Warning; }

template <class V>
testing::AssertionResult Compare(V actual, V expected, float tolerance) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << ToText(actual) << " is " << Distance(actual, expected) << " from "
                                     << ToText(expected);
}

}  // namespace

// Must run before any helper that needs the scratch folder. The listener is added before the
// client is registered and the application configured, so errors logged by those two steps count
// as well.
void SetUpProcess() {
  std::string pattern = std::filesystem::temp_directory_path() / "marchland-XXXXXX";
  // mkdtemp writes the unique name over the X's in place, so from here on the pattern is the real
  // path.
  if (!mkdtemp(pattern.data())) throw Engine::Error("cannot make a scratch folder");
  Self().scratch = pattern;
  std::filesystem::create_directory(pattern + "/app");
  Engine::Log::AddListener([](const std::string&, const std::string&, LogType type) {
    if (IsError(type) && Self().captures == 0) ++Self().unexpected_errors;
  });
  App::RegisterClient();
  Engine::Application::Configure({.app_folder = pattern + "/app",
                                  .data_folder = pattern + "/data",
                                  .headless = true,
                                  .fixed_step = kFrame,
                                  .seed = 1});
}

// An empty scratch path means that setup never made its folder, and nothing is undone. Otherwise
// Lua goes first, then the templates, then the application, and the folder last, when nothing that
// was set up there still runs.
void TearDownProcess() {
  if (Self().scratch.empty()) return;
  if (Self().lua) Self().lua->Dispose();
  Self().spawned.clear();
  Engine::Application::Shutdown();
  std::filesystem::remove_all(Self().scratch);
}

int UnexpectedErrors() { return Self().unexpected_errors; }
const std::string& ScratchFolder() { return Self().scratch; }

void Step(int frames) {
  for (int i = 0; i < frames; ++i) Engine::Frame::Run();
}

// Rounds up, so 0.01 s is one frame. The small subtraction absorbs rounding in the division: half
// a second that came out a hair above 30 frames would otherwise run 31.
void StepSeconds(double seconds) { Step(Engine::Mathf::CeilToInt(seconds / kFrame - 1e-4)); }

// The condition is asked before each step, so one that already holds costs no frame, and once more
// after the last step. It must therefore bear being asked again after it has held.
bool StepUntil(Engine::FunctionRef<bool()> done, int most_frames) {
  for (int i = 0; i < most_frames && !done(); ++i) Step();
  return done();
}

// The listener keeps a reference to the entries of this very object, which is why a capture cannot
// be copied and why the destructor must remove it.
LogCapture::LogCapture()
    : m_listener([&log = entries](const std::string& message, const std::string& stack_trace, LogType type) {
        log.push_back({message, stack_trace, type});
      }) {
  ++Self().captures;
  Engine::Log::AddListener(m_listener);
}

LogCapture::~LogCapture() {
  Engine::Log::RemoveListener(m_listener);
  --Self().captures;
}

// Counts entries, not occurrences: a message that holds the text twice counts once, and an empty
// text matches every entry.
int LogCapture::Count(std::string_view text) const {
  const auto holds_text = [&](const Entry& entry) { return entry.message.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(entries, holds_text));
}

std::vector<std::string> LogCapture::Errors() const {
  std::vector<std::string> errors;
  for (const Entry& entry : entries) {
    if (IsError(entry.type)) errors.push_back(entry.message);
  }
  return errors;
}

std::optional<std::string> MemoryStore::ReadFile(const std::string& path) {
  const auto found = files.find(path);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

// Without a store an empty one stands in, so every path in the JSON finds no file. JSON whose root
// is not a template makes Require fail.
Engine::Ref<Engine::GameObject> Spawn(std::string_view json, Engine::AssetStore* store) {
  MemoryStore empty;
  const auto asset = Self().spawned.emplace_back(Engine::ImportJson("Test.prefab", json, store ? *store : empty));
  return Instantiate(Engine::Require(std::dynamic_pointer_cast<Engine::Template>(asset), "the template").Root());
}

Engine::LuaEnv& Lua() {
  if (!Self().lua) Self().lua = std::make_shared<Engine::LuaEnv>();
  return *Self().lua;
}

// The failure is not fatal: the test goes on after the chunk.
void RunLua(std::string_view source) {
  if (const std::string error = LuaError(source); !error.empty()) ADD_FAILURE() << error;
}

std::string LuaError(std::string_view source) {
  return ErrorOf([&] { Lua().DoString(source); });
}

// Catches only what derives from std::exception; anything else passes through to the caller.
std::string ErrorOf(Engine::FunctionRef<void()> action) {
  try {
    action();
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance) {
  return Compare(actual, expected, tolerance);
}

testing::AssertionResult Near(Engine::Vector2 actual, Engine::Vector2 expected, float tolerance) {
  return Compare(actual, expected, tolerance);
}

}  // namespace Testing
