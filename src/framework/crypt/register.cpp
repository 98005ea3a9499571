/*
 * Enters the handshake functions in the type registry, with no base type.
 */
#include "framework/crypt/register.h"

#include "engine/reflect/type.h"
#include "framework/crypt/crypt.h"

namespace Framework {

void RegisterCrypt() { Engine::Register<Tolvane::Crypt>("Tolvane.Crypt"); }

}  // namespace Framework
