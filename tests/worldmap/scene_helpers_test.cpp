// The camera helpers and the small scene behaviours.
#include "camera_support.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "presentation/sprites/mat_ping_pong.h"
#include "support/game_support.h"
#include "support/input_support.h"
#include "worldmap/camera_helpers/followers.h"
#include "worldmap/camera_helpers/occlusion.h"
#include "worldmap/camera_helpers/shake_camera.h"
#include "worldmap/camera_helpers/third_camera.h"
#include "worldmap/props/lock_rotation.h"

namespace WorldMap {
namespace {

using namespace Testing;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// The list of components goes in as bare, comma-separated JSON objects, because the format string
// supplies the square brackets. Doubled braces are fmt's escape for literal ones.
GameObject& Place(Vector3 position, const std::string& components) {
  return *Spawn(fmt::format(R"({{"type": "Template", "position": [{}, {}, {}], "components": [{}]}})", position.x,
                            position.y, position.z, components));
}

GameObject& Wall(Vector3 position) {
  return Place(position, R"({"type": "Engine.BoxCollider"}, {"type": "Engine.MeshRenderer"}, {"type": "MatPingPong"})");
}

TEST(CameraHelpers, FollowersKeepInStepWithTheCamera) {
  Client::WorldCamera& camera = MakeWorldCamera();
  // The follower stands at z 200 with an offset of 5, so the camera is expected to centre on z
  // 205.
  const auto follower = Place({100, 0, 200}, R"({"type": "Client.MainCameraFollow", "Offset": [0, 0, 5]},
      {"type": "LookAtCamera"})")
                            .GetComponent<Client::MainCameraFollow>();
  const auto copy =
      Spawn(R"({"type": "Template", "components": [{"type": "Engine.Camera"}, {"type": "UpdateFov", "Target": "Eye"}],
      "children": [{"name": "Eye", "components": [{"type": "Engine.Camera", "fieldOfView": 30}, {"type": "CameraAdjust"}]}]})");
  Engine::Screen::SetSize(1600, 1080);
  follower->Enable(false);
  Step(2);
  EXPECT_EQ(camera.viewCenter, (Vector3{100, 0, 205}));
  EXPECT_TRUE(Near(follower->GetTransform().Forward(), camera.GetTransform().Forward()));
  // The eye's 30 degrees must reach the parent camera as 36. The factor of 1.2 equals 16:9 divided
  // by the 1600:1080 set above.
  EXPECT_NEAR(copy->GetComponent<Engine::Camera>()->fieldOfView, 36, 0.01f);

