// Registers the development aids.
#pragma once

namespace Framework {

void RegisterDiagnostics();

}  // namespace Framework
