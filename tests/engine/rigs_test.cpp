/*
 * Steps small scenes frame by frame and checks where camera rigs leave the transforms they drive.
 * One test follows the blend between two virtual rigs, the other a rig bound to a body and then
 * turned by touches. Later checks in each test build on the state that earlier steps left, so
 * their order matters.
 */
#include "engine/physics/character_body.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/rigs/camera_brain.h"
#include "engine/rigs/character_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/input_support.h"

namespace Engine {
namespace {

using namespace Testing;

TEST(Rigs, TheBrainBlendsToTheRigThatTakesOver) {
  const auto camera = Make<Camera>();
  const auto brain = camera->GetGameObject().AddComponent<CameraBrain>();
  const auto wide = Make<VirtualCamera>();
  wide->follow = GameObject::Create()->GetTransform();
  Step();
  EXPECT_EQ(camera->GetTransform().Position(), (Vector3{0, 0, -10}));

  const auto close = Make<VirtualCamera>();
  close->GetTransform().SetPosition({10, 0, 0});
  close->lookAt = wide->follow;
  close->lens.fieldOfView = 20;
  // Neither rig sets a priority, so the newer one takes over. Halfway from (0, 0, -10) to (10, 0,
  // 0) lies (5, 0, -5).
  StepSeconds(0.5);
  EXPECT_TRUE(Near(camera->GetTransform().Position(), {5, 0, -5}, 0.01f));
  EXPECT_NEAR(camera->fieldOfView, 30, 0.01f);
  StepSeconds(0.6);
  EXPECT_FALSE(brain->ActiveBlend());
  EXPECT_TRUE(Near(camera->GetTransform().Forward(), -Vector3::Right()));

  wide->priority = 11;
  Step();
  EXPECT_EQ(brain->ActiveRig(), Ref<CameraRig>(wide));
}

TEST(Rigs, TheCharacterCameraTrailsItsFigureAndTurnsOnlyWhileItMay) {
  const auto body = Make<CharacterBody>();
  body->GetComponent<Rigidbody>()->useGravity = false;
  const auto rig = Make<CharacterCamera>();
  rig->pitch = 30;
  rig->damping = 0.5f;
  rig->Bind(*body);
  Step();
  // The rig sits 8 units off at a pitch of 30: 8 * sin 30 = 4 up and 8 * cos 30 = 6.928 behind.
  EXPECT_TRUE(Near(rig->GetTransform().Position(), {0, 4, -6.928f}));

  body->GetTransform().SetPosition({10, 0, 0});
  StepSeconds(0.5);
  // One damping time covers 1 - 1/e of the way: 10 * 0.632 = 6.32.
  EXPECT_NEAR(rig->GetTransform().Position().x, 6.32f, 0.01f);
  EXPECT_NEAR(rig->GetTransform().Forward().x, 0, 1e-4f) << "its heading holds";

  const auto backdrop = Make<Canvas>()->GetGameObject().AddComponent<Image>();
  Press({100, 100});
  Drag({460, 100});
  Lift({460, 100});
  EXPECT_EQ(rig->yaw, 0) << "that drag began on the interface";

  // A fully transparent image lets the press through, so the same drag of 360 pixels now turns the
  // rig by 90 degrees.
  backdrop->color.a = 0;
  Press({100, 100});
  Drag({460, 100});
  EXPECT_NEAR(rig->GetTransform().EulerAngles().y, 90, 0.01f);
  rig->viewAround = false;
  Drag({100, 100});
  EXPECT_EQ(rig->yaw, 90);
}

}  // namespace
}  // namespace Engine
