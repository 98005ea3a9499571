// The base of every effect tween: a clock that becomes a progress value, and a jitter that differs from play to play.
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "presentation/tween/finish_callback.h"

namespace Yelk {

/// At the end of a pass `Hold` pauses on the final progress, and `Once` stops and so shows progress 0.
enum class PlayTypes { Hold, Once, Loop, PingPong };

/// Plays by itself before its first frame. Disabling stops it; after that only an order, usually that of the effect's
/// `TweenReset`, plays it again.
class TweenBase : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TweenBase>& type);

  /// Plays with the jitter ranges of the direct parent's `TweenReset`, if that has one.
  void Start() override;
  void Update() final;
  void OnDisable() final { Stop(); }

  /// Moves the clock on.
  virtual void BeforePlay(float offsetTime) { _startedTime += offsetTime; }
  /// A stopped tween records its origin and draws its jitter within the ranges; a paused one only resumes.
  virtual void Play(Engine::Vector3 rangePos, Engine::Vector3 rangeRot);
  virtual void Pause() { isPause = true; }
  virtual void Stop();

  /// The curve at the place within the pass; plain 0 while stopped.
  float CalcProcess() const { return isStop ? 0 : _aniCurve.Evaluate(_percent); }
  /// Seconds since the delay ended, within a double pass.
  float playtime() const;
  float deltaTime() const { return ignoreTimeScale ? Engine::Time::UnscaledDelta() : Engine::Time::Delta(); }
  Engine::Transform& CachedTransform() const { return GetTransform(); }

  /// For a tool that previews effects: a copy of the object takes the place of this one, which is deactivated.
  virtual Engine::Ref<TweenBase> SimulateCreate();
  /// These act on every tween of the object.
  virtual void SimulatePlay();
  virtual void SimulateUpdate();
  virtual void SimulateStop();
  virtual void SimulatePause();

  PlayTypes _style = PlayTypes::Hold;
  bool ignoreTimeScale = false;
  bool isPause = true;
  bool isStop = true;
  bool simulated = false;
  float duration = 1;  // Seconds of one pass.
  float delay = 0;
  Engine::AnimationCurve _aniCurve{{{0, 0, 0, 1}, {1, 1, 1, 0}}};
  /// Run at the end of a `Hold` or `Once` pass, and may change the list.
  std::vector<FinishCallback> onFinished;

 protected:
  TweenBase() = default;

  virtual void RecordOrigin() {}
  virtual void RestoreOrigin() { RemoveJitter(); }
  /// Shows `CalcProcess()`. It is not called during the delay.
  virtual void TweenUpdate() {}
  void Rewind();

  Engine::Vector3 _curRdmPos;  // The jitter that the local pose holds now.
  Engine::Vector3 _curRdmRot;
  bool _hasRecorded = false;

 private:
  void AdvanceClock();
  void RunFinishCallbacks();
  void AddRandomPos(Engine::Vector3 range);
  void AddRandomRot(Engine::Vector3 range);
  void RemoveJitter();

  float _startedTime = 0;  // Seconds since play, the delay included.
  float _percent = 0;      // 0 to 2. It survives a stop.
  std::vector<FinishCallback> _onEDBuffer;
};

/// For previews: a copy of `original` under the same parent, with `original` deactivated.
Engine::GameObject& ReplaceWithCopy(Engine::GameObject& original);

}  // namespace Yelk
