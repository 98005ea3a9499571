/*
 * Enters the deferral types in the type registry. The three components name Behaviour as their
 * base; ObservableTransform is a plain shared object and names none.
 */
#include "framework/defer/register.h"

#include "engine/reflect/type.h"
#include "framework/defer/defer.h"
#include "framework/defer/lifetime_components.h"
#include "framework/defer/observable_transform.h"

namespace Framework {

void RegisterDefer() {
  Engine::Register<Defer, Engine::Behaviour>("Defer");
  Engine::Register<Delay, Engine::Behaviour>("Delay");
  Engine::Register<DontDestroy, Engine::Behaviour>("DontDestroy");
  Engine::Register<ObservableTransform>("ObservableTransform");
}

}  // namespace Framework
