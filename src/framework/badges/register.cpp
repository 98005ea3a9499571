/*
 * Enters the badge manager in the type registry, with Behaviour as its base.
 */
#include "framework/badges/register.h"

#include "engine/reflect/type.h"
#include "framework/badges/red_point_mgr.h"

namespace Framework {

void RegisterBadges() { Engine::Register<RedPointMgr, Engine::Behaviour>("RedPointMgr"); }

}  // namespace Framework
