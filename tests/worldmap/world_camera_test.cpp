/*
 * Drives the world camera through its zoom tables, touch gestures, timed moves and lifetime, and
 * checks where it ends up looking. Zoom is a single number, distance times field of view, which
 * the tables split back into the two. Touches and moves shift the view centre, while the
 * level-of-detail manager reports the zoom to the rest of the game. Timed effects need frames to
 * pass, so tests step between an action and its result. Background input and the stage camera are
 * shared static state.
 */
#include "camera_support.h"
#include "engine/toolkit/stage.h"
#include "engine/ui/event_system.h"
#include "framework/input/input_manager.h"
#include "framework/utils/common.h"
#include "support/game_support.h"
#include "support/input_support.h"
#include "worldmap/lod/level_detail_manager.h"

namespace Client {
namespace {

using namespace Testing;
using Engine::Vector2;
using Engine::Vector3;
using WorldMap::cameraInfoItem;
using WorldMap::LodManager;

// This pixel lies over kHome when a fresh world camera has not moved, which the tap and swipe
// tests rely on.
constexpr Vector2 kMiddle{667, 375};
constexpr Vector3 kHome{3600, 0, 3600};

// Packs the distance into x and the field of view into y, so that one vector comparison covers
// both.
Vector2 LensAt(const WorldCamera& camera, float dxf) {
  Vector2 lens;
  camera.GetDistFovByDxf(dxf, &lens.x, &lens.y);
  return lens;
}

Vector3 GroundUnder(const WorldCamera& camera, Vector2 pixel) {
  return camera.GetTouchTerrainPos(*camera.m_Camera, pixel.x, pixel.y);
}

/// A table whose two ends differ in distance and in field of view.
void UseWideningSteps(WorldCamera& camera) {
  // Zoom runs from 500 to 10000 here. The limits equal the ordinary ends, which leaves no stretch
  // to spring back from.
  const auto steps = std::make_shared<std::vector<WorldCamera::Step>>();
  for (const auto& [id, dist, fov] : {std::tuple("limit_min", 50.0f, 10.0f), std::tuple("min", 50.0f, 10.0f),
                                      std::tuple("map_max", 250.0f, 40.0f), std::tuple("limit_max", 250.0f, 40.0f)}) {
    cameraInfoItem& step = *steps->emplace_back(std::make_shared<cameraInfoItem>());
    step.Id = id;
    step.dist = dist;
    step.fov = fov;
    step.dxf = dist * fov;
  }
  camera.ResetCamera(steps);
}

TEST(WorldCameraZoom, TheWorldTableMapsAndClamps) {
  WorldCamera& camera = MakeWorldCamera();
  // The field of view is 30 throughout, so 5400 gives a distance of 180. The outer two rows are
  // clamped: 1000 rises to 1590, which is 53 * 30, and 100000 falls to 72750.
  for (const auto& [dxf, dist] : {std::pair(1000.0f, 53.0f), {5400, 180}, {10000, 333.333f}, {100000, 2425}}) {
    EXPECT_TRUE(Near(LensAt(camera, dxf), {dist, 30})) << dxf;
  }
  camera.customMaxDxf = 4500;
  EXPECT_TRUE(Near(LensAt(camera, 9000), {150, 30}));
  // The custom maximum of 4500 is still set, so the two bounds now contradict each other. The
  // result of 200 is 6000 / 30.
  camera.customMinDxf = 6000;
  EXPECT_TRUE(Near(LensAt(camera, 2000), {200, 30})) << "the minimum wins";

  LogCapture log;
  EXPECT_EQ(camera.getCameraDxf("nowhere"), 0);
  EXPECT_TRUE(log.Has("error id:nowhere on getCameraDxf!!!!!!"));
}

TEST(WorldCameraZoom, TheCityTableIsSearchedInListOrderAndHasItsPresets) {
  WorldCamera& camera = MakeWorldCamera(880, false);
  // The city's field of view is 8, so 700 / 8 gives 87.5. After the state change below, 5000 is
  // held to 960, a distance of 120.
  EXPECT_TRUE(Near(LensAt(camera, 700), {87.5f, 8}));
  EXPECT_TRUE(Near(LensAt(camera, 950), {118.75f, 8}));

  camera.SetCameraState(true, false);
  EXPECT_EQ(Common::GetLodDistance(), 640);
  EXPECT_TRUE(Near(LensAt(camera, 5000), {120, 8}));
  camera.SetCameraState(false, true);
  // The new state takes effect in two stages: the zoom still reads 640 right after the call and
  // drops to 440 in the next frame.
  EXPECT_EQ(camera.getCurrentCameraDxf(), 640);
  Step();
  EXPECT_EQ(camera.getCurrentCameraDxf(), 440);
}

TEST(WorldCameraZoom, DistanceAndFieldOfViewChangeTogetherAndTheAnchorHolds) {
  WorldCamera& camera = MakeWorldCamera();
  UseWideningSteps(camera);
  // Halfway between the ends, distance is 150 and field of view 25, whose product is 3750.
  // Interpolating by zoom itself would miss this, since 3750 is about a third of the way from 500
  // to 10000.
  EXPECT_TRUE(Near(LensAt(camera, 3750), {150, 25}));

  const Vector2 anchor{1000, 600};
  const Vector3 ground = GroundUnder(camera, anchor);
  camera.SetCameraDxfAtScreenPos(1000, 200, anchor, nullptr);
  StepSeconds(0.3);
  EXPECT_NEAR(LodManager().GetLodDistance(), 1000, 0.01f);
  EXPECT_TRUE(Near(GroundUnder(camera, anchor), ground, 0.02f));
}

TEST(WorldCameraZoom, ResettingToItsOwnListKeepsIt) {
  WorldCamera& camera = MakeWorldCamera();
  // The argument is the very list the camera holds, so a reset that emptied its own list before
  // reading the new one would lose every step.
  camera.ResetCamera(camera.cameraInfoList);
  EXPECT_TRUE(Near(LensAt(camera, 5400), {180, 30}));
}

TEST(WorldCameraZoom, ARaisedMinimumIsFollowedAtTheNextPlacement) {
  WorldCamera& camera = MakeWorldCamera(1590);
  camera.setAdditionHeightForMinDxf(500);
  // Raising the minimum moves nothing by itself. The next placement applies it: 1590 + 500 = 2090,
  // a distance of 2090 / 30.
  EXPECT_EQ(camera.getCurrentCameraDxf(), 1590);
  camera.ViewTerrainPos(100, 0, 100, 0, nullptr);
  EXPECT_NEAR(LodManager().GetLodDistance(), 2090, 0.01f);
  EXPECT_NEAR(Distance(camera.GetTransform().Position(), {100, 0, 100}), 2090.0f / 30, 0.01f);

  StepSeconds(2);
  EXPECT_FALSE(camera.IsSlipping()) << "rounding must not keep a spring-back alive";
}

class WorldCameraTouch : public testing::Test {
 protected:
  WorldCameraTouch() {
    Tolvane::InputManager::IsBgActived = true;
    // The listener captures the address of the vector, so clicks accumulate over a whole test and
    // the expected totals are running ones.
    camera.AddMapClickListner([clicks = &clicks](float x, float z) { clicks->push_back({x, 0, z}); });
    Step();
  }

