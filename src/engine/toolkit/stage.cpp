/*
 * Keeps one tree of widgets that covers the screen, draws it and feeds it presses. The functions
 * share one state, whose root container exists from the start, while the objects that scale and
 * draw it are made when the root, the object or the camera is asked for. Uses of the root go
 * through `FittedRoot`, so it matches the screen and the design size before it is drawn, changed
 * or pressed. `DeliverPresses` first settles whether the interface is touched, and only then lets
 * listeners run.
 */
#include "engine/toolkit/stage.h"

#include <algorithm>

#include "engine/base/lasting.h"
#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/toolkit/press_router.h"
#include "engine/ui/core/brush.h"
#include "engine/ui/core/quad_list.h"
#include "engine/ui/event_system.h"

namespace Engine::Toolkit {
namespace {

constexpr float kCameraDepth = 100;

// `popup` is weak, so remembering a popup doesn't keep it alive. `object` and `camera` are empty
// until `SetUpStage` fills them.
struct StageState {
  std::shared_ptr<Container> root = std::make_shared<Container>();
  Ref<GameObject> object;
  Ref<Camera> camera;
  PressRouter presses;
  std::weak_ptr<Widget> popup;
  bool touch_on_ui = false;
};

/// Makes no objects, so drawing and the frame loop may ask.
Container& FittedRoot() {
  Container& root = *Lasting<StageState>().root;
  const float factor = Stage::ContentScaleFactor();
  root.scale = {factor, factor};
  // A screen of 2000 x 1200 with a design of 800 x 600 has the factor min(2.5, 2) = 2, so the root
  // is 1000 x 600 units: the design, and the extra width the screen has.
  if (const Vector2 size = Screen::Size() / factor; size != root.Size()) root.SetSize(size);
  return root;
}

class StageRenderer : public Renderer {
 public:
  Bounds WorldBounds() const override { return kEverywhere; }

  void Draw(Painter& painter, const Paint& paint, int /*material_index*/) override {
    // The first test matters: with no stage camera, a painter without a camera would pass the
    // second.
    if (!painter.GetCamera() || painter.GetCamera() != Toolkit::Stage::FindCamera().Get()) return;
    // Widgets count y downward and pixel space upward: on a screen 1200 high, y 200 becomes 1000.
    const Matrix4 to_pixels = Matrix4::TRS({0, Screen::Size().y, 0}, {}, {1, -1, 1});
    // The list is kept between draws, so the quads of the last one have to go first.
    m_list.Clear();
    FittedRoot().Draw(Brush(m_list, to_pixels, Toolkit::Stage::ContentScaleFactor()));
    painter.UsePixelSpace();
    m_list.Draw(painter, paint);
  }

 protected:
  const Material& DefaultMaterial() const override { return *QuadList::DefaultMaterial(); }

