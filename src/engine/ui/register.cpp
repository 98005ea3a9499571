/*
 * Enters the enums, the event data and the components of the UI into the type registry under their
 * `Engine.` names, then hooks press delivery into the frame.
 */
#include "engine/ui/register.h"

#include "engine/reflect/type.h"
#include "engine/scene/frame.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh.h"

namespace Engine {

// Meant to run once, since each call adds `DeliverPresses` to the input phase again.
void RegisterUi() {
  using enum TextAnchor;
  RegisterEnum<TextAnchor>("Engine.TextAnchor", {{"UpperLeft", UpperLeft},
                                                 {"UpperCenter", UpperCenter},
                                                 {"UpperRight", UpperRight},
                                                 {"MiddleLeft", MiddleLeft},
                                                 {"MiddleCenter", MiddleCenter},
                                                 {"MiddleRight", MiddleRight},
                                                 {"LowerLeft", LowerLeft},
                                                 {"LowerCenter", LowerCenter},
                                                 {"LowerRight", LowerRight}});
  RegisterEnum<RenderMode>("Engine.RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                 {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
  // This plain struct has no `Describe` of its own, so its fields are listed here, both visible to
  // Lua.
  Register<PointerEventData>("Engine.PointerEventData")
      .Field("pointerId", &PointerEventData::pointerId, kVisibleToLua)
      .Field("position", &PointerEventData::position, kVisibleToLua);

  // The second type argument names the base. `Graphic` is entered before `Image`, `RawImage` and
  // `Text`, which derive from it; keep a base ahead of its derived types when adding one.
  Register<RectTransform, Transform>("Engine.RectTransform");
  Register<Canvas, Renderer>("Engine.Canvas");
  Register<CanvasScaler, Behaviour>("Engine.CanvasScaler");
  Register<CanvasGroup, Behaviour>("Engine.CanvasGroup");
  Register<Graphic, Behaviour>("Engine.Graphic");
  Register<Image, Graphic>("Engine.Image");
  Register<RawImage, Graphic>("Engine.RawImage");
  Register<Text, Graphic>("Engine.Text");
  Register<Button, Behaviour>("Engine.Button");
  Register<EventSystem, Behaviour>("Engine.EventSystem");
  Register<TextMesh, Renderer>("Engine.TextMesh");
  // Joins the input phase, so handlers have run by the time the frame reaches `Update`.
  Frame::On(Frame::Phase::Input).Add(&EventSystem::DeliverPresses);
}

}  // namespace Engine
