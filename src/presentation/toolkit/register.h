// Describes the effect toolkit.
#pragma once

namespace Presentation {
void RegisterToolkit();
}
