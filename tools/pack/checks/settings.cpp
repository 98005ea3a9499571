// The settings files, read by the client's own reader and class descriptions.
#include <nlohmann/json.hpp>

#include "engine/assets/json.h"
#include "pack/checks.h"
#include "pack/content_store.h"

namespace Pack::Checks {
namespace {

/// The packer writes that one itself.
constexpr std::string_view kPlayerSettings = "Settings/PlayerSettings.json";

}  // namespace

void Settings(const ContentTree& tree, Problems& problems) {
  ContentStore store(tree);
  for (const auto& [path, text] : tree.settings) {
    if (path == kPlayerSettings || !path.ends_with(".json")) continue;
    // The packer takes comments out; the client would refuse them.
    nlohmann::json document;
    try {
      document = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& failure) {
      problems.Error(path, LineAt(text, failure.byte), Engine::JsonMessage(failure));
      continue;
    }
    if (!document.is_object()) {
      problems.Error(path, "", "settings are a JSON object");
      continue;
    }
    for (const Engine::JsonMistake& mistake : Engine::CheckJson(path, document.dump(), store)) {
      problems.Error(path, mistake.field, mistake.message);
    }
  }
}

}  // namespace Pack::Checks
