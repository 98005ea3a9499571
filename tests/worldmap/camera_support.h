// A world camera as the map has it.
#pragma once

#include "engine/render/camera.h"
#include "support/test_support.h"
#include "worldmap/camera/world_camera.h"

namespace Testing {

/// The main camera, pitched 45 degrees over (3600, 3600), with the whole map as its bounds.
inline Client::WorldCamera& MakeWorldCamera(float dxf = 6000, bool inWorldMap = true) {
  Client::WorldCamera::isInWorldMap = inWorldMap;
  const auto object = Spawn(R"({"type": "Template", "tag": "MainCamera", "position": [3600, 100, 3500],
      "rotation": [45, 0, 0], "components": [{"type": "Engine.Camera", "fieldOfView": 30},
      {"type": "Client.WorldCamera", "worldMaxX": 7200, "worldMaxY": 7200}]})");
  Client::WorldCamera& camera = *object->GetComponent<Client::WorldCamera>();
  camera.SetCameraDxf(dxf, 0, nullptr);
  return camera;
}

}  // namespace Testing
