/*
 * Registers the icon group and its manager, and adds the manager's `Current` to `ClientUtils` as a
 * static property, so that scripts reach it through that class.
 */
#include "presentation/flight/register.h"

#include "engine/reflect/type.h"
#include "framework/utils/client_utils.h"
#include "presentation/flight/rss_ani_group.h"
#include "presentation/flight/rss_animation_manager.h"

namespace Presentation {

void RegisterFlight() {
  Engine::Register<Client::RssAniGroup>("Client.RssAniGroup");
  Engine::Register<Client::RssAnimationManager>("Client.RssAnimationManager");
  Engine::Extend<Client::ClientUtils>().StaticProperty("rssAnimationManager", &Client::RssAnimationManager::Current);
}

}  // namespace Presentation
