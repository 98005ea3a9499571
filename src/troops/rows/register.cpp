/*
 * Registers MatrixRow by name as an Engine::Behaviour.
 */
#include "troops/rows/register.h"

#include "engine/reflect/type.h"
#include "troops/rows/matrix_row.h"

namespace Troop {

void RegisterRows() { Engine::Register<MatrixRow, Engine::Behaviour>("MatrixRow"); }

}  // namespace Troop
