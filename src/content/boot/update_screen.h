// The update scene: asks before downloading what is missing, shows the progress, and enters the start scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/boot/find_child.h"
#include "content/download/download_info.h"
#include "engine/device/device.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Ostrel {
class DownloadVersions;
class Operation;
}  // namespace Ostrel

namespace App {

/// Its object has the children "Progress", "ProgressText", "Version" and "TipText".
class UpdateScreen : public Engine::Behaviour {
 public:
  /// The children that it looks up when it starts.
  static std::vector<ChildPart> Parts();

  static void Quit();

  void Start() override;
  void OnDestroy() override;

  void StartUpdate();
  void OnReachablityChanged(Engine::NetworkReachability r);
  void OnMessage(std::string msg);
  void OnProgress(float p);
  void OnComplete(Ostrel::Operation& operation);

 private:
  void OfferRetry(const std::string& text_key);
  Engine::Routine CheckUpdate();
  void StartDownload(const std::vector<Ostrel::DownloadInfo>& files);
  Engine::Routine DoDownload(std::shared_ptr<Ostrel::DownloadVersions> opr, uint64_t totalSize);
  Engine::Routine EnterStartScene();

  Engine::Ref<Engine::Image> progress;
  Engine::Ref<Engine::Text> progressText;
  Engine::Ref<Engine::Text> version;
  Engine::Ref<Engine::Text> tipText;
};

}  // namespace App