  /// Presses the middle and moves by `step` in each of six frames.
  static Vector2 Swipe(Vector2 step) {
    Vector2 point = kMiddle;
    Press(point);
    for (int frame = 0; frame < 6; ++frame) Drag(point += step);
    // The finger is still down on return. The caller gets the last point so that it can lift there
    // without adding movement.
    return point;
  }

  WorldCamera& camera = MakeWorldCamera();
  std::vector<Vector3> clicks;
};

TEST_F(WorldCameraTouch, TheGroundStaysUnderTheFingerAndGlidesOnAfterAFling) {
  const Vector2 end = Swipe({-30, 0});
  EXPECT_TRUE(Near(GroundUnder(camera, end), kHome, 0.01f));
  const float dragged = camera.viewCenter.x - kHome.x;

  Lift(end);
  StepSeconds(1.5);
  EXPECT_FALSE(camera.IsSlipping());
  const float glided = camera.viewCenter.x - kHome.x - dragged;
  // Six frames last 100 milliseconds, so dragged / 100 is the speed per millisecond, and 180 is
  // the decay time in milliseconds.
  EXPECT_NEAR(glided, dragged / 100 * 180, dragged * 0.15f) << "its speed times the decay time";
  EXPECT_TRUE(clicks.empty());
  StepSeconds(1);
  EXPECT_EQ(AllocationsIn([] { Step(10); }), 0);
}

TEST_F(WorldCameraTouch, AFingerThatRestedLeavesNoGlide) {
  const Vector2 end = Swipe({-30, 10});
  // The pause lets the measured speed run out before the lift, so the centre must match exactly,
  // not roughly.
  StepSeconds(0.15);
  const Vector3 centre = camera.viewCenter;
  Lift(end);
  Step(10);
  EXPECT_EQ(camera.viewCenter, centre);
}

TEST_F(WorldCameraTouch, OnlyAShortTapThatIsAllowedClicks) {
  Tap(kMiddle);
  ASSERT_EQ(clicks.size(), 1);
  EXPECT_TRUE(Near(clicks[0], kHome, 0.01f));

  // Both touches end 9 pixels away in y. With 9 in x as well the touch still clicks, although the
  // straight distance is about 12.7, while 10 in x does not. The total therefore stays at 2.
  for (const auto& [strayed, total] : {std::pair(9, 2u), {10, 2}}) {
    camera.OnTouchBegan(500, 300);
    camera.OnTouchEnded(500 + strayed, 309);
    EXPECT_EQ(clicks.size(), total);
  }
  camera.canClick = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks.size(), 2);
}

TEST_F(WorldCameraTouch, ACanvasButtonTakesTheTapUnlessItsNameSaysOtherwise) {
  const auto cover = Spawn(R"({"type": "Template", "components": [{"type": "Engine.Canvas"}, {"type": "Engine.Image"},
      {"type": "Engine.Button"}]})");
  Step();
  // Totals run on from row to row. The plain name swallows the tap, the second lets it through,
  // and the third lets it through even with canClick off.
  for (const auto& [name, canClick, total] :
       {std::tuple("Shop", true, 0u), {"ALLOW_MAP_CLICK", true, 1}, {"BLOCK_UI_ONLY_WITH_ARROW", false, 2}}) {
    cover->SetName(name);
    camera.canClick = canClick;
    Tap(kMiddle);
    EXPECT_EQ(clicks.size(), total) << name;
  }
}

