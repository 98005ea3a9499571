/*
 * Plays preloaded clips into one render texture and covers the wait before a clip is ready with a
 * still picture. OnCreate makes the texture and lets the camera draw into it, then Preload shows
 * it in the given holder and makes one player for each clip. Play starts a clip while the camera
 * goes on drawing, and once the player is prepared, OnPrepared gives it the texture and TakeOver
 * switches the camera off.
 */
#include "content/video/loading_video.h"

#include "content/resources/assets_util.h"
#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/lua/lua_value.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/toolkit/container.h"
#include "engine/toolkit/pictures.h"
#include "engine/toolkit/stage.h"
#include "engine/ui/graphic.h"
#include "engine/video/video_player.h"

namespace Content {
namespace {

using Engine::Callback;
using Engine::Require;
using Tolvane::AssetsUtil;
namespace Toolkit = Engine::Toolkit;

constexpr int kApplicant = 3;

}  // namespace

void VideoPlayerInfo::Describe(Engine::Type<VideoPlayerInfo>& type) {
  type.Factory(&VideoPlayerInfo::Create)
      .Method("Play", &VideoPlayerInfo::Play)
      .Method("Stop", &VideoPlayerInfo::Stop)
      .Method("Dispose", &VideoPlayerInfo::Dispose);
}

// The name becomes part of a file path, so one that leads out of the folder is refused before
// anything is made. "intro" plays "Video/intro.mp4" below the content path.
std::shared_ptr<VideoPlayerInfo> VideoPlayerInfo::Create(Engine::VideoPlayer& player, const std::string& name) {
  if (!Engine::Files::StaysInside(name)) throw Engine::Error("'{}' is not the name of a clip", name);
  const std::shared_ptr<VideoPlayerInfo> info(new VideoPlayerInfo());
  info->player = player;
  info->name = name;
  player.url = Engine::Application::ContentPath() + "/Video/" + name + ".mp4";
  player.prepareCompleted.Add({info.get(), &VideoPlayerInfo::OnPrepared});
  player.endReached.Add({info.get(), &VideoPlayerInfo::OnEnded});
  return info;
}

void VideoPlayerInfo::Play(std::shared_ptr<Engine::RenderTexture> target, Callback<void()> on_start,
                           Callback<void()> on_end) {
  // Target and callbacks are stored before the player starts, because its prepared event uses
  // them. A second call replaces those of the first.
  rt = std::move(target);
  startCallback = std::move(on_start);
  endCallback = std::move(on_end);
  player->Play();
}

void VideoPlayerInfo::Stop() {
  if (player) player->Stop();
}

void VideoPlayerInfo::OnPrepared(Engine::VideoPlayer& prepared) {
  // The texture is handed over only now, so that the still picture stays visible while the clip
  // prepares. It must come before the callback, which turns off the camera that drew the picture.
  prepared.targetTexture = rt;
  startCallback();
}

void LoadingVideo::Describe(Engine::Type<LoadingVideo>& type) {
  type.Method("Preload", &LoadingVideo::Preload)
      .Method("Play", &LoadingVideo::Play)
      .Method("Dispose", &LoadingVideo::Dispose);
}

void LoadingVideo::OnCreate() {
  camera = Require(GetTransform().Find("Camera"), "the child \"Camera\"").GetComponent<Engine::Camera>();
  firstFrame = Require(GetTransform().Find("Canvas/FirstFrame"), "the child \"Canvas/FirstFrame\"")
                   .GetComponent<Engine::RawImage>();
  const Engine::Vector2 size = Toolkit::Stage::Root().Size();
  // Sized like the stage's root at this moment, with the fractions removed as a texture needs
  // whole pixels. Preload and Play rely on this texture, so OnCreate has to come first.
  rt = std::make_shared<Engine::RenderTexture>(Engine::Mathf::ToInt(size.x), Engine::Mathf::ToInt(size.y));
  camera->targetTexture = rt;
}

void LoadingVideo::Preload(const Engine::LuaTable& data) {
  // The picture is optional, whereas a missing "holder" throws.
  if (const auto picture = data.Get<std::optional<std::string>>("firstFrame")) ShowFirstFrame(*picture);

  const auto holder = data.Get<std::shared_ptr<Toolkit::Graph>>("holder");
  Require(holder, "\"holder\"")
      .SetContent(std::make_shared<Toolkit::Image>(Engine::Share(Require(rt, "the render target"))));

  int key = 0;
  for (const std::string& name : data.Get<std::vector<std::string>>("nameList")) {
    // Checked before the object is created, so a repeated name leaves no stray player behind. The
    // clips ahead of it in the list stay preloaded.
    if (playerInfoMap.Contains(name)) throw Engine::Error("the clip '{}' is preloaded already", name);
    // The key is raised first, so the objects of one call are called Video1, Video2 and so on.
    const auto object = Engine::GameObject::Create(fmt::format("Video{0}", ++key), GetTransform());
    playerInfoMap.Add(name, VideoPlayerInfo::Create(*object->AddComponent<Engine::VideoPlayer>(), name));
  }
}

void LoadingVideo::ShowFirstFrame(const std::string& name) {
  Dispose();
  AssetsUtil::Handle item;
  firstFrameId = AssetsUtil::LoadTexture(kApplicant, "Assets/Arts/Media/Texture/" + name + ".png", &item);
  // The texture is used straight after the call, so this relies on a load that is complete when it
  // returns.
  firstFrame->texture = item->GetTexture();
}

void LoadingVideo::Play(const std::string& name, Callback<void()> callback) {
  const std::shared_ptr<VideoPlayerInfo>* clip = playerInfoMap.Find(name);
  // A clip that was not preloaded is only logged: nothing starts, and the callback is not called.
  if (!clip) return Engine::Log::Error("video no preload, name = {}", name);

  // Set before the clip starts, because TakeOver compares against it. The name is captured as a
  // copy, since the callback runs after this call's argument may be gone.
  curPlayerInfo = *clip;
  curPlayerInfo->Play(rt, {this, [name](LoadingVideo& self) { self.TakeOver(name); }}, std::move(callback));
}

void LoadingVideo::TakeOver(const std::string& prepared) {
  // Several clips may be asked for before one is prepared, so more than the last may be running.
  for (const auto& [name, clip] : playerInfoMap) {
    // Suppose A, B and C are asked for in turn and A is prepared first: B stops, while A runs on
    // and C stays as the latest wish. When C is prepared, A stops too.
    if (name != prepared && clip != curPlayerInfo) clip->Stop();
  }
  // Camera and clip share one texture, so a camera left on would go on drawing over the video.
  camera->GetGameObject().SetActive(false);
}

void LoadingVideo::Dispose() {
  if (firstFrameId != kNoFirstFrame) AssetsUtil::Recycle(firstFrameId);
}

}  // namespace Content
