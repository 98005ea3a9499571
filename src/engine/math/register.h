// Describes the vectors, colours, shapes and curves.
#pragma once

namespace Engine {
void RegisterMath();
}
