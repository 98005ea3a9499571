// Describes the painted mask.
#pragma once

namespace Presentation {
void RegisterMask();
}
