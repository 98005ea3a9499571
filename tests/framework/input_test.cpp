// Touch input, gestures, and what else needs colliders.
#include <gmock/gmock.h>

#include "content/resources/assets_util.h"
#include "engine/device/device.h"
#include "engine/lua/lua_env.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/scene/frame.h"
#include "engine/toolkit/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/input/gesture_manager.h"
#include "framework/input/input_handler.h"
#include "framework/input/input_manager.h"
#include "framework/utils/common.h"
#include "framework/utils/core_utils.h"
#include "framework/utils/math_extension.h"
#include "support/content_support.h"
#include "support/input_support.h"
#include "support/picture.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Testing::Drag;
using Testing::Lift;
using Testing::Press;
using Testing::Step;
using Tolvane::CoreUtils;
using Tolvane::InputManager;

// Tests in this file share this string, so what one leaves unread would appear in the next one's
// first check.
std::string g_trace;

std::string TakeTrace() { return std::exchange(g_trace, ""); }

// Just x is recorded, so the tests tell positions apart by x and mostly keep y at 100.
InputManager::PointListener NotePoint(const char* name) {
  return [name](int x, int /*y*/) { g_trace += fmt::format("{}{} ", name, x); };
}
// An empty id leaves nothing after the colon, as in "end: ", which is how a pick without an object
// reads in a trace.
InputManager::PickListener NotePick(const char* name) {
  return
      [name](int, int, const std::string& id, Engine::Ref<GameObject>) { g_trace += fmt::format("{}:{} ", name, id); };
}

/// A box of 20 units, under an object that gives it its id.
Engine::Ref<Engine::BoxCollider> MakeBox(const char* id, Vector3 position) {
  const auto box = Testing::Make<Engine::BoxCollider>("Body", GameObject::Create(id)->GetTransform());
  // The position is the centre, so the faces lie 10 units to either side: a box at z = 50 reaches
  // from 40 to 60.
  box->GetTransform().SetPosition(position);
  box->GetTransform().SetLocalScale(Vector3::One() * 20);
  return box;
}

class TouchInput : public testing::Test {
 protected:
  void SetUp() override {
    const auto background = Testing::Make<Engine::Canvas>();
    background->GetGameObject().AddComponent<Engine::Image>();
    background->GetGameObject().AddComponent<Tolvane::InputHandler>();
    // Nothing else in this fixture drives the manager, and time-based reports such as a held press
    // depend on its Update being called each frame.
    Engine::Frame::On(Engine::Frame::Phase::Late).Add([] { CoreUtils::inputManager()->Update(); });

    const auto panel = std::make_shared<Engine::Toolkit::Container>();  // covers the screen left of x = 50
    panel->SetSize({50, 750});
    panel->opaque = true;
    Engine::Toolkit::Stage::Root().AddChild(*panel);
    Step();
  }

  // Bound while the fixture is constructed, before SetUp runs, so the manager exists by the time
  // the handler is added.
  InputManager& m_input = *CoreUtils::inputManager();
};

TEST_F(TouchInput, APressBeginsMovesIsHeldAndEnds) {
  m_input.AddTouch2DEvent(NotePoint("begin"), NotePoint("move"), NotePoint("end"), NotePoint("held"));
  Press({100, 100});
  Drag({101, 100});
  // The time to a held press falls between this step and the next: silent after 0.39 seconds, and
  // called more than once by 0.49. The held reports carry the last position, 101, not that of the
  // press.
  Testing::StepSeconds(0.39);
  EXPECT_EQ(TakeTrace(), "begin100 move101 ");
  Testing::StepSeconds(0.1);
  EXPECT_THAT(TakeTrace(), testing::StartsWith("held101 held101 "));
  Lift({101, 100});
  EXPECT_EQ(TakeTrace(), "end101 ");
}

TEST_F(TouchInput, APressOnTheInterfaceIsGatedUntilItMovesOff) {
  m_input.AddTouch2DEvent(NotePoint("begin"), NotePoint("move"), NotePoint("end"));
  // The capitals mark the listeners that hear touches over the interface as well. At x = 10 and 20
  // the panel covers the finger and they alone are called; from x = 60 both sets are. The gated
  // set thus gets a move and an end without a begin.
  m_input.AddTouchEvent(NotePoint("BEGIN"), NotePoint("MOVE"), NotePoint("END"));
  Press({10, 100});
  Drag({20, 100});
  Drag({60, 100});
  Lift({60, 100});
  EXPECT_EQ(TakeTrace(), "BEGIN10 MOVE20 move60 MOVE60 end60 END60 ");
}

