// Registers the toolkits.
#pragma once

namespace Framework {

void RegisterToolkits();

}  // namespace Framework
