/*
 * Calls the registration function of each presentation part in turn, so that one call from outside
 * registers them all.
 */
#include "presentation/register.h"

#include "presentation/ambient/register.h"
#include "presentation/benchmark/register.h"
#include "presentation/digits/register.h"
#include "presentation/features/register.h"
#include "presentation/flight/register.h"
#include "presentation/hud/register.h"
#include "presentation/indicators/register.h"
#include "presentation/mask/register.h"
#include "presentation/model_view/register.h"
#include "presentation/numbers/register.h"
#include "presentation/packages/register.h"
#include "presentation/quality/register.h"
#include "presentation/shading/register.h"
#include "presentation/sprites/register.h"
#include "presentation/toolkit/register.h"
#include "presentation/tween/register.h"
#include "presentation/view/register.h"

namespace Presentation {

// Nothing is found by itself: a new part needs its header above and its call here. The calls run
// in the written order, and one that throws leaves the parts after it unregistered.
void RegisterSubsystem() {
  RegisterBenchmark();
  RegisterQuality();
  RegisterRenderFeatures();
  RegisterShading();
  RegisterNumbers();
  RegisterPackages();
  RegisterFlight();
  RegisterHud();
  RegisterModelView();
  RegisterView();
  RegisterEffectTweens();
  RegisterSprites();
  RegisterIndicators();
  RegisterAmbient();
  RegisterDigits();
  RegisterMask();
  RegisterToolkit();
}

}  // namespace Presentation