TEST_F(TouchInput, ThePinchRatioLagsOneReport) {
  m_input.AddTouchZoomEvent(NotePoint("pinch"),
                            [](int x, int, float ratio) { g_trace += fmt::format("{}x{} ", x, ratio); });
  Press({100, 100}, 0);
  Press({200, 100}, 1);
  // The first drag starts the pinch, reported with x = -1. The next two report the midpoint: (100
  // + 300) / 2 = 200 and (100 + 500) / 2 = 300. At the first of them the fingers have gone from
  // about 100 apart to 200 and the ratio still reads 1; 0.5 comes with the following report.
  for (const float x : {201.0f, 300.0f, 500.0f}) Drag({x, 100}, 1);
  EXPECT_EQ(TakeTrace(), "pinch-1 200x1 300x0.5 ");
  // A third finger breaks the pinch off. Once it is lifted, the two that remain start a new one,
  // without a ratio report yet.
  Press({600, 100}, 2);
  Lift({600, 100}, 2);
  Step();
  EXPECT_EQ(TakeTrace(), "pinch-1 ");
}

TEST_F(TouchInput, ABeginPicksTheLastHitAndAnEndTheFirst) {
  Testing::MakePixelCamera();
  // Both boxes lie on the same line of sight, so a ray through (100, 100) hits Near first and Far
  // last.
  MakeBox("Near", {100, 100, -70});
  MakeBox("Far", {100, 100, 50});
  m_input.SetTouch3DEvent(NotePick("begin"), NotePick("hit"), NotePick("end"), NotePick("outside"),
                          [] { g_trace += "empty "; });
  Testing::Tap({100, 100});
  EXPECT_EQ(TakeTrace(), "begin:Far hit:Near end:Near ");
  // Released away from the boxes, the press reports the object it began on as outside, and the end
  // has no object to name.
  Press({100, 100});
  Lift({300, 100});
  EXPECT_EQ(TakeTrace(), "begin:Far outside:Far end: ");
  Testing::Tap({300, 100});
  EXPECT_EQ(TakeTrace(), "empty end: ");

  m_input.SetTouch3DRPGEvent(NotePick("battle"), {}, {}, {}, {});
  // The core is cleared from inside a listener, while the manager is still handing out the touch.
  // The first tap has to finish without harm, and the second finds no listener left, so "battle"
  // appears once. The empty listeners passed here must be skipped.
  m_input.AddTouchEvent({}, {}, [](int, int) { CoreUtils::ClearCore(); });
  Testing::Tap({100, 100});
  Testing::Tap({100, 100});
  EXPECT_EQ(TakeTrace(), "battle:Near ");
}

TEST(Gestures, ClicksAreShortAndStill) {
  const auto gestures = Tolvane::GestureManager::Instance();
  gestures->AddCallBack({}, {}, {}, [](Vector3 at) { g_trace += fmt::format("click{} ", at.x); });
  gestures->OnTouchDoubleClick.Add([](Vector3) { g_trace += "double "; });
  // A tap lasts the given number of frames and lifts drift units to the right of where it began.
  const auto tap = [](int frames, float drift) {
    Press({100, 100});
    Step(frames - 1);
    Lift({100 + drift, 100});
  };
  // Sixteen frames are too long for a click, and a drift of 10 is too far.
  tap(16, 0);
  tap(1, 10);
  EXPECT_EQ(TakeTrace(), "");
  // Fourteen frames and a drift of 9 still count, and the click is reported where the press began,
  // at 100 and not at 109. The second click follows closely and makes a double; the third counts
  // as a single again.
  tap(14, 9);
  tap(5, 0);
  tap(14, 0);
  EXPECT_EQ(TakeTrace(), "click100 click100 double click100 ");
}

// The manager has a creation step of its own, which keeps a second one; the instance stays the first while it lives.
TEST(Gestures, ASecondManagerIsKeptAndWorksOnItsOwn) {
  // The two managers are stored in Lua globals so that the native part of the test can fetch them
  // below.
  Testing::RunLua(R"(
    local Gestures = Host.Tolvane.GestureManager
    first = Gestures.Instance(false)
    second = Host.Engine.GameObject("x"):AddComponent(typeof(Gestures))
    assert(second ~= nil and second ~= first and second.gameObject.name == "x")
    assert(Gestures.Instance(false) == first and not second.EnableTouch)
  )");
  const auto first = Testing::Lua().Global().Get<Engine::Ref<Tolvane::GestureManager>>("first");
  const auto second = Testing::Lua().Global().Get<Engine::Ref<Tolvane::GestureManager>>("second");
  for (const auto& [manager, name] : {std::pair{first, "first"}, {second, "second"}}) {
    manager->AddCallBack({}, {}, {}, [name](Vector3) { g_trace += fmt::format("{} ", name); });
  }
  Press({100, 100});
  Lift({100, 100});
  EXPECT_EQ(TakeTrace(), "first second ");

  Engine::DestroyImmediate(first.Get());
  EXPECT_EQ(Tolvane::GestureManager::Instance(), second) << "a destroyed instance counts as none";
  // A count of one shows that Instance took over the surviving manager and did not create a third.
  EXPECT_EQ(Engine::FindObjectsOfType(Engine::TypeOf<Tolvane::GestureManager>()).size(), 1U);
}

