// The root of an effect: times it, pauses it as a whole, and re-arms its parts whenever it comes back from the pool.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {
class Animation;
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace Yelk {

class TweenBase;

enum class ENDACTION { DESTORY, HIDE };
enum class OperationType { Hide, Show, Play, Stop, Pause, Resume };

struct HideItem {
  static void Describe(Engine::Type<HideItem>& type);

  Engine::Ref<Engine::GameObject> gameObject;
  float duration = 0;  // The effect's time at which it is hidden.
};

/// A missing entry of a list is logged as an error and skipped.
class TweenReset : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TweenReset>& type);

  enum class List { Effects, ParticleSystems, TrailRenderers, Animations };

  void Start() override;
  /// The first appearance is played by each part itself, and every later one from here.
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void Play();
  /// Stops the effect's own clock, and none of its parts.
  void Stop();
  /// Both do nothing while the component is disabled.
  void Pause();
  void Resume();

  /// Replaces the list by all that `reseter`'s object and its children have, active or not.
  static void Fill(List index, TweenReset& reseter);
  void FillAll();
  /// For a tool that previews effects: a filled copy takes the place of this object, and ends at its next enable.
  Engine::Ref<TweenReset> SimulatePlay();

  ENDACTION endAction = ENDACTION::HIDE;
  float duration = -1;  // Scaled seconds until the end action; negative for never.
  float timer = 0;
  bool isPause = false;
  bool isPlaying = false;
  bool simulated = false;
  std::vector<Engine::Ref<TweenBase>> effects;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
  std::vector<Engine::Ref<Engine::TrailRenderer>> trailRenderers;
  std::vector<HideItem> hideList;
  std::vector<Engine::Ref<Engine::Animation>> animations;
  Engine::Vector3 rangePos;  // The jitter ranges of the tweens.
  Engine::Vector3 rangeRot;
  float offsetTime = 0;  // What the tweens' clocks start at when they are re-armed.

 private:
  template <class Part, class Apply>
  void ForEach(const std::vector<Engine::Ref<Part>>& parts, OperationType operation, const Apply& apply) const;
  void ApplyHideList(OperationType operation) const;
  void Rearm();
  void End();
  void ErrorReportInternal(std::string_view listType, OperationType opType) const;

  bool _isStarted = false;
  std::unordered_map<int32_t, float> _trailRenderersTime;  // By instance id: what a pause replaced.
};

namespace TweenUtils {

/// Logs an error, unless the host is gone.
void ErrorReport(Engine::Ref<Engine::GameObject> hostObject, std::string_view errorMessage);
/// A running game does not know where an object came from.
inline std::string GetAssetPath(Engine::Ref<Engine::GameObject> /*hostObject*/) { return {}; }

}  // namespace TweenUtils
}  // namespace Yelk
