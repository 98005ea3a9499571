// Describes the flip-books, texture scrollers and particle helpers.
#pragma once

namespace Presentation {
void RegisterAmbient();
}
