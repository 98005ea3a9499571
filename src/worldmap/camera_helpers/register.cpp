#include "worldmap/camera_helpers/register.h"

#include "engine/reflect/type.h"
#include "worldmap/camera_helpers/followers.h"
#include "worldmap/camera_helpers/occlusion.h"
#include "worldmap/camera_helpers/shake_camera.h"
#include "worldmap/camera_helpers/third_camera.h"

namespace WorldMap {

void RegisterCameraHelpers() {
  using Engine::Behaviour;
  Engine::Register<Client::MainCameraFollow, Behaviour>("Client.MainCameraFollow");
  Engine::Register<UpdateFov, Behaviour>("UpdateFov");
  Engine::Register<LookAtCamera, Behaviour>("LookAtCamera");
  Engine::Register<CameraAdjust, Behaviour>("CameraAdjust");
  Engine::Register<ThirdCamera, Behaviour>("ThirdCamera");
  Engine::Register<ShakeCamera, Behaviour>("ShakeCamera");
  Engine::Register<CameraOcclusion, Behaviour>("CameraOcclusion");
  Engine::Register<OcclusionFade, Behaviour>("OcclusionFade");
}

}  // namespace WorldMap