  follower->Enable(false);
  // The follower jumps to the origin after the second Enable call, and the view centre has to stay
  // at x 100 instead of being dragged along.
  follower->GetTransform().SetPosition({});
  Step();
  EXPECT_EQ(camera.viewCenter.x, 100);
}

TEST(CameraHelpers, TheOrbitCameraTiesDistanceToPitchAndTurnsWithASwipe) {
  const auto orbit = Make<ThirdCamera>();
  orbit->target = GameObject::Create()->GetTransform();
  orbit->isOpen = true;
  Step();
  // The factors 0.6428 and 0.766 are the sine and cosine of 40 degrees, so the camera sits 13.66
  // away at that pitch, on the negative z side of the target. One wheel notch then lowers the
  // pitch to 37.
  EXPECT_TRUE(Near(orbit->GetTransform().Position(), Vector3{0, 0.6428f, -0.766f} * 13.66f, 0.01f));

  Engine::Input::Submit({Engine::InputEvent::Kind::Wheel, 0, {0, 1}});
  StepSeconds(2);
  EXPECT_NEAR(orbit->initialAngle, 37, 0.01f);

  Press({500, 300});
  EXPECT_EQ(orbit->horizontalAngle, 270);
  // Three drags of 20 pixels follow the press, which by itself must leave the angle at 270. The
  // last check asks for more than two degrees of turn, so it pins the direction but not the exact
  // speed.
  for (const float x : {520.0f, 540.0f, 560.0f}) Drag({x, 300});
  EXPECT_GT(orbit->horizontalAngle, 272);
}

TEST(CameraHelpers, AShakeMovesOnlyThePictureAndDiesDown) {
  const Engine::Transform& eye = MakeWorldCamera().GetTransform();
  const Vector3 rest = eye.Position();
  float farthest = 0;
  // Sampling inside the Draw phase is what makes the shake visible to the test. Between steps the
  // transform is back at rest, so reading it there would show no movement at all. The variable is
  // captured by reference so that it can be zeroed later for a second measurement.
  Engine::Frame::On(Engine::Frame::Phase::Draw).Add([&] {
    farthest = std::max(farthest, Distance(eye.Position(), rest));
  });
  const auto shake = Make<ShakeCamera>();
  Step();
  shake->Shake(0.5f, 10, 1);
  StepSeconds(0.85);
  EXPECT_GT(farthest, 1);
  EXPECT_EQ(eye.Position(), rest);
  farthest = 0;
  Step(5);
  EXPECT_EQ(farthest, 0);
}

TEST(CameraHelpers, OnlyTheNearestObstacleIsSeeThrough) {
  const Engine::Material& a = *Wall({0, 0, 10}).GetComponent<Engine::Renderer>()->GetMaterial();
  const Engine::Material& b = *Wall({20, 0, 10}).GetComponent<Engine::Renderer>()->GetMaterial();
  // This obstacle can be hit by the camera's ray but has nothing to fade. It covers the case where
  // the nearest hit offers no renderer while the previously faded wall must still be restored.
  Place({40, 0, 10}, R"({"type": "Engine.BoxCollider"})");
  Engine::Transform& eye = Place({}, R"({"type": "OcclusionFade", "layerMask": 1})").GetTransform();
  // Each obstacle sits 10 ahead at its own x, so sliding the eye sideways selects which one blocks
  // the view. Both queues are returned together because one wall must change back in the same step
  // in which the other turns see-through.
  const auto queuesFrom = [&](float x) {
    eye.SetPosition({x, 0, 0});
    Step();
    return std::pair(a.GetRenderQueue(), b.GetRenderQueue());
  };
  EXPECT_EQ(queuesFrom(0), std::pair(3500, 2000));
  EXPECT_EQ(a.GetFloat("_DstBlend"), 10);
  EXPECT_EQ(queuesFrom(20), std::pair(2000, 3500));
  EXPECT_EQ(a.GetFloat("_ZWrite"), 1);
  EXPECT_EQ(queuesFrom(40), std::pair(2000, 2000)) << "one with no renderer";
}

TEST(CameraHelpers, AMovingCameraEntersAndLeavesItsObstaclesThroughTheScripts) {
  StartGame();
  const auto hook = Wall({0, 0, 10}).GetComponent<Presentation::MatPingPong>();
  // No `game` table exists in the scripts yet, so entering must surface as an error. The stub
  // defined next makes the later calls succeed.
  EXPECT_NE(ErrorOf([&] { hook->EnterBlockOut(); }), "");
  // The stub calls the handler with arguments before it stores it or notes "on". An unregister
  // made from inside that call would therefore be noted first, and with false. The expected text
  // proves that it comes later and passes the same function object.
  Game().DoString(R"(game = {
      registerHostEvent = function(kind, handler) handler(1, "two") kept = handler note("on", kind) end,
      unRegisterHostEvent = function(kind, handler) note("off", kind, tostring(handler == kept)) end})");

  Engine::Transform& eye = Place({}, R"({"type": "CameraOcclusion", "layerMask": 1})").GetTransform();
  Step(3);
  EXPECT_TRUE(hook->IsTransparent());
  EXPECT_EQ(Notes(), "on 1, off 1 true");
  eye.SetPosition({20, 0, 0});
  Step();
  EXPECT_FALSE(hook->IsTransparent());
}

TEST(SceneBehaviours, BobSpinAndBlow) {
  const auto& ship = Place(
      {1, 5, 0}, R"({"type": "Client.AirshipFlutter"}, {"type": "AxisRotator", "Axis": [0, 20, 0], "smooth": 2})");
  Place({50, 0, 0}, R"({"type": "Engine.BoxCollider", "isTrigger": true, "size": [9, 9, 99]}, {"type": "Sandstorm"},
      {"type": "Engine.Rigidbody", "isKinematic": true})");
  // A collider without a rigidbody lies inside the storm's trigger, which spans x 45.5 to 54.5, so
  // the storm also has to cope with something it cannot push.
  Place({53, 0, 0}, R"({"type": "Engine.BoxCollider"})");
  // Gravity is off, so the storm alone sets the velocity. The trigger reaches 49.5 along z, and at
  // 8.5 per second the crate is still inside when it is measured.
  const auto& crate = Place(
      {50, 0, 0}, R"({"type": "Engine.BoxCollider"}, {"type": "Engine.Rigidbody", "mass": 80, "useGravity": false})");
  // At 60 frames a second this is 1.75 seconds. An axis speed of 20 times a smooth of 2 gives 40
  // degrees a second, hence the 70 degrees below.
  Step(105);
  EXPECT_TRUE(Near(ship.GetTransform().Position(), {1, 4.9f, 0}));
  EXPECT_NEAR(ship.GetTransform().EulerAngles().y, 70, 0.1f);
  EXPECT_TRUE(Near(crate.GetComponent<Engine::Rigidbody>()->velocity, {0, 0, 8.5f}, 0.3f));
}

