// Runs a controller's state machines on its object.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_playback.h"
#include "engine/scene/behaviour.h"

namespace Engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Each frame a layer takes at most one transition, whose destination is the current state from then on. State
/// behaviours and clip events are called only in that step, never inside a call made here. Deactivating the object
/// takes every layer back to its first state; the parameters stay.
class Animator : public Behaviour {
 public:
  static void Describe(Type<Animator>& type);
  static constexpr int kStepOrder = kAnimationStepOrder;

  /// The CRC-32 of the name.
  static int StringToHash(std::string_view name);

  const std::shared_ptr<AnimatorController>& Controller() const { return m_controller; }
  void SetController(std::shared_ptr<AnimatorController> controller);
  /// The controller's; none without one.
  const std::vector<std::shared_ptr<AnimationClip>>& Clips() const;
  /// The first of that name, or null.
  std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;

  /// Any setter serves any kind of parameter. An unknown name logs a warning, and reads as zero.
  void SetBool(std::string_view name, bool value) { Set(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { Set(name, value); }
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetTrigger(std::string_view name) { Set(name, 1); }
  void ResetTrigger(std::string_view name) { Set(name, 0); }
  bool GetBool(std::string_view name) const { return Get(name) != 0; }
  int GetInteger(std::string_view name) const { return Mathf::ToInt(Get(name)); }
  float GetFloat(std::string_view name) const { return static_cast<float>(Get(name)); }

  /// Layer -1 is the first that has the state; an unknown state logs a warning. Without a time, a state that is
  /// current goes on, and any other starts at 0.
  void Play(std::string_view state, int layer = -1, std::optional<float> normalized_time = {});
  void CrossFade(std::string_view state, float seconds, int layer = -1);
  /// All zero for a layer that there is not.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  /// Every parameter back to its default, and every layer to its first state.
  void Rebind();

  /// Calls `call` whenever this animator, and no other, plays `clip` over `time`, for as long as its owner lives.
  void AddClipEvent(std::shared_ptr<const AnimationClip> clip, float time, Callback<void()> call);

  void OnCreate() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

 private:
  struct Layer {
    size_t state = 0;
    ClipPlayback playback;
    bool changed = true;                       // The behaviours have not heard of this state yet.
    const AnimatorState* announced = nullptr;  // The last one that they heard of,
    AnimatorStateInfo announcedInfo;           // and how far that got.
  };

  struct OwnEvent {
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;
    Callback<void()> call;
  };

  void Set(std::string_view name, double value);
  double Get(std::string_view name) const;
  std::optional<size_t> FindParameter(std::string_view name) const;

  /// An animator on an object that was never active has had no `OnCreate`, yet takes orders.
  void EnsureBound();
  void Enter(size_t layer, size_t state, float fade_seconds);
  void Order(std::string_view state, int layer, float fade_seconds, std::optional<float> normalized_time);
  void TakeTransition(size_t layer);
  bool IsOpen(const AnimatorTransition& transition, const Layer& layer) const;
  void Announce(size_t layer);
  void SendEvents(const ClipSpan& span);

  std::shared_ptr<AnimatorController> m_controller;
  std::vector<double> m_values;  // Empty until bound, as the layers are.
  std::vector<Layer> m_layers;
  std::vector<OwnEvent> m_ownEvents;
};

}  // namespace Engine
