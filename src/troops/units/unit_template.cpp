/*
 * Lists in words what a unit template lacks. The checks build on each other: sheets are part of a
 * sprite animator's check, which is part of the whole unit's. They only collect lines and log
 * nothing. `ReportUnitTemplateOnce` joins the lines into one error and remembers the verdict for
 * each path.
 */
#include "troops/units/unit_template.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/animation/animator.h"
#include "engine/base/lasting.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "troops/animation/animation_base.h"
#include "troops/animation/animation_base_3d.h"
#include "troops/units/cell.h"

namespace Troop {
namespace {

struct CheckedTemplates : std::map<std::string, bool, std::less<>> {};  // path to whether it lacks anything

// Indexed by the number of a state, so the order must follow `ENMU_SPRITE_STATE`.
constexpr std::array<const char*, 9> kStateNames{"IDLE",  "MOVE",  "FIGHT",        "RUN", "WORK",
                                                 "CARRY", "BUILD", "FIREFIGHTING", "HIDE"};

}  // namespace

std::vector<std::string> MissingSheets(const SpriteSheets& sheets, States states) {
  std::vector<std::string> missing;
  for (const ENMU_SPRITE_STATE shown : states) {
    const int state = static_cast<int>(shown);
    const char* name = Engine::At(kStateNames, state);
    const int directions = sheets.DirectionCount(state);
    // A negative count stands for a state that is absent altogether. It gets a single line, and
    // the checks of its directions are skipped.
    if (directions < 0) {
      missing.push_back(fmt::format("the {} state (m_state[{}])", name, state));
      continue;
    }
    // With 3 directions this reports 2 as missing, and the loop below still checks the frames of
    // directions 0 to 2.
    if (directions < kStoredDirections) {
      missing.push_back(fmt::format("{} directions of the {} state (it has {} of {})", kStoredDirections - directions,
                                    name, directions, kStoredDirections));
    }
    // Directions beyond the fifth are not looked at: with 7, the loop ends after direction 4.
    for (int direction = 0; direction < std::min(directions, kStoredDirections); ++direction) {
      if (sheets.Frames(state, direction).empty()) {
        missing.push_back(fmt::format("the frames of direction {} of the {} state", direction, name));
      }
    }
  }
  return missing;
}

bool IsUnit(const Engine::GameObject& root) { return static_cast<bool>(root.GetComponent<CellBase>()); }

std::vector<std::string> SpriteAnimatorProblems(const AnimationBase& animator, States states) {
  std::vector<std::string> problems = MissingSheets(animator.Sheets(), states);
  if (!animator.Renderer()) {
    // Goes to the front, so that the renderer is named before any sheets.
    problems.emplace(problems.begin(), "the SpriteRenderer that its animator draws on (m_sprite_render)");
  }
  return problems;
}

std::vector<std::string> UnitProblems(const Engine::GameObject& root, States states) {
  // Without a unit component the other checks are skipped, and this is the only line.
  if (!IsUnit(root)) return {"a unit component (Cell, or CellNoTex for a model without sheets)"};
  std::vector<std::string> problems;
  const auto sprite = root.GetComponent<AnimationBase>();
  const auto model = root.GetComponent<AnimationBase3D>();
  // Only a `Cell` must have an animation component. Animators that are present are checked below
  // for any kind of unit.
  if (root.GetComponent<Cell>() && !sprite && !model) {
    problems.emplace_back("an animation component (AnimationBase, one of its subclasses, or AnimationBase3D)");
  }
  if (sprite) {
    for (std::string& missing : SpriteAnimatorProblems(*sprite, states)) problems.push_back(std::move(missing));
  }
  if (model && !model->AnimatorOrNone() && !root.GetComponent<Engine::Animator>()) {
    problems.emplace_back("the Animator that its AnimationBase3D plays (m_animator, or one on the same object)");
  }
  return problems;
}

std::string JoinProblems(const std::vector<std::string>& problems) {
  std::string joined;
  for (const std::string& problem : problems) joined += (joined.empty() ? "" : "; ") + problem;
  return joined;
}

void ReportUnitTemplateOnce(const std::string& path, Engine::GameObject& unit) {
  auto& checked = Engine::Lasting<CheckedTemplates>();
  auto found = checked.find(path);
  if (found == checked.end()) {
    const std::vector<std::string> problems = UnitProblems(unit);
    // Remembered whatever the outcome, so a complete template is not checked again either.
    found = checked.emplace(path, !problems.empty()).first;
    if (!problems.empty()) {
      Engine::Log::Error("the unit template {} lacks {} (docs/troops.md lists what a unit template holds)", path,
                         JoinProblems(problems));
    }
  }
  const auto sprite = unit.GetComponent<AnimationBase>();
  // Runs for the first unit as well as later ones, because the check belongs to the path but the
  // mark to each instance.
  if (found->second && sprite) sprite->MarkIncomplete();
}

}  // namespace Troop
