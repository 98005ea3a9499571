// Plays an MP4 file, once, into a render target, with its sound.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class RenderTexture;

/// Runs on the unscaled clock. The picture fills the target's height, and is cut or barred with black at the sides.
class VideoPlayer : public Behaviour {
 public:
  static void Describe(Type<VideoPlayer>& type);

  VideoPlayer();
  ~VideoPlayer() override;

  /// From the start: its next step prepares the file and plays it. One that cannot be opened logs an error, and raises
  /// neither event.
  void Play();
  /// The target keeps the last picture.
  void Stop();
  bool IsPlaying() const { return m_playback != nullptr; }

  std::string url;  // A file's path.
  std::shared_ptr<RenderTexture> targetTexture;
  /// Before the first picture is drawn.
  Event<void(VideoPlayer&)> prepareCompleted;
  Event<void(VideoPlayer&)> endReached;

 private:
  class Playback;

  void Update() override;
  void OnDisable() override { Stop(); }

  bool m_preparing = false;
  std::unique_ptr<Playback> m_playback;
};

}  // namespace Engine
