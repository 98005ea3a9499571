/*
 * Makes the sound classes known by name and ".wav" files loadable as clips, then hooks the
 * output's feeding and closing into the frame and the application.
 */
#include "engine/audio/register.h"

#include "engine/application/application.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type.h"
#include "engine/scene/frame.h"

namespace Engine {

void RegisterAudio() {
  Register<AudioClip, Asset>("Engine.AudioClip");
  Register<AudioSource, Behaviour>("Engine.AudioSource");
  // Needs only the bytes; an error from `FromWav` passes through.
  AddImporter(".wav", [](const std::string&, const std::string& bytes, AssetStore&) -> std::shared_ptr<Asset> {
    return AudioClip::FromWav(bytes);
  });
  Frame::On(Frame::Phase::End).Add(&Audio::Feed);
  Application::On(Application::Stage::Close).Add(&Audio::Close);
}

}  // namespace Engine
