/*
 * Draws trees of interface elements and finds those under a point. Raycast and Draw share
 * VisitGraphics, which walks down from a root canvas and gathers each element's matrix to pixels,
 * its alpha and whether it takes pointers, so hits follow the drawing order. Fit runs on enabling
 * and in each LateUpdate and sets the root's rectangle to cover its screen or camera. PixelSize
 * and the factor from an enabled CanvasScaler decide the units for all of this.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/base/function_ref.h"
#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/core/brush.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Rectangles here have y upward, while brushes have it downward. Draw flips the brush and hands
// over the negated top: a rectangle from y 10 to 30 is passed as y -30 with height 20, which the
// flip turns back into 30 down to 10.
constexpr Matrix4 kFlipY{{{{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}};

// OnEnable adds a canvas and OnDisable erases it, which keeps these bare pointers to enabled
// canvases.
struct EnabledCanvases : std::vector<Canvas*> {};

/// What an element inherits from those above it.
struct Placement {
  Matrix4 to_pixels;
  float alpha = 1;
  bool takes_pointers = true;
};

using GraphicVisitor = FunctionRef<void(Graphic&, const Rect&, const Placement&)>;

/// In drawing order.
void VisitGraphics(Transform& node, Placement placement, GraphicVisitor visit) {
  // The placement is this call's own copy, so a group affects its object and those below, not its
  // siblings. Alphas multiply, 0.5 within 0.5 giving 0.25, and once pointers are refused no group
  // further down can allow them again.
  if (const auto group = node.GetComponent<CanvasGroup>(); group && group->Enabled()) {
    placement.alpha *= group->Alpha();
    placement.takes_pointers = placement.takes_pointers && group->blocksRaycasts;
  }
  const auto graphic = node.GetComponent<Graphic>();
  const RectTransform* own_rect = AsRect(node);
  // A disabled graphic is passed over, but its children are still visited.
  if (graphic && own_rect && graphic->Enabled()) visit(*graphic, own_rect->GetRect(), placement);

  for (Transform& child : node.Children()) {
    // Its own flag is enough, as the walk never gets below an inactive object.
    if (!child.GetGameObject().ActiveSelf()) continue;
    const RectTransform* rect = AsRect(child);
    const Matrix4 to_parent =
        rect ? rect->ToParent() : Matrix4::TRS(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    VisitGraphics(child, {placement.to_pixels * to_parent, placement.alpha, placement.takes_pointers}, visit);
  }
}

bool Covers(const Rect& rect, const Matrix4& to_pixels, Vector2 pixel) {
  // The pixel is brought into the element's space, where the rectangle is upright even if the
  // element is rotated.
  const Matrix4 from_pixels = to_pixels.Inverse();
  // An inverse of a placement has 1 here; a 0 marks one that could not be inverted, as under a
  // scale of zero, and such an element covers nothing.
  const bool collapsed = from_pixels.columns[3].w == 0;
  return !collapsed && rect.Contains(from_pixels.MultiplyPoint({pixel.x, pixel.y, 0}).XY());
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("renderMode", &Canvas::renderMode, kVisibleToLua)
      .Field("worldCamera", &Canvas::worldCamera, kVisibleToLua)
      .Field("planeDistance", &Canvas::planeDistance, kVisibleToLua)
      .Property("scaleFactor", &Canvas::ScaleFactor);
}

std::vector<Ref<GameObject>> Canvas::Raycast(Vector2 screen_point) {
  // A copy, so that sorting leaves the shared list in the order of enabling, which settles ties in
  // the stable sort. False sorts before true, so an overlay of order 0 still comes after a camera
  // canvas of order 5.
  std::vector<Canvas*> canvases = Lasting<EnabledCanvases>();
  std::ranges::stable_sort(canvases, {},
                           [](Canvas* canvas) { return std::pair(canvas->IsScreenOverlay(), canvas->sortingOrder); });
  std::vector<Ref<GameObject>> hits;
  for (const Canvas* canvas : canvases) {
    const Camera* camera = canvas->DrawingCamera();
    // A nested canvas is already covered by the walk from its root, and one that draws into a
    // texture is not on the screen.
    if (!canvas->IsRoot() || (camera && camera->targetTexture)) continue;
    VisitGraphics(
        canvas->GetTransform(), {canvas->ToPixels()},
        [&](Graphic& graphic, const Rect& rect, const Placement& placement) {
          if (graphic.raycastTarget && placement.takes_pointers && Covers(rect, placement.to_pixels, screen_point)) {
            hits.emplace_back(graphic.GetGameObject());
          }
        });
  }
  std::ranges::reverse(hits);
  return hits;
}

float Canvas::ScaleFactor() const {
  const auto scaler = GetComponent<CanvasScaler>();
  return scaler && scaler->Enabled() ? scaler->FactorFor(PixelSize()) : 1;
}

Vector3 Canvas::SortPoint(const Bounds& /*world_bounds*/) const { return GetTransform().Position(); }

