/*
 * Holds the behaviours behind the engine's own clips: showing an object, playing an animation,
 * playing a sound and sending a signal. Each asset's CreatePlayable makes a fresh behaviour for
 * one playback, so what a behaviour remembers, such as a started source or an unsent signal,
 * begins anew with the next. The director then drives it through OnPlayableCreate, ProcessFrame
 * and OnBehaviourPause.
 */
#include "engine/animation/timeline_clips.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/playable_director.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type.h"

namespace Engine {
namespace {

class ControlPlayable : public PlayableBehaviour {
 public:
  explicit ControlPlayable(Ref<Transform> controlled) : m_controlled(controlled) {}

  // Hides the object as soon as the playback is made, so that it is already inactive while the
  // timeline runs up to the clip.
  void OnPlayableCreate(const Playable&) override { Show(false); }
  void ProcessFrame(const Playable&, const FrameData&, Ref<GameObject>) override { Show(true); }
  void OnBehaviourPause(const Playable&, const FrameData&) override { Show(false); }

 private:
  void Show(bool shown) const {
    // Empty when the asset has no path or the path found nothing; the clip then does nothing.
    if (m_controlled) m_controlled->GetGameObject().SetActive(shown);
  }

  Ref<Transform> m_controlled;
};

// Has no OnBehaviourPause, so nothing resets the pose when the clip ends.
class AnimationPlayable : public PlayableBehaviour {
 public:
  explicit AnimationPlayable(std::shared_ptr<const AnimationPlayableAsset> asset) : m_asset(std::move(asset)) {}

  void ProcessFrame(const Playable& playable, const FrameData&, Ref<GameObject> bound) override {
    if (!bound) return;
    // m_bound is empty at first, so the first frame with an object starts the clip. A binding
    // changed halfway starts it again on the new object.
    if (std::exchange(m_bound, bound) != bound) m_playback.Start(bound->GetTransform(), m_asset->clip, m_asset->easeIn);
    // Advances by the gap to the director's time instead of the frame's length, so the two cannot
    // drift apart. With the clip at 1.25 seconds and playable.time at 1.50, the step is 0.25,
    // whatever the frame's deltaTime was.
    const ClipSpan span = m_playback.Advance(static_cast<float>(playable.time - m_playback.Seconds()));
    m_playback.Apply();
    // Sent after the pose is applied, so that those who handle an event see the object as it is at
    // that time.
    span.SendEvents(*bound);
  }

 private:
  std::shared_ptr<const AnimationPlayableAsset> m_asset;
  Ref<GameObject> m_bound;
  ClipPlayback m_playback;
};

class AudioPlayable : public PlayableBehaviour {
 public:
  explicit AudioPlayable(std::shared_ptr<AudioClip> clip) : m_clip(std::move(clip)) {}

  void ProcessFrame(const Playable&, const FrameData&, Ref<GameObject> bound) override {
    // m_source also serves as the mark that the sound has started: Play is called once per stay in
    // the clip, and a track without an object is tried again in the next frame.
    if (m_source || !bound) return;
    m_source = bound->GetOrAddComponent<AudioSource>();
    if (m_clip) m_source->clip = m_clip;
    m_source->Play();
  }
  void OnBehaviourPause(const Playable&, const FrameData&) override {
    // Emptying m_source lets the sound start again if the time is set back into the clip.
    if (const auto source = std::exchange(m_source, nullptr)) source->Stop();
  }

 private:
  std::shared_ptr<AudioClip> m_clip;
  Ref<AudioSource> m_source;
};

class SignalPlayable : public PlayableBehaviour {
 public:
  explicit SignalPlayable(std::shared_ptr<const SignalAsset> asset) : m_unsent(std::move(asset)) {}

  void ProcessFrame(const Playable&, const FrameData&, Ref<GameObject> bound) override {
    // Taken out before it is sent, so the signal goes out at most once, however many frames touch
    // the clip. The local pointer keeps the asset alive during the call. A frame without a bound
    // object uses the signal up too.
    const auto signal = std::exchange(m_unsent, nullptr);
    if (signal && bound) bound->SendMessage(signal->functionName, signal->parameter);
  }

 private:
  std::shared_ptr<const SignalAsset> m_unsent;
};

}  // namespace

std::shared_ptr<PlayableBehaviour> ControlPlayableAsset::CreatePlayable(Ref<PlayableDirector>, Ref<GameObject> owner) {
  // The path is looked up once, when the playback is made; a change to it counts from the next
  // playback.
  return std::make_shared<ControlPlayable>(path.empty() ? nullptr : owner->GetTransform().Find(path));
}

std::shared_ptr<PlayableBehaviour> AnimationPlayableAsset::CreatePlayable(Ref<PlayableDirector>, Ref<GameObject>) {
  return std::make_shared<AnimationPlayable>(Share(*this));
}

std::shared_ptr<PlayableBehaviour> AudioPlayableAsset::CreatePlayable(Ref<PlayableDirector>, Ref<GameObject>) {
  // Hands over the clip and not the asset, so a playback keeps the sound that was set when it
  // began.
  return std::make_shared<AudioPlayable>(clip);
}

std::shared_ptr<PlayableBehaviour> SignalAsset::CreatePlayable(Ref<PlayableDirector>, Ref<GameObject>) {
  return std::make_shared<SignalPlayable>(Share(*this));
}

void ControlPlayableAsset::Describe(Type<ControlPlayableAsset>& type) {
  type.Field("path", &ControlPlayableAsset::path);
}

void AnimationPlayableAsset::Describe(Type<AnimationPlayableAsset>& type) {
  type.Field("clip", &AnimationPlayableAsset::clip).Field("easeIn", &AnimationPlayableAsset::easeIn);
}

void AudioPlayableAsset::Describe(Type<AudioPlayableAsset>& type) { type.Field("clip", &AudioPlayableAsset::clip); }

void SignalAsset::Describe(Type<SignalAsset>& type) {
  type.Field("functionName", &SignalAsset::functionName).Field("parameter", &SignalAsset::parameter);
}

}  // namespace Engine
