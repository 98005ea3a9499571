/*
 * Picks out the unit templates by their JSON alone, then loads just those with the client's reader
 * and puts each root to the client's own list of needs. Before that, one pass over the assets
 * gathers the texts inside authored formations; a unit whose path is among them is checked for
 * other states than the rest. Component names are resolved through the client's type registry, so
 * the classes must be registered before the check runs.
 */
#include "pack/checks/units.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/asset_store.h"
#include "engine/assets/template.h"
#include "pack/content_store.h"
#include "pack/content_tree.h"
#include "troops/barbarian/barbarian_config.h"
#include "troops/guardian/guardian_formation_map.h"
#include "troops/units/cell_base.h"
#include "troops/units/unit_template.h"

namespace Pack {
namespace {

constexpr int kMostCopies = 16;  // templates that copy templates, before the chain counts as a loop

bool NamesAUnit(const nlohmann::json& components) {
  if (!components.is_array()) return false;
  const Engine::TypeInfo& unit = Engine::TypeOf<Troop::CellBase>();
  for (const nlohmann::json& component : components) {
    if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
    const Engine::TypeInfo* type = Engine::TypeInfo::Find(component["type"].get<std::string>());
    // A name that the registry does not know is passed over, and a later component may still make
    // this a unit.
    if (type && type->IsA(unit)) return true;
  }
  return false;
}

// Reads only the JSON, so that the many templates that are not units cost no import.
bool IsUnitTemplate(const ContentTree& tree, const std::string& path, int copies = 0) {
  const auto file = tree.assets.find(path);
  // Ends the walk at a path that is no asset, and at a loop of copies. The first file has `copies`
  // 0, so at most 17 files are parsed: if A copies B and B copies A, the call with `copies` 17
  // returns false.
  if (file == tree.assets.end() || copies > kMostCopies) return false;
  // With exceptions off, malformed JSON gives a discarded value, which is no object, so such a
  // file is no unit here.
  const nlohmann::json node = nlohmann::json::parse(file->second, nullptr, false);
  if (!node.is_object() || node.value("type", nlohmann::json()) != "Template") return false;
  if (node.contains("components") && NamesAUnit(node["components"])) return true;
  const auto base = node.find("template");
  return base != node.end() && base->is_string() && IsUnitTemplate(tree, base->get<std::string>(), copies + 1);
}

// Takes string values at any depth, class names included, but not object keys. The extra texts do
// no harm, since the set is only asked whether it holds an asset's path.
void CollectTexts(const nlohmann::json& node, std::set<std::string>& texts) {
  if (node.is_string()) texts.insert(node.get<std::string>());
  if (node.is_structured()) {
    for (const nlohmann::json& child : node) CollectTexts(child, texts);
  }
}

void CollectAuthoredUnits(const nlohmann::json& node, std::set<std::string>& units) {
  if (!node.is_structured()) return;
  if (node.is_object() && node.contains("type") && node["type"].is_string()) {
    const Engine::TypeInfo* type = Engine::TypeInfo::Find(node["type"].get<std::string>());
    if (type && (type->IsA(Engine::TypeOf<Troop::BarbarianConfig>()) ||
                 type->IsA(Engine::TypeOf<Troop::GuardianFormationMap>()))) {
      return CollectTexts(node, units);
    }
  }
  for (const nlohmann::json& child : node) CollectAuthoredUnits(child, units);
}

/// The texts inside the authored formations' components, among which are the paths of their units.
std::set<std::string> AuthoredUnits(const ContentTree& tree) {
  std::set<std::string> units;
  for (const auto& [path, text] : tree.assets) {
    // This text search spares parsing the files that mention neither class. A match may be chance,
    // so the parsed types decide.
    if (text.find("BarbarianConfig") == std::string::npos && text.find("GuardianFormationMap") == std::string::npos) {
      continue;
    }
    CollectAuthoredUnits(nlohmann::json::parse(text, nullptr, false), units);
  }
  return units;
}

}  // namespace

void CheckUnits(const ContentTree& tree, Problems& problems) {
  // Without them no template would read as a unit's, and the check would pass whatever the content.
  if (!Engine::TypeOf<Troop::CellBase>().IsRegistered()) {
    throw Engine::Error("the unit check needs the client's classes: call App::RegisterClient first");
  }
  ContentStore store(tree);
  const std::set<std::string> in_formations = AuthoredUnits(tree);
  for (const auto& [path, text] : tree.assets) {
    if (!IsUnitTemplate(tree, path)) continue;
    // The try stands inside the loop so that a template that fails to load is reported and the
    // others are still checked.
    try {
      const auto unit = store.Load<Engine::Template>(path);
      if (!unit) continue;
      const Troop::States states =
          in_formations.contains(path) ? Troop::States(Troop::kShownStates) : Troop::States(Troop::kEveryUnitsStates);
      for (const std::string& problem : Troop::UnitProblems(unit->Root(), states)) {
        problems.Error(path, "", "a unit template needs " + problem + " (docs/troops.md)");
      }
    } catch (const std::exception& failure) {
      problems.Error(path, "", failure.what());  // the reader names the field
    }
  }
}

}  // namespace Pack
