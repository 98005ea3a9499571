#include "engine/rigs/register.h"

#include "engine/reflect/type.h"
#include "engine/rigs/camera_brain.h"
#include "engine/rigs/character_camera.h"
#include "engine/rigs/impulse_source.h"
#include "engine/scene/frame.h"

namespace Engine {

void RegisterRigs() {
  Register<LensSettings>("Engine.LensSettings");
  Register<CameraRig, Behaviour>("Engine.CameraRig");
  Register<VirtualCamera, CameraRig>("Engine.VirtualCamera");
  Register<FreeLookCamera, CameraRig>("Engine.FreeLookCamera");
  Register<CharacterCamera, FreeLookCamera>("Engine.CharacterCamera");
  Register<InputAxes, Behaviour>("Engine.InputAxes");
  Register<CameraBlend>("Engine.CameraBlend");
  Register<CameraBrain, Behaviour>("Engine.CameraBrain");
  Register<ImpulseDefinition>("Engine.ImpulseDefinition");
  Register<ImpulseSource, Behaviour>("Engine.ImpulseSource");

  Frame::On(Frame::Phase::Late).Add(&ImpulseSource::ShakeMainCamera);
  Frame::On(Frame::Phase::End).Add(&ImpulseSource::SteadyMainCamera);
}

}  // namespace Engine
