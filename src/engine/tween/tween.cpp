/*
 * Advances tweens once per frame and feeds their eased values to callbacks. The factories all end
 * up in Run, which wraps the typed step into one that takes the eased fraction and tells whether
 * its owner still lives, and hands the tween to the shared TweenRunner. In each tween phase the
 * runner advances its tweens, kills those whose callbacks fail, and then drops the inactive ones.
 * Whether a tween completes or is cut short, it ends through Kill.
 */
#include "engine/tween/tween.h"

#include <vector>

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/scene/frame.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// How many UTF-16 units the character that starts with `byte` takes; none for a byte inside a character.
int Utf16Units(char byte) {
  // Bytes of the form 10xxxxxx continue a character. A lead byte from 0xF0 up starts a four-byte
  // character, which UTF-16 writes as a surrogate pair; shorter ones take a single unit.
  const auto bits = static_cast<unsigned char>(byte);
  if ((bits & 0xC0) == 0x80) return 0;
  return bits >= 0xF0 ? 2 : 1;
}

std::string LeadingPart(const std::string& text, float fraction) {
  int total = 0;
  for (const char byte : text) total += Utf16Units(byte);
  int left = Mathf::RoundToInt(static_cast<float>(total) * fraction);
  // Continuation bytes cost nothing, so a character that has been paid for is taken whole. For
  // "a", a two-byte letter and an emoji the total is 4; a fraction of 0.75 leaves 3, the first two
  // bring that down to 1, and the emoji, which needs 2, stays out.
  size_t end = 0;
  while (end < text.size() && Utf16Units(text[end]) <= left) left -= Utf16Units(text[end++]);
  return text.substr(0, end);
}

}  // namespace

// Holds each tween from Run until the end of the pass in which it is found inactive, which is why
// callers need not keep theirs.
class TweenRunner {
 public:
  TweenRunner() {
    Frame::On(Frame::Phase::Tweens).Add([] { Lasting<TweenRunner>().Advance(); });
  }

  void Add(std::shared_ptr<Tween> tween) { m_tweens.push_back(std::move(tween)); }

 private:
  void Advance() {
    // A tween that a callback starts waits for the next frame.
    for (size_t i = 0, count = m_tweens.size(); i < count; ++i) {
      // Refers to the tween itself, not to its slot, because a callback that starts a tween may
      // make the vector reallocate. Nothing is erased during the loop, so the indexes stay valid.
      Tween& tween = *m_tweens[i];
      if (!Guarded([&] { tween.Advance(); })) tween.Kill();
    }
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->IsActive(); });
  }

  std::vector<std::shared_ptr<Tween>> m_tweens;
};

template <class T, class ValueAt>
std::shared_ptr<Tween> Tween::Run(float seconds, Callback<void(T)> step, ValueAt value_at) {
  std::shared_ptr<Tween> tween(new Tween());
  tween->m_duration = seconds;
  tween->m_step = [step = std::move(step), value_at = std::move(value_at)](float eased) {
    // An empty step skips this check, as DelayedCall needs, since it passes none. A step whose
    // owner is gone is not called, and the false makes Advance kill the tween.
    if (step && !step.IsAlive()) return false;
    step(value_at(eased));
    return true;
  };
  Lasting<TweenRunner>().Add(tween);
  return tween;
}

std::shared_ptr<Tween> Tween::Value(float from, float to, float seconds, Callback<void(float)> step) {
  // The end is returned as given, free of rounding. Unclamped, because the Back and Elastic eases
  // leave the range 0 to 1 on purpose.
  return Run(seconds, std::move(step), [=](float t) { return t == 1 ? to : Mathf::LerpUnclamped(from, to, t); });
}

std::shared_ptr<Tween> Tween::Vector(Vector3 from, Vector3 to, float seconds, Callback<void(Vector3)> step) {
  return Run(seconds, std::move(step), [=](float t) { return t == 1 ? to : LerpUnclamped(from, to, t); });
}

std::shared_ptr<Tween> Tween::Move(Transform& target, Vector3 to, float seconds) {
  return Move(target, target.Position(), to, seconds);
}

std::shared_ptr<Tween> Tween::Move(Transform& target, Vector3 from, Vector3 to, float seconds) {
  return Vector(from, to, seconds, {&target, &Transform::SetPosition});
}

std::shared_ptr<Tween> Tween::Text(std::string text, float seconds, Callback<void(const std::string&)> step) {
  auto tween = Run(seconds, std::move(step), [text = std::move(text)](float t) { return LeadingPart(text, t); });
  // Replaces the default OutQuad, under which the text would start fast and slow down.
  tween->SetEase(Ease::Linear);
  return tween;
}

