// The content that an animator runs: parameters, and layers of states with the transitions between them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine {

class Animator;

struct AnimatorStateInfo {
  static void Describe(Type<AnimatorStateInfo>& type);

  bool IsName(std::string_view name) const;

  int shortNameHash = 0;  // `Animator::StringToHash` of the state's name.
  /// Counts on beyond 1, a unit for each length of the clip.
  float normalizedTime = 0;
  float length = 0;
  bool loop = false;
};

/// Sits on a state. One instance serves every animator that runs the controller.
class StateMachineBehaviour : public Shared {
 public:
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

struct AnimatorParameter {
  /// A trigger is a flag that the transition which it lets through clears.
  enum class Kind { Float, Int, Bool, Trigger };

  std::string name;
  Kind kind = Kind::Float;
  double value = 0;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };

  bool HoldsFor(double value) const;

  std::string parameter;
  Mode mode = Mode::If;
  double threshold = 0;
  size_t parameterIndex = 0;  // Set on loading.
};

/// Taken once all its conditions hold and its exit time, if it has one, has passed.
struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // In lengths of the clip.
  float duration = 0;             // Seconds of cross-fade.
  size_t toIndex = 0;             // Set on loading.
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // With none, the state moves nothing.
  float speed = 1;
  std::vector<AnimatorTransition> transitions;
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
  int nameHash = 0;  // Set on loading.
};

/// Starts in its first state. What its clips move, they move over the layers before it.
struct AnimatorLayer {
  std::optional<size_t> FindState(std::string_view state) const;

  std::string name;
  std::vector<AnimatorState> states;
  /// Tried before a state's own, in every state but the one that they lead to.
  std::vector<AnimatorTransition> anyState;
};

class AnimatorController : public Asset {
 public:
  static void Describe(Type<AnimatorController>& type);

  /// Throws on a layer with no state, and on a name of a state or parameter that there is not.
  void OnLoaded() override;

  std::optional<size_t> FindParameter(std::string_view name) const;
  /// Those of the states, in order, each once.
  const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return m_clips; }
  /// The first of that name, or null.
  std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

 private:
  void Link(const AnimatorLayer& layer, std::vector<AnimatorTransition>& transitions) const;

  std::vector<std::shared_ptr<AnimationClip>> m_clips;
};

}  // namespace Engine
