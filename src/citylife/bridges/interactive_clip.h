// A timeline track whose clips open a script's panel, close one, or wait for the script.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/base/callback.h"

namespace CityLife {

/// Acts once in a playback. An action that fails is tried again in each frame of its clip.
class InteractiveBehaviour : public Engine::PlayableBehaviour {
 public:
  static void Describe(Engine::Type<InteractiveBehaviour>& description);

  enum class Type {
    OpenUI,   // ui.OpenPanel(param[0], param[1])
    CloseUI,  // ui.ClosePanel(param[0])
    Wait,     // Pauses the timeline.
  };

  /// Resumes the timeline that began to wait last; there is one slot for all.
  static inline Engine::Callback<void()> resumeTimeLine;

  void OnPlayableCreate(const Engine::Playable& playable) override { director = playable.director; }
  void ProcessFrame(const Engine::Playable& playable, const Engine::FrameData& frame,
                    Engine::Ref<Engine::GameObject> bound) override;
  void ResumeTimeLine() const;

  Type type = Type::OpenUI;
  std::vector<std::string> param;
  bool pauseScheduled = false;  // clips may carry it; nothing reads it

 private:
  bool clipPlayed = false;
  Engine::Ref<Engine::PlayableDirector> director;
};

class InteractiveClip : public Engine::PlayableAsset {
 public:
  static void Describe(Engine::Type<InteractiveClip>& type);

  std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::Ref<Engine::PlayableDirector> graph,
                                                            Engine::Ref<Engine::GameObject> owner) override;
  Engine::ClipCaps clipCaps() const { return Engine::ClipCaps::None; }

  /// "template" to content and scripts.
  std::shared_ptr<InteractiveBehaviour> m_template = std::make_shared<InteractiveBehaviour>();
};

class InteractiveTrack : public Engine::TrackAsset {};

}  // namespace CityLife
