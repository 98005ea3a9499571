/*
 * Keeps the preferences as one JSON object in memory, read from the file at first use. Getters go
 * through Find and setters through Change, which marks the values as changed; Save writes the
 * whole object only when that mark is set.
 */
#include "engine/application/preferences.h"

#include <cmath>

#include "engine/application/application.h"
#include "engine/assets/json_reader.h"
#include "engine/base/files.h"
#include "engine/base/lasting.h"

namespace Engine::Preferences {
namespace {

std::string FilePath() { return Application::PersistentDataPath() + "/preferences.json"; }

// A missing file counts as an empty object. So does valid JSON of another kind, such as a list,
// but without the warning.
Json ReadValues() {
  try {
    Json values = ParseJson(Files::Read(FilePath()).value_or("{}"));
    if (values.is_object()) return values;
  } catch (const std::exception& error) {
    Log::Warning("{} is damaged and is ignored: {}", FilePath(), error.what());
  }
  return Json::object();
}

struct State {
  Json values = ReadValues();
};

bool g_changed = false;  // Apart from the state, so that saving nothing reads no file.

const Json& Find(const std::string& key) {
  // Stands for a missing key, so that callers can test the type of the answer without a separate
  // check. A constant Json must not be indexed with a key it lacks.
  static const Json none;
  const Json& values = Lasting<State>().values;
  return values.contains(key) ? values[key] : none;
}

Json& Change() {
  g_changed = true;
  return Lasting<State>().values;
}

}  // namespace

bool HasKey(const std::string& key) { return !Find(key).is_null(); }
int GetInt(const std::string& key, int fallback) {
  // Kinds are kept apart even after a reload: SetFloat stores 3 as 3.0, for which GetInt gives the
  // fallback.
  return Find(key).is_number_integer() ? Find(key).get<int>() : fallback;
}
float GetFloat(const std::string& key, float fallback) {
  return Find(key).is_number_float() ? Find(key).get<float>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
  return Find(key).is_string() ? Find(key).get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) { Change()[key] = value; }

void SetFloat(const std::string& key, float value) {
  // JSON has no infinity or NaN; they would be written as null, and the key would read as missing.
  // Thrown before Change, so nothing is marked.
  if (!std::isfinite(value)) throw Error("the preference '{}' cannot hold {}", key, value);
  Change()[key] = value;
}

void SetString(const std::string& key, const std::string& value) { Change()[key] = value; }
void DeleteKey(const std::string& key) { Change().erase(key); }
void DeleteAll() { Change().clear(); }

void Save() {
  if (!std::exchange(g_changed, false)) return;
  // With `replace`, text that is not valid UTF-8 gets replacement characters, where the default
  // would throw and write nothing.
  Files::Write(FilePath(), Lasting<State>().values.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace Engine::Preferences
