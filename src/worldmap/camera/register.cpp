/*
 * Registers the world camera's type and installs the functions through which the toolkit and the
 * HUD reach the camera.
 */
#include "worldmap/camera/register.h"

#include "engine/reflect/type.h"
#include "framework/utils/common.h"
#include "presentation/hud/hud_manager.h"
#include "worldmap/camera/world_camera.h"

namespace WorldMap {

void RegisterCamera() {
  Engine::Register<Client::WorldCamera, Engine::Behaviour>("Client.WorldCamera");

  // The instance is looked up at each call, not captured here, so one must exist whenever these
  // functions run.
  Client::Common::readWorldCamera = [] {
    const Client::WorldCamera& camera = *Client::WorldCamera::Instance();
    return Client::Common::CameraValues{camera.getCurrentCameraDxf(), camera.getCurrentCameraFov(),
                                        camera.getCurrentCameraDist()};
  };
  Presentation::HUDManager::findWorldCamera = [] { return Client::WorldCamera::Instance()->m_Camera; };
}

}  // namespace WorldMap