 private:
  QuadList m_list;
};

Ref<GameObject> MakeLastingObject(std::string name) {
  const auto object = GameObject::Create(std::move(name));
  // The stage's camera draws this layer alone, so the renderer's object has to be on it.
  object->SetLayer(Layers::kUI);
  DontDestroyOnLoad(object);
  return object;
}

StageState& SetUpStage() {
  auto& state = Lasting<StageState>();
  if (!state.object) {
    state.object = MakeLastingObject("Stage");
    state.object->AddComponent<ContentScaler>();
    state.object->AddComponent<StageRenderer>();
  }
  // Tested apart from the object, so that either can be made while the other stays.
  if (!state.camera) {
    state.camera = MakeLastingObject("Stage Camera")->AddComponent<Camera>();
    state.camera->orthographic = true;
    state.camera->depth = kCameraDepth;
    state.camera->clearFlags = CameraClearFlags::Depth;
    state.camera->cullingMask = Layers::Mask(Layers::kUI);
  }
  return state;
}

// Climbs from `hit` until it meets the popup or runs out of parents. A press inside the popup thus
// keeps it, and a null `hit` closes it.
void ClosePopupUnlessAt(const Widget* hit) {
  const auto popup = Lasting<StageState>().popup.lock();
  while (hit && hit != popup.get()) hit = hit->Parent();
  if (popup && !hit) popup->RemoveFromParent();
}

}  // namespace

void ContentScaler::Describe(Type<ContentScaler>& type) {
  type.Field("designWidth", &ContentScaler::designWidth, kVisibleToLua)
      .Field("designHeight", &ContentScaler::designHeight, kVisibleToLua);
}

float ContentScaler::Factor() const {
  // Also keeps the divisions below from meeting a zero.
  if (designWidth <= 0 || designHeight <= 0) return 1;
  const Vector2 screen = Screen::Size();
  return std::min(screen.x / static_cast<float>(designWidth), screen.y / static_cast<float>(designHeight));
}

void Stage::Describe(Type<Stage>& type) {
  type.StaticProperty("root", &Root)
      .StaticProperty("gameObject", &GetGameObject)
      .StaticProperty("camera", &GetCamera)
      .StaticProperty("contentScaleFactor", &ContentScaleFactor)
      .StaticProperty("isTouchOnUI", &IsTouchOnUI)
      .Static("SetDesignSize", &SetDesignSize)
      .Static("ToGlobal", &ToGlobal);
}

Container& Stage::Root() {
  SetUpStage();
  return FittedRoot();
}

Ref<GameObject> Stage::GetGameObject() { return SetUpStage().object; }

Ref<Camera> Stage::GetCamera() { return SetUpStage().camera; }

Ref<Camera> Stage::FindCamera() { return Lasting<StageState>().camera; }

void Stage::SetDesignSize(int width, int height) {
  const auto scaler = GetGameObject()->GetOrAddComponent<ContentScaler>();
  scaler->designWidth = width;
  scaler->designHeight = height;
  // Fits the root at once, so that sizes read right after this call are already the new ones.
  FittedRoot();
}

float Stage::ContentScaleFactor() {
  const Ref<GameObject>& object = Lasting<StageState>().object;
  const auto scaler = object ? object->GetComponent<ContentScaler>() : nullptr;
  return scaler ? scaler->Factor() : 1;
}

Vector2 Stage::ToGlobal(Vector2 screen_point) { return {screen_point.x, Screen::Size().y - screen_point.y}; }

bool Stage::IsTouchOnUI() { return Lasting<StageState>().touch_on_ui; }

void Stage::ShowPopup(Widget& popup, Vector2 global_point) {
  Container& root = Root();
  // Has to come before the new popup is remembered. A popup that is already shown is taken off
  // too, and then added again on top.
  ClosePopupUnlessAt(nullptr);
  // In a root 1000 wide, a popup 200 wide asked for at 900 moves to 800. One wider than the root
  // has a negative limit, and `Max` then puts it at 0.
  popup.position = Max(Min(root.GlobalToLocal(global_point), root.Size() - popup.Size()), Vector2());
  root.AddChild(popup);
  Lasting<StageState>().popup = Share(popup);
}

void Stage::DeliverPresses() {
  auto& state = Lasting<StageState>();
  Container& root = FittedRoot();
  const auto widget_at = [&](Vector2 screen_point) { return root.HitTest(ToGlobal(screen_point)); };
  const auto touches = Input::Presses();
  state.touch_on_ui = touches.empty() ? widget_at(Input::MousePosition()) != nullptr
                                      : std::ranges::any_of(touches, widget_at, &Touch::position);

  for (const Touch& touch : touches) {
    const Vector2 point = ToGlobal(touch.position);
    // A press refused here is not recorded, so the router passes over the finger's later moves and
    // its end.
    if (touch.phase == TouchPhase::Began && EventSystem::AcceptsPresses()) {
      ClosePopupUnlessAt(widget_at(touch.position));
      // Tested afresh, because closing the popup may have changed the tree.
      state.presses.Begin(touch.fingerId, point, widget_at(touch.position));
    } else if (touch.phase == TouchPhase::Moved) {
      state.presses.Move(touch.fingerId, point);
    } else if (touch.IsOver()) {
      // A touch that is over without `Ended` gives no widget, so the pressed ones are released but
      // none is clicked.
      state.presses.End(touch.fingerId, point, touch.phase == TouchPhase::Ended ? widget_at(touch.position) : nullptr);
    }
  }
}

}  // namespace Engine::Toolkit