TEST(SceneBehaviours, ATreeRemembersItsTemplatesRotation) {
  const auto tree = Place({}, R"({"type": "Engine.MeshRenderer"}, {"type": "Client.LockRotate180"})")
                        .GetComponent<Client::LockRotate180>();
  Engine::Material& material = *tree->GetComponent<Engine::Renderer>()->GetMaterial();
  material.SetFloat("_TreeRot", 0.5f);
  tree->UpdateRotation(90);
  // Two updates run before the restore, so the remembered value must be the 0.5 from before the
  // first one, not the rotation the first one wrote. The argument is in degrees and the material
  // value in radians: 180 becomes pi.
  tree->UpdateRotation(180);
  EXPECT_FLOAT_EQ(material.GetFloat("_TreeRot"), Engine::Mathf::kPi);
  tree->RestoreRotation();
  EXPECT_EQ(material.GetFloat("_TreeRot"), 0.5f);
}

TEST(SceneBehaviours, TheArrowStretchesTowardTheOriginWithinItsRange) {
  Engine::Transform& arrow =
      Spawn(R"({"type": "Template", "components": [{"type": "DynamicLine", "ArrowHead": "Head", "ArrowBody": "Body"}],
      "children": [{"name": "Head", "components": [{"type": "Engine.BoxCollider"}]}, {"name": "Body"}]})")
          ->GetTransform();
  // At distance 10 the head sits at 4.52, half of the body's 9.04. At 0.5 the arrow is below its
  // range and both hold at 1.
  for (const auto& [distance, length, stretch] : {std::tuple(10.0f, 4.52f, 9.04f), {0.5f, 1, 1}}) {
    arrow.SetPosition({distance, 0, 0});
    Step();
    EXPECT_TRUE(Near(arrow.Find("Head")->LocalPosition(), {0, 0, length}));
    EXPECT_TRUE(Near(arrow.Find("Body")->LocalScale(), {0.616f, stretch * 1.06f, 1}));
  }
}

TEST(SceneBehaviours, ScriptsHaveTheStandardEasingEquations) {
  // Each row holds an equation's number, a progress and the eased result, checked both by number
  // and by name. The named form takes time, start, change and duration: QuadEaseIn at time 2 of 4
  // gives 10 + 2 * 0.25 = 10.5. Linear at 1.5 shows that progress is not clamped there. The
  // unknown number 99 falls back to linear, so time 1 of 4 also gives 10.5.
  RunLua(R"(
    local Easing = Host.Client.EasingManager
    local E = Easing.EasingEquation
    for name, case in pairs({
      QuadEaseIn = {2, 0.5, 0.25}, ExpoEaseOut = {5, 0.5, 0.96875}, CubicEaseOutIn = {12, 0.75, 0.5625},
      SineEaseInOut = {27, 0.25, 0.146447}, ElasticEaseInOut = {31, 0.4, -0.117462},
      BounceEaseOut = {33, 0.5, 0.765625}, BackEaseInOut = {39, 0.25, -0.099682}, Linear = {0, 1.5, 1.5},
    }) do
      local number, t, eased = table.unpack(case)
      assert(E[name] == number, name)
      assert(math.abs(Easing.GetEaseProgress(number, t) - eased) < 1e-5, name)
      assert(math.abs(Easing[name](4 * t, 10, 2, 4) - (10 + 2 * eased)) < 1e-4, name)
    end
    assert(Easing.GetEaseProgress(99, 1, 10, 2, 4) == 10.5)
    assert(Easing.GetEaseTypeOpposite(E.QuadEaseInOut) == E.QuadEaseOutIn)
    assert(Easing.GetEaseTypeOpposite(E.BackEaseIn) == E.BackEaseOut and Easing.GetEaseTypeOpposite(41) == E.Linear))");
}

}  // namespace
}  // namespace WorldMap
