/*
 * Play only raises a flag. The next Update opens the file by building a Playback, announces it,
 * and from then on asks it for a picture at each step until the decoder reports the end. Playback
 * holds all that one run needs, so resetting its pointer is the whole of stopping.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio.h"
#include "engine/reflect/type.h"
#include "engine/render/command_buffer.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/video/video_decoder.h"

namespace Engine {

class VideoPlayer::Playback {
 public:
  explicit Playback(const std::string& path)
      : m_decoder(path), m_picture(std::make_shared<Texture2D>(m_decoder.Width(), m_decoder.Height())) {
    m_picture->wrapMode = TextureWrapMode::Clamp;
    m_material->SetMainTexture(m_picture);
    if (auto sound = VideoDecoder::ReadSound(path)) m_voice = Audio::Play(std::move(sound));
  }

  ~Playback() {
    if (m_voice) m_voice->ended = true;
  }

  /// False once the clip is over.
  bool Show(const std::shared_ptr<RenderTexture>& target) {
    const double seconds = Time::UnscaledNow() - m_start;
    // ShowAt comes first, so decoding keeps pace with the clock even while there is no target.
    if (m_decoder.ShowAt(seconds, m_picture->Pixels()) && target) Draw(target);
    return !m_decoder.HasEndedAt(seconds);
  }

 private:
  void Draw(const std::shared_ptr<RenderTexture>& target) {
    m_picture->Apply();
    const auto aspect = [](const Texture& texture) { return texture.Size().x / texture.Size().y; };
    const PooledCommandBuffer commands("Video");
    commands->SetRenderTarget(target);
    commands->ClearRenderTarget(true, true, Color::Black());
    // Only the width is scaled: a 16:9 picture on a square target gets 1.78 and loses its sides, a
    // 4:3 one on a 16:9 target gets 0.75 and leaves the cleared black showing.
    commands->DrawMesh(Graphics::FullscreenMesh(), Matrix4::TRS({}, {}, {aspect(*m_picture) / aspect(*target), 1, 1}),
                       m_material);
    Graphics::ExecuteCommandBuffer(*commands);
  }

  // Members initialise in this order: the picture takes its size from the opened decoder.
  VideoDecoder m_decoder;
  std::shared_ptr<Texture2D> m_picture;
  std::shared_ptr<Material> m_material = Material::Create("Engine/Interface");
  std::shared_ptr<Voice> m_voice;
  double m_start = Time::UnscaledNow();
};

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Field("url", &VideoPlayer::url, kVisibleToLua)
      .Field("targetTexture", &VideoPlayer::targetTexture, kVisibleToLua)
      .Property("prepareCompleted", &VideoPlayer::prepareCompleted)
      .Property("endReached", &VideoPlayer::endReached)
      .Property("isPlaying", &VideoPlayer::IsPlaying)
      .Method("Play", &VideoPlayer::Play)
      .Method("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() = default;
// Defined here because the unique_ptr needs the complete Playback to delete it.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
  Stop();
  m_preparing = true;
}

void VideoPlayer::Stop() {
  m_preparing = false;
  m_playback.reset();
}

void VideoPlayer::Update() {
  // The flag drops before the file is opened, so an open that throws is not tried again at every
  // step.
  if (std::exchange(m_preparing, false)) {
    m_playback = std::make_unique<Playback>(url);
    prepareCompleted(*this);
  }
  // Checked anew because a prepareCompleted handler may have called Stop or Play, and both clear
  // the playback.
  if (!m_playback || m_playback->Show(targetTexture)) return;
  // Stopping before the event lets a handler call Play again without having it undone here.
  Stop();
  endReached(*this);
}

}  // namespace Engine
