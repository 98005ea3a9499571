/*
 * Registers the weather manager as a behaviour and adds it to ClientUtils, where scripts find the
 * scene's own one as weatherMgr.
 */
#include "worldmap/weather/register.h"

#include "engine/reflect/type.h"
#include "framework/utils/client_utils.h"
#include "worldmap/weather/weather_manager.h"

namespace WorldMap {

void RegisterWeather() {
  using Client::ClientUtils;
  Engine::Register<Client::WeatherManager, Engine::Behaviour>("Client.WeatherManager");
  Engine::Extend<ClientUtils>().StaticProperty("weatherMgr", &ClientUtils::SceneManager<Client::WeatherManager>);
}

}  // namespace WorldMap
