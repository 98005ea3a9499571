// Registers the event router.
#pragma once

namespace Framework {

void RegisterEvents();

}  // namespace Framework
