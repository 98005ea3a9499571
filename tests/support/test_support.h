// What every test may use. Each test runs in a process of its own, in which every class is registered, the clock is
// stepped at 60 frames a second, the random source is seeded, and the application and data folders are new and empty.
// No window is open and no stage of `Application::Start` has run. A test that logs an error fails, unless a
// `LogCapture` was listening.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/base/log.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class LuaEnv;
}

namespace Testing {

constexpr double kFrame = 1.0 / 60;

void Step(int frames = 1);
/// As many frames as cover that time.
void StepSeconds(double seconds);
/// Steps until `done` holds, and answers whether it did within the limit.
bool StepUntil(Engine::FunctionRef<bool()> done, int most_frames = 600);

/// A folder that is removed when the test ends. It holds the application's folders "app" and "data".
const std::string& ScratchFolder();
/// The checkout, and the build folder with the programs and the packed sample.
std::string SourceFolder();
std::string BuildFolder();

/// A component on a new object of its own.
template <class T>
Engine::Ref<T> Make(std::string name = "Object", Engine::Ref<Engine::Transform> parent = {}) {
  return Engine::GameObject::Create(std::move(name), parent)->template AddComponent<T>();
}

/// Collects what is logged while it lives.
class LogCapture {
 public:
  struct Entry {
    std::string message;
    std::string stack_trace;
    Engine::LogType type;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;

  /// How many messages hold `text`.
  int Count(std::string_view text) const;
  bool Has(std::string_view text) const { return Count(text) > 0; }
  /// The messages of errors, assertions and exceptions.
  std::vector<std::string> Errors() const;

  std::vector<Entry> entries;

 private:
  Engine::Log::Listener m_listener;
};

/// Assets from text in the test: `MemoryStore store({{"Assets/a.prefab", R"({...})"}})`.
class MemoryStore : public Engine::AssetStore {
 public:
  explicit MemoryStore(std::map<std::string, std::string> files = {}) : files(std::move(files)) {}
  std::optional<std::string> ReadFile(const std::string& path) override;

  std::map<std::string, std::string> files;
};

/// Instantiates a template's JSON; `store` resolves its paths.
Engine::Ref<Engine::GameObject> Spawn(std::string_view json, Engine::AssetStore* store = nullptr);

/// The test's own Lua environment, made on first use.
Engine::LuaEnv& Lua();
/// Runs a chunk there; an error, as from a failed `assert`, fails the test with its traceback.
void RunLua(std::string_view source);
/// The error that a chunk raises; empty when it raises none.
std::string LuaError(std::string_view source);

/// The message of what `action` throws; empty when it throws nothing.
std::string ErrorOf(Engine::FunctionRef<void()> action);

/// `EXPECT_TRUE(Near(a, b))`
testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3f);
testing::AssertionResult Near(Engine::Vector2 actual, Engine::Vector2 expected, float tolerance = 1e-3f);

/// How often `action` calls `operator new` on this thread.
size_t AllocationsIn(Engine::FunctionRef<void()> action);

}  // namespace Testing
