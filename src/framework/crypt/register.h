// Registers the login handshake.
#pragma once

namespace Framework {

void RegisterCrypt();

}  // namespace Framework
