// Describes the application's services: clocks, log, randomness, folders, preferences, settings and assets.
#pragma once

namespace Engine {
void RegisterApplication();
}
