// What a unit's template must hold for a formation to show it. The client checks each template as it first loads one,
// and the packer checks every unit template of a game with the same functions; docs/troops.md gives the same list.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "troops/animation/sprite_state.h"

namespace Engine {
class GameObject;
}

namespace Troop {

class AnimationBase;
class SpriteSheets;

/// The sprite states that formations switch a unit to: resting, marching, fighting, and falling for a unit that dies by
/// falling. A sprite unit's sheets hold each of them in `kStoredDirections` directions.
inline constexpr std::array kShownStates{ENMU_SPRITE_STATE::IDLE, ENMU_SPRITE_STATE::MOVE, ENMU_SPRITE_STATE::FIGHT,
                                         ENMU_SPRITE_STATE::RUN};
/// What every owner shows, city figures included, which need only the states that they are given.
inline constexpr std::array kEveryUnitsStates{ENMU_SPRITE_STATE::IDLE, ENMU_SPRITE_STATE::MOVE};
inline constexpr int kStoredDirections = 5;

using States = std::span<const ENMU_SPRITE_STATE>;

/// One line for each of `states`, or of their directions, that `sheets` lack; empty when they hold all of them.
std::vector<std::string> MissingSheets(const SpriteSheets& sheets, States states = kShownStates);

/// Whether the root of a template or instance holds a unit component (`Cell`, `CellNoTex`, any `CellBase`): that is
/// what makes a template a unit's.
bool IsUnit(const Engine::GameObject& root);

/// What a sprite animator lacks: the renderer that it draws on, and sheets.
std::vector<std::string> SpriteAnimatorProblems(const AnimationBase& animator, States states = kShownStates);

/// One line for each thing that the root lacks: a unit component, an animation component for a `Cell`, the renderer
/// and the sheets of a sprite animator, the `Animator` of a model's. Empty when it holds all of them.
std::vector<std::string> UnitProblems(const Engine::GameObject& root, States states = kShownStates);

/// For each unit that a formation loads from the template at `path`. The first logs one error that names the template
/// and what it lacks; the template is not checked again, and each later unit of a faulty one is only quietened
/// (`AnimationBase::MarkIncomplete`).
void ReportUnitTemplateOnce(const std::string& path, Engine::GameObject& unit);

/// "a; b; c"
std::string JoinProblems(const std::vector<std::string>& problems);

}  // namespace Troop