TEST_F(WorldCameraTouch, AHardStopHoldsADragJustBeyondTheBound) {
  // The bound is put at the starting point, so any drag to the left pushes past it at once.
  // Movement in x is held near 5.5 while z goes on.
  camera.worldMaxX = kHome.x;
  Swipe({-20, 20});
  EXPECT_NEAR(camera.viewCenter.x, kHome.x + 5.5f, 0.5f);
  EXPECT_LT(camera.viewCenter.z, kHome.z - 15) << "it slides along the bound";
}

TEST_F(WorldCameraTouch, ARubberBandStretchesAndReturnsInTime) {
  camera.worldMaxX = kHome.x;
  camera.enableReboundXY = true;
  const Vector2 end = Swipe({-40, 0});
  EXPECT_GT(camera.viewCenter.x, kHome.x + 10);
  EXPECT_LT(camera.viewCenter.x, kHome.x + 26.67f);
  // Resting first removes the glide, so what follows the lift is purely the return to the bound,
  // which must be exact within 0.17 seconds.
  StepSeconds(0.15);
  Lift(end);
  StepSeconds(0.17);
  EXPECT_EQ(camera.viewCenter.x, kHome.x);
}

TEST_F(WorldCameraTouch, APinchZoomsAboutItsCentreAndSetsTheBounds) {
  // This curve returns its input plus 0.5. The pinch halves the zoom from 6000 to 3000, a distance
  // of 100, so the curve gives 100.5 and the bound becomes 100.
  camera.worldXCurve = Engine::AnimationCurve::Linear(0, 0.5f, 400, 400.5f);
  camera.worldYCurve = Engine::AnimationCurve::Linear(0, 101, 1, 101);
  const Vector3 ground = GroundUnder(camera, {900, 500});
  camera.OnTouchZoomedBegin(-1, -1);
  camera.OnTouchZoomed(900, 500, 0.5f);

  EXPECT_EQ(LodManager().GetLodDistance(), 3000);
  EXPECT_TRUE(Near(GroundUnder(camera, {900, 500}), ground, 0.01f));
  EXPECT_EQ(camera.worldMinX, 100) << "halves go to the even neighbour";
  EXPECT_EQ(camera.worldMaxX, 7100);
  EXPECT_EQ(camera.worldMaxY, 7028);
}