TEST(Gestures, TheBackKeyIsAndroidsAlone) {
  struct Phone : Engine::Device {
    Engine::Platform GetPlatform() const override { return Engine::Platform::Android; }
  };
  Tolvane::GestureManager::Instance()->OnAndroidEscape = [] { g_trace += "back"; };
  // The first round runs on the default device and expects silence. The phone is installed at the
  // end of that round, so the second one sees Android.
  for (const char* expected : {"", "back"}) {
    Testing::Finger(Engine::InputEvent::Kind::KeyDown, {}, static_cast<int>(Engine::KeyCode::Escape));
    Testing::Finger(Engine::InputEvent::Kind::KeyUp, {}, static_cast<int>(Engine::KeyCode::Escape));
    EXPECT_EQ(TakeTrace(), expected);
    Engine::Device::Install(std::make_unique<Phone>());
  }
}

TEST(Gestures, RaysSeeOneLayer) {
  const auto gestures = Tolvane::GestureManager::Instance();
  MakeBox("Crate", {100, 100, 50})->GetGameObject().SetLayer(9);
  // Without a scene camera there is no ray to cast, and the result is empty rather than a list of
  // no hits.
  EXPECT_FALSE(gestures->GetScreenHitGameObjects({100, 100, 0}, 500, 9));
  gestures->SetSceneCam(Testing::MakePixelCamera());
  // Layer numbers wrap at 32, so 41 selects layer 9 again.
  EXPECT_EQ(gestures->GetScreenHitGameObjects({100, 100, 0}, 500, 9 + 32)->size(), 1U);
  // The hit lies on the face towards the camera: 50 - 10 = 40.
  EXPECT_TRUE(Testing::Near(gestures->GetHitPosition({100, 100, 0}, 9), {100, 100, 40}, 0.1f));
  const Testing::LogCapture log;
  // The box is on layer 9, so a ray for layer 8 misses it and returns the zero vector, with a log
  // message to tell that from a real hit at the origin.
  EXPECT_EQ(gestures->GetHitPosition({100, 100, 0}, 8), Vector3());
  EXPECT_TRUE(log.Has("什么都没碰到"));
}

TEST(Toolkits, NearestVertexSearchesTheFirstMeshUntilCleared) {
  using Client::Utils::MathExtension;
  Engine::Mesh first;
  Engine::Mesh second;
  first.SetVertices(std::vector<Vector3>{{1, 0, 0}, {-1, 0, 0}});
  second.SetVertices(std::vector<Vector3>{{0, 5, 0}});
  Engine::Transform& holder = GameObject::Create()->GetTransform();
  holder.SetPosition({10, 0, 0});
  // With the holder at x = 10 the vertices stand at 11 and 9, and 9 is nearer to the origin.
  EXPECT_EQ(MathExtension::NearestVertexTo(holder, first, {}), (Vector3{9, 0, 0}));
  // The first mesh's vertices are kept between calls, so the second mesh is ignored until
  // ClearMesh, after which its vertex at (10, 5, 0) is found.
  EXPECT_EQ(MathExtension::NearestVertexTo(holder, second, {}), (Vector3{9, 0, 0}));
  MathExtension::ClearMesh();
  EXPECT_EQ(MathExtension::NearestVertexTo(holder, second, {}), (Vector3{10, 5, 0}));
}

TEST(Toolkits, DestroyAllChildObjRecyclesEveryPooledChild) {
  Testing::UseContent({{"Assets/a.prefab", R"({"type": "Template", "components": [{"type": "ObjectPoolItem"}]})"}});
  const auto holder = GameObject::Create();
  // Several children are needed here. If recycling takes a child off the holder during a forward
  // walk by index, every other one is skipped, and two of the four would remain.
  for (int i = 0; i < 4; ++i) {
    Tolvane::AssetsUtil::Handle item;
    Tolvane::AssetsUtil::LoadGameObject(0, "Assets/a.prefab", &item);
    item->GetGameObject()->GetTransform().SetParent(holder->GetTransform());
  }
  Client::Common::DestroyAllChildObj(holder);
  EXPECT_EQ(holder->GetTransform().ChildCount(), 0);
}

}  // namespace
