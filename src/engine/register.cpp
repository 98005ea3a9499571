/*
 * Adds work to two application stages, then registers the engine's classes one subsystem after
 * another. The stage handlers form a pair: pictures are prepared early on other threads, and what
 * remains unused is dropped once the first scene is up.
 */
#include "engine/register.h"

#include "engine/animation/register.h"
#include "engine/application/application.h"
#include "engine/application/register.h"
#include "engine/audio/register.h"
#include "engine/bundles/builtin_content.h"
#include "engine/input/register.h"
#include "engine/lua/lua_env.h"
#include "engine/math/register.h"
#include "engine/particles/register.h"
#include "engine/physics/register.h"
#include "engine/reflect/type.h"
#include "engine/render/bitmap.h"
#include "engine/render/register.h"
#include "engine/rigs/register.h"
#include "engine/scene/register.h"
#include "engine/toolkit/register.h"
#include "engine/tween/tween.h"
#include "engine/ui/core/typeface.h"
#include "engine/ui/register.h"
#include "engine/video/video_player.h"

namespace Engine {

void RegisterEngine() {
  // What the first frame needs and no device gives starts on other threads before the window opens, which takes long.
  using Application::Stage;
  Application::On(Stage::Open).Add([] {
    Typeface::ReadInstalledAhead();
    BuiltinContent::DecodePicturesAhead();
  });
  // Waits for a decoding still under way, then frees the file bytes and pixels that no `Decode`
  // claimed. Done earlier, it would throw away pictures that the first scene is about to ask for;
  // a later `Decode` simply does the work itself.
  Application::On(Stage::AfterFirstScene).Add(&Bitmap::ForgetDecodedAhead);
  RegisterMath();
  RegisterScene();
  RegisterApplication();
  RegisterInput();
  RegisterRender();
  RegisterToolkit();
  RegisterUi();
  RegisterTweens();
  RegisterAnimation();
  RegisterPhysics();
  RegisterParticles();
  Register<LuaEnv>("Engine.LuaEnv");
  RegisterAudio();
  RegisterRigs();
  Register<VideoPlayer, Behaviour>("Engine.VideoPlayer");
}

}  // namespace Engine
