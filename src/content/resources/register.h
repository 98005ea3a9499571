// Registers the resource manager and the pools.
#pragma once

namespace Content {

void RegisterResources();

}  // namespace Content
