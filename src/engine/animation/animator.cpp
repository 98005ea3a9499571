/*
 * Runs every layer of the controller as a state machine with a playback of its own. Setters only
 * write `m_values`; orders, transitions and resets all go through `Enter`, which starts the
 * playback and marks the layer as changed. `LateUpdate` then does the rest layer by layer:
 * transition, announcement to behaviours, advance, pose, events. `m_values` and `m_layers` run
 * parallel to the controller's parameters and layers, so they must be rebuilt whenever the
 * controller is replaced.
 */
#include "engine/animation/animator.h"

#include <zlib.h>

#include <algorithm>

#include "engine/reflect/type.h"

namespace Engine {

int Animator::StringToHash(std::string_view name) {
  // A CRC above the largest int wraps to a negative number, as 0xFFFFFFFF does to -1. Equality
  // between hashes is unaffected.
  return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()));
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  m_controller = std::move(controller);
  // The old layers hold state indices and `announced` pointers into the former controller. Fresh
  // ones start as changed, so `Enter` does not look up an old index in the new controller.
  m_layers.clear();
  Rebind();
}

const std::vector<std::shared_ptr<AnimationClip>>& Animator::Clips() const {
  static const std::vector<std::shared_ptr<AnimationClip>> kNone;
  return m_controller ? m_controller->Clips() : kNone;
}

std::shared_ptr<AnimationClip> Animator::FindClip(std::string_view name) const {
  return m_controller ? m_controller->FindClip(name) : nullptr;
}

std::optional<size_t> Animator::FindParameter(std::string_view name) const {
  const auto index = m_controller ? m_controller->FindParameter(name) : std::nullopt;
  if (!index) Log::Warning("The animator of {} has no parameter \"{}\"", Name(), name);
  return index;
}

void Animator::Set(std::string_view name, double value) {
  EnsureBound();
  if (const auto index = FindParameter(name)) m_values[*index] = value;
}

double Animator::Get(std::string_view name) const {
  const auto index = FindParameter(name);
  if (!index) return 0;
  // A const read cannot bind, so before binding it answers with the default that `Rebind` would
  // copy.
  return m_values.empty() ? m_controller->parameters[*index].value : m_values[*index];
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalized_time) {
  Order(state, layer, 0, normalized_time);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) { Order(state, layer, seconds, {}); }

void Animator::Order(std::string_view state, int layer, float fade_seconds, std::optional<float> normalized_time) {
  EnsureBound();
  for (size_t i = 0; i < m_layers.size(); ++i) {
    const auto found = layer < 0 || std::cmp_equal(i, layer) ? m_controller->layers[i].FindState(state) : std::nullopt;
    if (!found) continue;
    // Ends the whole order, not just this layer: with layer -1, later layers that have the same
    // state are not tried.
    if (*found == m_layers[i].state && !normalized_time) return;
    Enter(i, *found, fade_seconds);
    // Follows `Enter`, so that `Length` is that of the new state: 0.5 in a clip of 2 seconds seeks
    // to second 1.
    m_layers[i].playback.Seek(normalized_time.value_or(0) * m_layers[i].playback.Length());
    return;
  }
  Log::Warning("The animator of {} has no state \"{}\"", Name(), state);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= std::ssize(m_layers)) return {};
  const ClipPlayback& playback = m_layers[layer].playback;
  const AnimatorState& state = m_controller->layers[layer].states[m_layers[layer].state];
  return {.shortNameHash = state.nameHash,
          .normalizedTime = static_cast<float>(playback.Seconds() / playback.Length()),
          .length = playback.Length(),
          .loop = state.clip && state.clip->loop};
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < std::ssize(m_layers) && m_layers[layer].playback.IsFading();
}

void Animator::Rebind() {
  m_values.clear();
  if (!m_controller) return;
  for (const AnimatorParameter& parameter : m_controller->parameters) m_values.push_back(parameter.value);
  // On a repeated `Rebind` the existing layers survive the resize with their `announced` state, so
  // its behaviours still hear the exit.
  m_layers.resize(m_controller->layers.size());
  for (size_t layer = 0; layer < m_layers.size(); ++layer) Enter(layer, 0, 0);
}

void Animator::EnsureBound() {
  // Both must be empty. A controller without parameters leaves `m_values` empty for good, and
  // testing that alone would reset the running layers on every order.
  if (m_values.empty() && m_layers.empty()) Rebind();
}

void Animator::AddClipEvent(std::shared_ptr<const AnimationClip> clip, float time, Callback<void()> call) {
  m_ownEvents.push_back({std::move(clip), time, std::move(call)});
}

void Animator::Enter(size_t layer, size_t state, float fade_seconds) {
  Layer& running = m_layers[layer];
  // Taken before the state is overwritten, and only at the first change since the last
  // announcement. If A goes to B and then to C before the next step, A's exit reports how far A
  // got, and B is never announced.
  if (!running.changed) running.announcedInfo = GetCurrentAnimatorStateInfo(static_cast<int>(layer));
  running.state = state;
  running.changed = true;
  running.playback.Start(GetTransform(), m_controller->layers[layer].states[state].clip, fade_seconds);
}

bool Animator::IsOpen(const AnimatorTransition& transition, const Layer& layer) const {
  // A threshold, not a moment: an exit time of 0.75 on a clip of 2 seconds lets the transition
  // through from 1.5 seconds on.
  if (transition.exitTime && layer.playback.Seconds() < *transition.exitTime * layer.playback.Length()) return false;
  // True for an empty list, so a transition with neither conditions nor exit time opens at once.
  return std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
    return condition.HoldsFor(m_values[condition.parameterIndex]);
  });
}

