/*
 * Plays one clip on a hierarchy of transforms and reports what each step went over. Start binds
 * the clip's channels to transforms, Advance moves the clock and returns a ClipSpan, and Apply
 * poses the transforms from the current clock. The clock counts on through the rounds of a loop,
 * and is folded back into the clip only where a pose or an event needs it.
 */
#include "engine/animation/clip_playback.h"

#include <algorithm>
#include <bit>

#include "engine/animation/animation_clip.h"

namespace Engine {
namespace {

using Property = ClipChannel::Property;

/// A step that laps a loop more often than this reports only the last laps.
constexpr int kMostRounds = 4;
/// Before an event at time 0.
constexpr double kBeforeStart = -1e-9;

Vector4 Read(const Transform& transform, Property property) {
  const auto widened = [](Vector3 v) { return Vector4{v.x, v.y, v.z, 0}; };
  if (property == Property::Position) return widened(transform.LocalPosition());
  if (property == Property::Scale) return widened(transform.LocalScale());
  return std::bit_cast<Vector4>(transform.LocalRotation());
}

void Write(Transform& transform, Property property, Vector4 value) {
  if (property == Property::Position) {
    transform.SetLocalPosition(value.XYZ());
  } else if (property == Property::Scale) {
    transform.SetLocalScale(value.XYZ());
  } else {
    transform.SetLocalRotation(std::bit_cast<Quaternion>(value));
  }
}

bool Loops(const AnimationClip& clip) { return clip.loop && clip.length > 0; }

/// Calls `visit` with the time at which each round that the span touches began.
void ForEachRound(const ClipSpan& span, FunctionRef<void(double)> visit) {
  if (!Loops(*span.clip)) return visit(0);
  const double length = span.clip->length;
  const double last = std::floor(span.to / length);
  // For a clip of length 2 and a span from 1.5 to 4.5, `last` is 2 and `earlier` is 2, so the
  // rounds that began at 0, 2 and 4 are visited, oldest first. The max keeps a start just before 0
  // from counting as round -1.
  const int earlier = std::min(Mathf::ToInt(last - std::floor(std::max(span.from, 0.0) / length)), kMostRounds - 1);
  for (int back = earlier; back >= 0; --back) visit((last - back) * length);
}

bool Covers(const ClipSpan& span, double time) { return time > span.from && time <= span.to; }

}  // namespace

void ClipSpan::ForEachPass(float time, FunctionRef<void()> passed) const {
  if (!clip) return;
  ForEachRound(*this, [&](double start) {
    if (Covers(*this, start + std::clamp(time, 0.0f, clip->length))) passed();
  });
}

void ClipSpan::SendEvents(const GameObject& receiver) const {
  if (!clip || clip->events.empty()) return;
  ForEachRound(*this, [&](double start) {
    for (const AnimationEvent& event : clip->events) {
      // Times are compared on the running clock: an event at 1, in the round that began at 2, is
      // due at 3. The receiver is asked again before each event, because an earlier message may
      // have destroyed it.
      if (!Covers(*this, start + event.time) || receiver.IsDestroyed()) continue;
      receiver.SendMessage(event.functionName, event.parameter);
    }
  });
}

void ClipPlayback::Start(Transform& root, std::shared_ptr<const AnimationClip> clip, float fade_seconds) {
  m_clip = std::move(clip);
  m_fadeSeconds = fade_seconds;
  m_faded = 0;
  Seek(0);
  m_targets.clear();
  if (!m_clip) return;
  for (const ClipChannel& channel : m_clip->channels) {
    const Ref<Transform> transform = channel.path.empty() ? Ref(&root) : root.Find(channel.path);
    // A missing transform still takes a slot, because Apply pairs targets with channels by index.
    m_targets.push_back({transform, transform ? Read(*transform, channel.property) : Vector4{}});
  }
}

ClipSpan ClipPlayback::Advance(float seconds, float speed) {
  // A span excludes its start, so the first step begins just before 0 to let an event at 0
  // through.
  const double from = m_atStart ? kBeforeStart : m_seconds;
  const float step = seconds * speed;
  if (std::isfinite(step)) m_seconds += step;
  m_atStart = false;
  m_faded += seconds;
  return {m_clip, from, m_seconds};
}

void ClipPlayback::Seek(double seconds) {
  m_seconds = std::isfinite(seconds) ? seconds : 0;
  m_atStart = m_seconds == 0;
}

void ClipPlayback::Apply() const {
  if (!m_clip) return;
  const double laps = Loops(*m_clip) ? std::floor(m_seconds / m_clip->length) : 0;
  // Narrowed to float only after the laps are gone, so a long loop stays precise. At 4.5 seconds a
  // looping clip of length 2 has done 2 laps and is read at 0.5.
  const auto time = static_cast<float>(m_seconds - laps * m_clip->length);
  for (size_t i = 0; i < m_targets.size(); ++i) {
    Transform* transform = m_targets[i].transform.Get();
    if (!transform) continue;
    const ClipChannel& channel = m_clip->channels[i];
    Vector4 value = channel.Evaluate(time);
    // Without a fade, `m_faded` starts equal to `m_fadeSeconds`, so IsFading is false and nothing
    // is divided by zero.
    if (IsFading()) value = channel.Blend(m_targets[i].fadeFrom, value, m_faded / m_fadeSeconds);
    Write(*transform, channel.property, value);
  }
}

float ClipPlayback::Length() const { return m_clip && m_clip->length > 0 ? m_clip->length : 1; }

bool ClipPlayback::HasEnded() const { return !m_clip || (!m_clip->loop && m_seconds >= m_clip->length); }

}  // namespace Engine
