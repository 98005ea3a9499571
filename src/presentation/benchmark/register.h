// Makes the device benchmark known to content and to scripts.
#pragma once

namespace Presentation {

void RegisterBenchmark();

}  // namespace Presentation