TEST_F(WorldCameraTouch, TheWheelZoomsIn) {
  // The pointer is moved first so that the wheel acts over the middle of the map.
  Engine::Input::Submit({Engine::InputEvent::Kind::MouseMove, 0, kMiddle});
  Engine::Input::Submit({Engine::InputEvent::Kind::Wheel, 0, {0, 2}});
  StepSeconds(1);
  EXPECT_LT(camera.getCurrentCameraDxf(), 5500);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(WorldCameraTouch, AScriptedWheelAsTheDocsWriteItZoomsOut) {
  Engine::Input::Submit({Engine::InputEvent::Kind::MouseMove, 0, kMiddle});
  const float before = camera.getCurrentCameraDxf();
  // Scripts pass the wheel amount as two plain numbers, x and then y, where C++ passes a vector. A
  // negative y has to enlarge the zoom value by over a tenth.
  RunLua("Host.Engine.Input.Submit(Host.Engine.Input.Kind.Wheel, 0, 0, -2)");
  StepSeconds(1);
  EXPECT_GT(camera.getCurrentCameraDxf(), before * 1.1f);
}

TEST_F(WorldCameraTouch, APinchAgainstARaisedMinimumStaysFinite) {
  camera.SetCameraDxf(1590, 0, nullptr);
  // The minimum is raised above the current zoom without moving the camera, so the pinch begins
  // outside the allowed range. Half of 1590 is 795, and the result must land on 3000.
  camera.customMinDxf = 3000;
  camera.OnTouchZoomedBegin(-1, -1);
  camera.OnTouchZoomed(600, 300, 0.5f);
  EXPECT_EQ(camera.getCurrentCameraDxf(), 3000);
}

TEST(WorldCameraPinch, TheCitySpringsBackFromBothHardLimitsInHalfASecond) {
  WorldCamera& camera = MakeWorldCamera(640, false);
  // A rate of 0.1 asks for 64 and is stopped at 480, and a rate of 9 asks for 5760 and is stopped
  // at 1280. Halfway through the half second the zoom is midway, for example 560 between 480 and
  // 640. The second row starts from the 640 that the first one settled at.
  for (const auto& [rate, hard, soft] : {std::tuple(0.1f, 480.0f, 640.0f), {9, 1280, 1120}}) {
    camera.OnTouchZoomedBegin(-1, -1);
    camera.OnTouchZoomed(667, 375, rate);
    EXPECT_EQ(camera.getCurrentCameraDxf(), hard);
    StepSeconds(0.25);
    EXPECT_NEAR(camera.getCurrentCameraDxf(), (hard + soft) / 2, 6);
    StepSeconds(0.3);
    EXPECT_NEAR(LodManager().GetLodDistance(), soft, 0.01f);
  }
}

TEST(WorldCameraMoves, AMoveEasesKeepsTheInterfaceOffAndNeverCrawls) {
  const auto events = Make<Engine::EventSystem>("EventSystem");
  WorldCamera& camera = MakeWorldCamera();
  int done = 0;
  camera.ViewTerrainPos(3700, 0, 3600, 1000, [&] { ++done; });
  EXPECT_FALSE(events->Enabled());
  StepSeconds(0.7);
  EXPECT_NEAR(camera.viewCenter.x, 3670, 1);
  StepSeconds(0.32);
  EXPECT_TRUE(done == 1 && events->Enabled());

  // The move covers just 2 units, so it is shortened: although 1000 milliseconds are requested, it
  // is halfway after 0.2 seconds and done by 0.42.
  camera.ViewTerrainPosCurve(3702, 0, 3600, 1000, std::vector<float>{0, 1}, [&] { ++done; });
  StepSeconds(0.2);
  EXPECT_NEAR(camera.viewCenter.x, 3701, 0.1f);
  StepSeconds(0.22);
  EXPECT_EQ(done, 2);
}

TEST(WorldCameraMoves, ASecondMoveJumpsAndASecondZoomIsDropped) {
  WorldCamera& camera = MakeWorldCamera();
  std::string calls;
  camera.ViewTerrainPos(0, 0, 0, 500, [&] { calls += "a"; });
  // A move started while another runs is placed at once, with x 9000 cut to the map's 7200. The
  // replaced move's callback is not called, so "a" is missing from the result.
  camera.ViewTerrainPos(9000, 0, 50, 500, [&] { calls += "b"; });
  EXPECT_EQ(camera.viewCenter, (Vector3{7200, 0, 50}));
  camera.SetCameraDxf(3000, 100, [&] { calls += "c"; });
  camera.SetCameraDxf(9000, 0, [&] { calls += "d"; });
  StepSeconds(1);
  // A zoom that is not a number is ignored along with its callback and leaves 3000 in place. The
  // zoom to 9000 was dropped for a different reason: another was still running.
  camera.SetCameraDxf(std::nanf(""), 0, [&] { calls += "e"; });
  EXPECT_EQ(calls, "bc");
  EXPECT_EQ(camera.getCurrentCameraDxf(), 3000);
}

TEST(WorldCameraMoves, ListenersHearTheGoalThenACountdownThenTheIdleSecond) {
  WorldCamera& camera = MakeWorldCamera();
  StepSeconds(10.1);
  std::vector<float> heard;
  camera.AddViewChange([&](float x, float, float) { heard.push_back(x); });
  camera.ViewTerrainPos(100, 0, 100, 50, nullptr);
  StepSeconds(0.3);
  // The first report carries the goal, not the position on the way there.
  EXPECT_EQ(heard.front(), 100);

  heard.clear();
  StepSeconds(3);
  // About 10.4 seconds have passed when counting starts. Half a second of frames at 60 a second
  // gives 30, plus one for the end of the range.
  EXPECT_NEAR(heard.size(), 31, 1) << "every frame from 10.5 s to 11 s";
}

TEST(WorldCameraMoves, TheScriptsHearOfTouchesAndOfThePointAhead) {
  StartGame();
  WorldCamera& camera = MakeWorldCamera();
  Game().Global().Set("camera", camera);
  // The `world` table is missing at this point, so binding the script functions has to raise an
  // error. It is called again once the table exists.
  EXPECT_NE(ErrorOf([&] { camera.InitLuaFunction(); }), "");
  Game().DoString(R"(
    world = {worldMgr = {OnCameraTouchHandler = note, OnViewChanged = function(x, z, dxf, x2)
      note(("ahead %.0f at %.0f %s"):format(x - camera:GetViewCenter().x, dxf, x == x2))
    end}}
    camera.gridSize = Host.Engine.Vector2(100, 100)
    camera:InitLuaFunction()
    camera:OnTouchBegan(600, 375) camera:OnTouchMoved(500, 375) camera:OnTouchEnded(500, 375)
    camera:ClearLuaFunction()
    camera:OnTouchEnded(1, 1))");
  // Moving the finger reports the view change before the touch itself. The last touch comes after
  // ClearLuaFunction and adds nothing.
  EXPECT_EQ(Notes(), "1 600 375, ahead 20 at 6000 true, 2 500 375, 3 500 375");
}

TEST(WorldCameraLife, ItHoldsTheStageCameraAndTheInterfaceOnlyWhileItLives) {
  const auto events = Make<Engine::EventSystem>("EventSystem");
  WorldCamera& camera = MakeWorldCamera();
  const auto stage = Engine::Toolkit::Stage::GetCamera();
  // The second camera must not disturb the first one's hold on the stage camera, which stays an
  // overlay.
  Make<WorldCamera>("a duplicate");
  EXPECT_EQ(stage->renderType, Engine::CameraRenderType::Overlay);

  camera.SetCameraDxf(3000, 5000, nullptr);
  // The callback destroys the camera from within its own move, while a five-second zoom is still
  // running. The stage camera and the event system must both be given back all the same.
  camera.ViewTerrainPos(0, 0, 0, 1, [&] { DestroyImmediate(camera.GetGameObject()); });
  Step(2);
  EXPECT_EQ(stage->renderType, Engine::CameraRenderType::Base);
  EXPECT_TRUE(events->Enabled());
}

}  // namespace
}  // namespace Client
