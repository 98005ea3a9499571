/*
 * Gives the toolkit's types the names and bases that reflection knows them by, then hooks presses
 * and tweens into the frame. A type whose base is also registered here comes after that base.
 */
#include "engine/toolkit/register.h"

#include "engine/reflect/type.h"
#include "engine/scene/frame.h"
#include "engine/toolkit/package.h"
#include "engine/toolkit/pictures.h"
#include "engine/toolkit/popup_menu.h"
#include "engine/toolkit/skeleton.h"
#include "engine/toolkit/stage.h"
#include "engine/toolkit/text_field.h"
#include "engine/toolkit/tweener.h"

namespace Engine {

void RegisterToolkit() {
  using namespace Toolkit;
  // `TextField` has a field of this enum, which is registered ahead of it.
  RegisterEnum<AutoSize>("Engine.Toolkit.AutoSize",
                         {{"None", AutoSize::None}, {"Both", AutoSize::Both}, {"Height", AutoSize::Height}});
  Register<Widget>("Engine.Toolkit.Widget");
  Register<Container, Widget>("Engine.Toolkit.Container");
  Register<Image, Widget>("Engine.Toolkit.Image");
  Register<Loader, Image>("Engine.Toolkit.Loader");
  Register<Graph, Widget>("Engine.Toolkit.Graph");
  Register<TextField, Widget>("Engine.Toolkit.TextField");
  Register<Button, Container>("Engine.Toolkit.Button");
  Register<PopupMenu>("Engine.Toolkit.PopupMenu");
  Register<Package>("Engine.Toolkit.Package");
  Register<Tweener>("Engine.Toolkit.Tweener");
  Register<Stage>("Engine.Toolkit.Stage");
  Register<ContentScaler, Behaviour>("Engine.Toolkit.ContentScaler");
  PackageDescription::RegisterTypes();

  // These live in `Engine` itself, so their names leave out `Toolkit`.
  Register<SkeletonData, Asset>("Engine.SkeletonData");
  Register<SkeletonHolder, Behaviour>("Engine.SkeletonHolder");
  Register<SkeletonGraphic, SkeletonHolder>("Engine.SkeletonGraphic");
  Register<SkeletonAnimation, SkeletonHolder>("Engine.SkeletonAnimation");

  // This refreshes what `Stage::IsTouchOnUI` answers, so handlers of the same phase that ask it
  // have to be added later.
  Frame::On(Frame::Phase::Input).Add(&Stage::DeliverPresses);
  Frame::On(Frame::Phase::Tweens).Add(&Tweener::StepAll);
}

}  // namespace Engine
