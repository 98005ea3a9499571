// Short clips shown inside the interface while the game loads, behind a still picture until the first is ready.
#pragma once

#include <memory>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Camera;
class LuaTable;
class RawImage;
class RenderTexture;
class VideoPlayer;
}  // namespace Engine

namespace Content {

/// One clip and its player.
class VideoPlayerInfo : public Engine::Shared {
 public:
  static void Describe(Engine::Type<VideoPlayerInfo>& type);

  /// Points the player at the package's "Video/<name>.mp4". Throws for a name that leads out of that folder.
  static std::shared_ptr<VideoPlayerInfo> Create(Engine::VideoPlayer& player, const std::string& name);

  /// `on_start` comes when the clip is prepared, `on_end` when it has played through; neither for a file that cannot be
  /// opened.
  void Play(std::shared_ptr<Engine::RenderTexture> target, Engine::Callback<void()> on_start,
            Engine::Callback<void()> on_end);
  void Stop();
  void Dispose() {}

 private:
  VideoPlayerInfo() = default;

  void OnPrepared(Engine::VideoPlayer& prepared);
  void OnEnded(Engine::VideoPlayer& /*ended*/) { endCallback(); }

  Engine::Ref<Engine::VideoPlayer> player;
  std::string name;
  std::shared_ptr<Engine::RenderTexture> rt;
  Engine::Callback<void()> startCallback;
  Engine::Callback<void()> endCallback;
};

/// Its object has the children "Camera" and "Canvas/FirstFrame". The camera, and then the clips, draw into one target.
class LoadingVideo : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<LoadingVideo>& type);

  /// Reads "firstFrame" (a picture's name; optional), "holder" (the graph that shows the target) and "nameList".
  /// Throws for a clip that is registered already.
  void Preload(const Engine::LuaTable& data);
  /// The clip played before goes on until this one is prepared.
  void Play(const std::string& name, Engine::Callback<void()> callback);
  /// Gives the first picture back.
  void Dispose();

 private:
  static constexpr int64_t kNoFirstFrame = -1;

  void OnCreate() override;
  void OnDestroy() override { Dispose(); }
  void ShowFirstFrame(const std::string& name);
  void TakeOver(const std::string& prepared);

  int64_t firstFrameId = kNoFirstFrame;
  Engine::Ref<Engine::RawImage> firstFrame;
  Engine::Ref<Engine::Camera> camera;
  std::shared_ptr<Engine::RenderTexture> rt;
  Engine::OrderedMap<std::string, std::shared_ptr<VideoPlayerInfo>> playerInfoMap;
  std::shared_ptr<VideoPlayerInfo> curPlayerInfo;
};

}  // namespace Content