void Canvas::Draw(Painter& painter, const Paint& paint, int /*material_index*/) {
  // An overlay's drawing camera is null, so it is drawn only when the painter has no camera
  // either.
  if (painter.GetCamera() != DrawingCamera() || !IsRoot()) return;
  const float scale = ScaleFactor();
  m_list.Clear();
  VisitGraphics(GetTransform(), {ToPixels()}, [&](Graphic& graphic, const Rect& rect, const Placement& placement) {
    const Brush brush(m_list, placement.to_pixels, scale);
    graphic.Paint(brush.Within(kFlipY, placement.alpha).With(graphic.GetMaterial().get()),
                  {rect.x, -rect.YMax(), rect.width, rect.height});
  });
  // The brushes have already placed the quads in pixels.
  painter.UsePixelSpace();
  m_list.Draw(painter, paint);
}

// Fit requires this rectangle.
void Canvas::OnCreate() { GetGameObject().GetOrAddComponent<RectTransform>(); }

void Canvas::OnEnable() {
  Renderer::OnEnable();
  Lasting<EnabledCanvases>().push_back(this);
  Fit();
}

void Canvas::OnDisable() {
  std::erase(Lasting<EnabledCanvases>(), this);
  Renderer::OnDisable();
}

bool Canvas::IsRoot() const {
  // Starts at the parent, or the search would find this canvas itself.
  const auto parent = GetTransform().Parent();
  return !parent || !parent->GetComponent<Canvas>(Search::Parents);
}

const Camera* Canvas::DrawingCamera() const {
  return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
}

Vector2 Canvas::PixelSize() const {
  const Camera* camera = DrawingCamera();
  return camera ? camera->PixelSize() : Screen::Size();
}

Matrix4 Canvas::ToPixels() const {
  const Vector2 middle = PixelSize() / 2;
  return Matrix4::TRS({middle.x, middle.y, 0}, {}, Vector3::One() * ScaleFactor());
}

void Canvas::Fit() {
  const Camera* camera = DrawingCamera();
  SetScreenOverlay(camera == nullptr);
  if (!IsRoot()) return;

  RectTransform& rect = Require(AsRect(GetTransform()), "the canvas's rectangle");
  if (camera) {
    const Vector3 middle = camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
    // The visible height at that distance, as twice the way from the middle to the top edge. If it
    // is 12 and the canvas is 600 units high, the scale becomes 0.02.
    const float height = 2 * Distance(middle, camera->ViewportToWorldPoint({0.5f, 1, planeDistance}));
    rect.SetPosition(middle);
    rect.SetRotation(camera->GetTransform().Rotation());
    rect.SetLocalScale(Vector3::One() * (height / Size().y));
  } else {
    rect.SetPosition(ToPixels().Translation());
    rect.SetRotation({});
    rect.SetLocalScale(Vector3::One() * ScaleFactor());
  }
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta(Size());
  // Last, so that the layout is rebuilt from the new size.
  rect.RebuildLayout();
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
  type.Enum<ScreenMatchMode>("ScreenMatchMode", {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                                 {"Expand", ScreenMatchMode::Expand}})
      .Field("referenceResolution", &CanvasScaler::referenceResolution, kVisibleToLua)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode, kVisibleToLua)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, kVisibleToLua);
}

float CanvasScaler::FactorFor(Vector2 pixels) const {
  // For 1600 by 900 pixels and a reference of 800 by 600 the ratios are 2 and 1.5. Matching gives
  // 2 at 0, 1.5 at 1 and about 1.73 at 0.5, a geometric blend; Expand takes 1.5, which makes the
  // canvas about 1067 by 600.
  const float by_width = pixels.x / referenceResolution.x;
  const float by_height = pixels.y / referenceResolution.y;
  const float factor = screenMatchMode == ScreenMatchMode::Expand
                           ? std::min(by_width, by_height)
                           : std::pow(by_width, 1 - matchWidthOrHeight) * std::pow(by_height, matchWidthOrHeight);
  // Size divides by this factor, so a zero, infinite or NaN result, as from an empty screen or a
  // zero reference, must not get out.
  return std::isfinite(factor) && factor > 0 ? factor : 1;
}

}  // namespace Engine
