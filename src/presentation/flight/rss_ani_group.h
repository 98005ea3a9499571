// One burst of resource icons: out of the collection point, then home into the counter.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

namespace Client {

class RssAnimationManager;

/// One icon. In each step it is `m_v0` t + `m_a` t² along `m_dir` from `m_spos`.
struct RssAniItem {
  enum class Step { Burst = 1, Homing, Arrived };

  /// Keeps its place where the coefficients give no finite one.
  void PlaceAt(float time) const;
  bool HasLaunched() const { return m_timeShift >= 0; }

  Engine::Ref<Engine::GameObject> m_gameObject;
  Engine::Vector3 m_spos;
  Engine::Vector3 m_dir;
  float m_a = 0;
  float m_v0 = 0;
  float m_timeShift = -0.001f;  // The group's clock when the step began.
  Step m_step = Step::Burst;
  float m_startFrame = 0;  // The group's clock from which it may launch.
  float m_step2LeftClock = 0;
  Engine::Vector3 m_baseScale;
};

/// Points are anchored positions in the icons' parent; times are seconds. The setters chain.
class RssAniGroup : public Engine::Shared {
 public:
  static void Describe(Engine::Type<RssAniGroup>& type);

  static std::shared_ptr<RssAniGroup> Register(Engine::Vector3 start = {}, Engine::Vector3 target = {});

  RssAniGroup& SetStartPos(Engine::Vector3 position);
  RssAniGroup& SetEndPos(Engine::Vector3 position);
  RssAniGroup& SetAniTime(float step1_time, float step2_time);
  /// The icons grow by `end` - `start` over the homing time as it is now, from whatever scale they have.
  RssAniGroup& SetScale2D(float start, float end);
  RssAniGroup& SetAniStep1VTAndDist(float speed, float distance);
  /// Zero gives each icon a random upward direction.
  RssAniGroup& SetLaunchAngle(Engine::Vector3 direction);
  RssAniGroup& SetAniDoneCallBack(Engine::Callback<void()> callback);
  RssAniGroup& SetStepOneCallBack(Engine::Callback<void()> callback);
  RssAniGroup& SetStartReachCallback(Engine::Callback<void()> callback);
  /// Whether icons are hidden as they arrive, and recycled at the end.
  RssAniGroup& SetDestroy(bool destroy);
  /// Starts the burst, so it comes last. Throws, adding none, when an icon is missing or has no rectangle.
  RssAniGroup& SetAniGameObjects(const std::vector<Engine::Ref<Engine::GameObject>>& icons);

  /// Recycles the icons and forgets them.
  void ClearData();
  void Update(float delta);

 private:
  friend class RssAnimationManager;

  Engine::Vector3 LaunchDirection() const;
  bool TryLaunch(RssAniItem& item) const;
  void StepBurst(RssAniItem& item) const;
  void AimHome(RssAniItem& item) const;
  /// True once it has arrived.
  bool StepHoming(RssAniItem& item, float delta) const;
  void Finish();

  std::vector<std::shared_ptr<RssAniItem>> m_rssAniItems;  // Shared, as callbacks may empty the list under a step.
  float m_step1TotalClock = 1;
  float m_step2TotalClock = 0.5f;
  float m_step1VT = 1;  // Below this speed a burst ends, and at it homing begins.
  Engine::Vector3 LaunchAngle;
  float m_tClock = 0;
  float m_step1Dist = 200;
  Engine::Vector3 m_scaleSpeed;
  float m_randomDirectFactor = 1;
  Engine::Vector3 m_startPos;
  Engine::Vector3 m_targetPos;
  bool m_destroy = true;
  Engine::Callback<void()> m_startReachCallback;
  Engine::Callback<void()> m_resAniDoneCallback;
  Engine::Callback<void()> m_stepOneDoneCallback;
  std::weak_ptr<RssAnimationManager> m_manager;
};

}  // namespace Client