std::shared_ptr<Tween> Tween::DelayedCall(float seconds, Callback<void()> call, Clock clock) {
  auto tween = Value(0, 1, seconds, {});
  tween->SetClock(clock).OnComplete(std::move(call));
  return tween;
}

Tween& Tween::SetEase(Ease ease) {
  m_ease = ease;
  return *this;
}

Tween& Tween::SetClock(Clock clock) {
  m_clock = clock;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  m_delay = seconds;
  return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
  m_target = target;
  return *this;
}

Tween& Tween::OnComplete(Callback<void()> call) {
  // A tween that has ended drops the callback instead of calling it late.
  if (m_active) m_completed = std::move(call);
  return *this;
}

void Tween::Advance() {
  // Checked before the pause and before the step, so a paused tween ends with its target too, and
  // a step never runs for a lost one.
  if (HasLostTarget()) Kill();
  if (!IsPlaying()) return;
  m_elapsed += Time::Delta(m_clock);
  // The delay is part of the elapsed time. With a delay of 0.5 and a duration of 2, an elapsed
  // 0.75 gives 0.25 played and a progress of 0.125; until the delay is over the step is not called
  // at all.
  const float played = m_elapsed - m_delay;
  if (played < 0) return;
  // Also true for a duration of zero, which therefore completes here and never reaches the
  // division below.
  if (!(played < m_duration)) {
    Complete();
  } else if (!m_step(Eased(m_ease, played / m_duration))) {
    Kill();
  }
}

void Tween::Complete() {
  // Copied first, because Kill empties both. Killing before the calls means that the callbacks
  // already see the tween as inactive. The step gets 1 directly, past the ease, any delay and a
  // pause, and the completion is called only if the step still had its owner.
  const auto step = m_step;
  const auto completed = m_completed;
  Kill();
  if (HasLostTarget()) return;
  if (step(1)) completed();
}

void Tween::Kill() {
  m_active = false;
  m_step = {};
  m_completed = {};
}

void Tween::Describe(Type<Tween>& type) {
  type.Method("SetEase", &Tween::SetEase)
      .Method("SetDelay", &Tween::SetDelay)
      .Method("SetUnscaled",
              [](Tween& self, bool on) -> Tween& { return self.SetClock(on ? Clock::Unscaled : Clock::Scaled); })
      .Method("OnComplete", &Tween::OnComplete)
      .Method("Pause", &Tween::Pause)
      .Method("Play", &Tween::Play)
      .Method("Complete", &Tween::Complete)
      .Method("Kill", [](Tween& self, bool complete) { complete ? self.Complete() : self.Kill(); }, {false})
      .Method("IsActive", &Tween::IsActive)
      .Method("IsPlaying", &Tween::IsPlaying);
}

void RegisterTweens() {
  Register<Tween>("Engine.Tween");
  // The names are listed by hand, so a new enumerator of Ease has to be added here as well.
  RegisterEnum<Ease>("Engine.Ease", {{"Linear", Ease::Linear},
                                     {"InSine", Ease::InSine},
                                     {"OutSine", Ease::OutSine},
                                     {"InOutSine", Ease::InOutSine},
                                     {"InQuad", Ease::InQuad},
                                     {"OutQuad", Ease::OutQuad},
                                     {"InOutQuad", Ease::InOutQuad},
                                     {"InCubic", Ease::InCubic},
                                     {"OutCubic", Ease::OutCubic},
                                     {"InOutCubic", Ease::InOutCubic},
                                     {"InQuart", Ease::InQuart},
                                     {"OutQuart", Ease::OutQuart},
                                     {"InOutQuart", Ease::InOutQuart},
                                     {"InQuint", Ease::InQuint},
                                     {"OutQuint", Ease::OutQuint},
                                     {"InOutQuint", Ease::InOutQuint},
                                     {"InExpo", Ease::InExpo},
                                     {"OutExpo", Ease::OutExpo},
                                     {"InOutExpo", Ease::InOutExpo},
                                     {"InCirc", Ease::InCirc},
                                     {"OutCirc", Ease::OutCirc},
                                     {"InOutCirc", Ease::InOutCirc},
                                     {"InElastic", Ease::InElastic},
                                     {"OutElastic", Ease::OutElastic},
                                     {"InOutElastic", Ease::InOutElastic},
                                     {"InBack", Ease::InBack},
                                     {"OutBack", Ease::OutBack},
                                     {"InOutBack", Ease::InOutBack},
                                     {"InBounce", Ease::InBounce},
                                     {"OutBounce", Ease::OutBounce},
                                     {"InOutBounce", Ease::InOutBounce}});
}

}  // namespace Engine
