/*
 * Runs one clock for a whole effect and passes play, pause, resume and end on to the lists of its
 * parts. `Update` advances `timer`, which drives both the hide list and the end action, unless
 * `isPause` is set. The lists of parts are walked by `ForEach`, so a missing entry costs a log
 * line and not the rest of the list. Reuse depends on an order: `OnDisable` pauses and zeroes the
 * clock, and the next `OnEnable` calls `Rearm`, whose `Resume` gets past its guard only because of
 * that pause.
 */
#include "presentation/tween/tween_reset.h"

#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "engine/reflect/type.h"
#include "engine/render/line_renderer.h"
#include "presentation/tween/tween_base.h"

namespace Yelk {
namespace {

using Engine::Animation;
using Engine::ParticleSystem;
using Engine::TrailRenderer;

/// The trails' list reports under the name of the particle systems'.
template <class Part>
constexpr std::string_view kListName = "particleSystem";
template <>
constexpr std::string_view kListName<TweenBase> = "effect";
template <>
constexpr std::string_view kListName<Animation> = "animation";

constexpr bool kWithChildren = true;
constexpr bool kAlone = false;

// Assigns rather than appends, so entries set by hand are lost and a second call makes no
// duplicates.
template <class Part>
void Collect(std::vector<Engine::Ref<Part>>& parts, const Engine::Component& root) {
  parts = root.GetComponents<Part>(Engine::Search::AllChildren);
}

}  // namespace

template <class Part, class Apply>
void TweenReset::ForEach(const std::vector<Engine::Ref<Part>>& parts, OperationType operation,
                         const Apply& apply) const {
  for (const Engine::Ref<Part>& part : parts) {
    if (part) {
      // The guard wraps one part at a time and not the whole loop.
      Engine::Guarded([&] { apply(*part); });
    } else {
      ErrorReportInternal(kListName<Part>, operation);
    }
  }
}

// Show turns on every object, whatever its time; Hide turns off those whose time has come. An item
// of 1.5 stays at a timer of 1.48 and goes at 1.51. `Update` repeats this, so an item that is
// switched on again from elsewhere is hidden at the next pass.
void TweenReset::ApplyHideList(OperationType operation) const {
  for (const HideItem& item : hideList) {
    if (!item.gameObject) {
      ErrorReportInternal("hideItem", operation);
    } else if (operation == OperationType::Show || item.duration <= timer) {
      item.gameObject->SetActive(operation == OperationType::Show);
    }
  }
}

void TweenReset::Start() {
  // Set here and not in `OnEnable`, so that an enable before the first `Start` skips `Rearm`.
  _isStarted = true;
  isPause = false;
  _trailRenderersTime.clear();
}

void TweenReset::OnEnable() {
  if (simulated) Engine::Destroy(GetGameObject());
  if (_isStarted) Rearm();
}

void TweenReset::Rearm() {
  ApplyHideList(OperationType::Show);
  ForEach(effects, OperationType::Show, [this](TweenBase& tween) {
    // Stopping comes first: a `TweenTransform` gives back its recorded pose there, before it is
    // set up for the new run.
    tween.Stop();
    tween.BeforePlay(offsetTime);
    tween.GetGameObject().SetActive(true);
  });
  ForEach(trailRenderers, OperationType::Show, [](TrailRenderer& trail) { trail.Clear(); });
  Resume();
}

void TweenReset::Update() {
  if (isPause) return;
  timer += Engine::Time::Delta();
  // A duration of 2 ends on the first frame whose timer is 2 or more, and that frame leaves the
  // hide list alone. Zero ends at the first update.
  if (duration < 0 || timer < duration) {
    ApplyHideList(OperationType::Hide);
  } else {
    End();
  }
}

void TweenReset::End() {
  if (endAction == ENDACTION::HIDE) GetGameObject().SetActive(false);
  if (endAction == ENDACTION::DESTORY) Engine::Destroy(GetGameObject());
  ForEach(effects, OperationType::Stop, [](TweenBase& tween) { tween.Stop(); });
  // Without this, an object that outlives the end action would reach `End` again at its next
  // update.
  isPause = true;
}

void TweenReset::OnDisable() {
  isPause = true;
  timer = 0;
}

void TweenReset::Play() {
  // The parts are started once; until `Stop` clears `isPlaying`, another call only lets the clock
  // run again. The clock goes on from where it stood, since `timer` is not touched.
  if (!isPlaying) {
    ForEach(effects, OperationType::Play, [this](TweenBase& tween) {
      tween.simulated = true;
      tween.Play(rangePos, rangeRot);
    });
    ForEach(particleSystems, OperationType::Play, [](ParticleSystem& system) { system.Play(kWithChildren); });
    ForEach(animations, OperationType::Play, [](Animation& animation) { animation.Play(); });
  }
  isPause = false;
  isPlaying = true;
}

void TweenReset::Stop() {
  isPause = true;
  isPlaying = false;
}

void TweenReset::Pause() {
  // The first test also protects the saved trail times. A trail of 0.5 is saved as 0.5 and set to
  // the largest float, so that its points do not expire; a second pass would save that largest
  // float over the 0.5.
  if (isPause || !Enabled()) return;
  isPause = true;
  ForEach(effects, OperationType::Pause, [](TweenBase& tween) { tween.Pause(); });
  ForEach(trailRenderers, OperationType::Pause, [this](TrailRenderer& trail) {
    _trailRenderersTime[trail.InstanceId()] = std::exchange(trail.time, std::numeric_limits<float>::max());
  });
  // Only the listed systems are addressed, one by one, here and in `Resume`, whereas `Play` takes
  // their children along.
  ForEach(particleSystems, OperationType::Pause, [](ParticleSystem& system) { system.Pause(kAlone); });
  ForEach(animations, OperationType::Pause, [](Animation& animation) { animation.SetEnabled(false); });
}

void TweenReset::Resume() {
  if (!isPause || !Enabled()) return;
  isPause = false;
  ForEach(effects, OperationType::Resume, [this](TweenBase& tween) { tween.Play(rangePos, rangeRot); });
  ForEach(particleSystems, OperationType::Resume, [](ParticleSystem& system) { system.Play(kAlone); });
  ForEach(trailRenderers, OperationType::Resume, [this](TrailRenderer& trail) {
    const auto saved = _trailRenderersTime.find(trail.InstanceId());
    // A trail with no saved time keeps its own, as when `Rearm` comes here without an earlier
    // `Pause`.
    if (saved != _trailRenderersTime.end()) trail.time = saved->second;
  });
  ForEach(animations, OperationType::Resume, [](Animation& animation) { animation.SetEnabled(true); });
}

void TweenReset::Fill(List index, TweenReset& reseter) {
  switch (index) {
    case List::Effects:
      return Collect(reseter.effects, reseter);
    case List::ParticleSystems:
      return Collect(reseter.particleSystems, reseter);
    case List::TrailRenderers:
      return Collect(reseter.trailRenderers, reseter);
    case List::Animations:
      return Collect(reseter.animations, reseter);
  }
}

void TweenReset::FillAll() {
  for (const List list : {List::Effects, List::ParticleSystems, List::TrailRenderers, List::Animations})
    Fill(list, *this);
}

Engine::Ref<TweenReset> TweenReset::SimulatePlay() {
  const auto copy = ReplaceWithCopy(GetGameObject()).GetComponent<TweenReset>();
  copy->simulated = true;
  // Makes the lists name the copy's own parts, whatever they held before.
  copy->FillAll();
  return copy;
}

// A missing entry of `animations` gives "list:animation"; the name comes from `kListName`, or from
// the literal for the hide list.
void TweenReset::ErrorReportInternal(std::string_view listType, OperationType opType) const {
  TweenUtils::ErrorReport(
      GetGameObject(), fmt::format("script:TweenReset, list:{0}, operation:{1}", listType, Engine::EnumName(opType)));
}

void TweenUtils::ErrorReport(Engine::Ref<Engine::GameObject> hostObject, std::string_view errorMessage) {
  // The host only decides whether to log and does not appear in the message.
  if (hostObject) Engine::Log::Error("[Tween Error] errorMsg = {0}", errorMessage);
}

void HideItem::Describe(Engine::Type<HideItem>& type) {
  type.Field("gameObject", &HideItem::gameObject).Field("duration", &HideItem::duration);
}

void TweenReset::Describe(Engine::Type<TweenReset>& type) {
  // The running state, such as `timer`, `isPause` and `simulated`, is left unregistered.
  type.Field("endAction", &TweenReset::endAction)
      .Field("duration", &TweenReset::duration)
      .Field("effects", &TweenReset::effects)
      .Field("particleSystems", &TweenReset::particleSystems)
      .Field("trailRenderers", &TweenReset::trailRenderers)
      .Field("hideList", &TweenReset::hideList)
      .Field("animations", &TweenReset::animations)
      .Field("rangePos", &TweenReset::rangePos)
      .Field("rangeRot", &TweenReset::rangeRot)
      .Field("offsetTime", &TweenReset::offsetTime)
      .Method("Play", &TweenReset::Play)
      .Method("Stop", &TweenReset::Stop)
      .Method("Pause", &TweenReset::Pause)
      .Method("Resume", &TweenReset::Resume)
      .Enum<ENDACTION>("ENDACTION", {{"DESTORY", ENDACTION::DESTORY}, {"HIDE", ENDACTION::HIDE}})
      .Enum<OperationType>("OperationType", {{"Hide", OperationType::Hide},
                                             {"Show", OperationType::Show},
                                             {"Play", OperationType::Play},
                                             {"Stop", OperationType::Stop},
                                             {"Pause", OperationType::Pause},
                                             {"Resume", OperationType::Resume}});
}

}  // namespace Yelk
