// The tweens that move, turn and scale their own object.
#pragma once

#include "presentation/tween/tween_base.h"

namespace Yelk {

/// The three channels with their ends. Progress beyond 0 to 1 is clamped.
class TweenPose : public TweenBase {
 public:
  static void Describe(Engine::Type<TweenPose>& type);

  bool _usePos = false;
  bool _useScl = false;
  bool _useRot = false;
  Engine::Vector3 _posStart, _posEnd;
  Engine::Vector3 _rotStart, _rotEnd;  // Euler degrees.
  Engine::Vector3 _sclStart, _sclEnd = Engine::Vector3::One();

 protected:
  TweenPose() = default;
};

/// Starts from the local pose that it finds at play. The ends of position and rotation are offsets; that of the scale
/// is absolute.
class TweenTransform : public TweenPose {
 public:
  void Play(Engine::Vector3 rangePos, Engine::Vector3 rangeRot) override;
  /// Goes back to the recorded start, even after the end of a `Once` pass.
  void Stop() override;

 protected:
  void RecordOrigin() override;
  void RestoreOrigin() override;
  void TweenUpdate() override;

 private:
  bool _stopped = true;
};

/// Between two world poses and two local scales. It neither shows the jitter nor goes back at a stop.
class TweenTransformOld : public TweenPose {
 public:
  TweenTransformOld() { _sclStart = Engine::Vector3::One(); }

 protected:
  void TweenUpdate() override;
};

}  // namespace Yelk
