// Registers the client log.
#pragma once

namespace Framework {

void RegisterClientLog();

}  // namespace Framework
