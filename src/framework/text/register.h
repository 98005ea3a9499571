// Registers the banned-word filter.
#pragma once

namespace Framework {

void RegisterWordFilter();

}  // namespace Framework
