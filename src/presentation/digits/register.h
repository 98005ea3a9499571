// Describes the sprite digits.
#pragma once

namespace Presentation {
void RegisterDigits();
}
