// Registers the wrappers of the outside services.
#pragma once

namespace Framework {

void RegisterSdks();

}  // namespace Framework
