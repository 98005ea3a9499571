// Registers deferred calls and the small components beside them.
#pragma once

namespace Framework {

void RegisterDefer();

}  // namespace Framework