void Animator::TakeTransition(size_t layer) {
  const Layer& running = m_layers[layer];
  const auto take = [&](const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
      const size_t index = condition.parameterIndex;
      // Only the transition that is taken uses up its triggers; otherwise a trigger stays set and
      // waits. The values are shared, so later layers in the same step already see it cleared.
      if (m_controller->parameters[index].kind == AnimatorParameter::Kind::Trigger) m_values[index] = 0;
    }
    Enter(layer, transition.toIndex, transition.duration);
  };
  const AnimatorLayer& machine = m_controller->layers[layer];
  for (const AnimatorTransition& transition : machine.anyState) {
    // Without the check on the destination, a condition that stays true would restart the state
    // every frame.
    if (transition.toIndex != running.state && IsOpen(transition, running)) return take(transition);
  }
  for (const AnimatorTransition& transition : machine.states[running.state].transitions) {
    if (IsOpen(transition, running)) return take(transition);
  }
}

void Animator::Announce(size_t layer) {
  Layer& running = m_layers[layer];
  // The flag is cleared before any behaviour runs, so a state ordered from inside one sets it
  // again and is announced in the next step.
  if (!std::exchange(running.changed, false)) return;
  const auto index = static_cast<int>(layer);
  const AnimatorState& entered = m_controller->layers[layer].states[running.state];
  const AnimatorStateInfo entered_info = GetCurrentAnimatorStateInfo(index);
  // Copied, because a behaviour that gives an order overwrites `announcedInfo`.
  const AnimatorStateInfo left_info = running.announcedInfo;
  // Null the first time, when a state is entered without any being left.
  if (const AnimatorState* left = std::exchange(running.announced, &entered)) {
    for (const auto& behaviour : left->behaviours) Guarded([&] { behaviour->OnStateExit(*this, left_info, index); });
  }
  for (const auto& behaviour : entered.behaviours)
    Guarded([&] { behaviour->OnStateEnter(*this, entered_info, index); });
}

void Animator::SendEvents(const ClipSpan& span) {
  span.SendEvents(GetGameObject());
  // An event may add others, which wait for the next step.
  for (size_t i = 0, count = m_ownEvents.size(); i < count; ++i) {
    if (m_ownEvents[i].clip != span.clip) continue;
    span.ForEachPass(m_ownEvents[i].time, [&] { Guarded([&] { m_ownEvents[i].call(); }); });
  }
}

void Animator::OnCreate() { EnsureBound(); }

void Animator::OnEnable() {
  // Shows the current pose at once, before the next step. Later layers write over earlier ones.
  for (const Layer& layer : m_layers) layer.playback.Apply();
}

void Animator::LateUpdate() {
  const float seconds = Time::Delta(updateMode == AnimatorUpdateMode::UnscaledTime ? Clock::Unscaled : Clock::Scaled);
  // Behaviours and events may do anything to the animator, even give it another controller.
  const auto controller = m_controller;
  // The local `controller` also keeps the states alive that `Announce` is walking through while a
  // behaviour replaces the controller.
  const auto goes_on = [&] { return m_controller == controller && IsActiveAndEnabled(); };
  for (size_t layer = 0; layer < m_layers.size() && goes_on(); ++layer) {
    // A state that was ordered since the last step is announced before any transition can leave
    // it.
    if (!m_layers[layer].changed) TakeTransition(layer);
    Announce(layer);
    if (!goes_on()) break;
    // Looked up after `Announce`, since a behaviour may have rebuilt `m_layers`.
    Layer& running = m_layers[layer];
    const ClipSpan span =
        running.playback.Advance(seconds, speed * controller->layers[layer].states[running.state].speed);
    running.playback.Apply();
    SendEvents(span);
  }
  // Done after the loop, so that no entry shifts while `SendEvents` goes by index.
  std::erase_if(m_ownEvents, [](const OwnEvent& event) { return !event.call.IsAlive(); });
}

void Animator::OnDisable() {
  // Disabling just the component keeps states and times. On deactivation `Enter` marks the layers
  // as changed, so behaviours hear of the reset in the first step after the object returns.
  if (GetGameObject().ActiveInHierarchy()) return;
  for (size_t layer = 0; layer < m_layers.size(); ++layer) Enter(layer, 0, 0);
}

void Animator::Describe(Type<Animator>& type) {
  type.Field("runtimeAnimatorController", &Animator::m_controller, &Animator::SetController)
      .Field("speed", &Animator::speed, kVisibleToLua)
      .Field("updateMode", &Animator::updateMode, kVisibleToLua)
      .Static("StringToHash", &Animator::StringToHash)
      .Method("SetBool", &Animator::SetBool)
      .Method("SetInteger", &Animator::SetInteger)
      .Method("SetFloat", &Animator::SetFloat)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("GetBool", &Animator::GetBool)
      .Method("GetInteger", &Animator::GetInteger)
      .Method("GetFloat", &Animator::GetFloat)
      .Method("Play", &Animator::Play, {-1, nullptr})
      .Method("CrossFade", &Animator::CrossFade, {-1})
      .Method("GetCurrentAnimatorStateInfo", &Animator::GetCurrentAnimatorStateInfo)
      .Method("IsInTransition", &Animator::IsInTransition)
      .Method("Rebind", &Animator::Rebind);
}

}  // namespace Engine
