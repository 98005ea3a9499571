/*
 * Binds the word filter's class to its dotted name in the type registry.
 */
#include "framework/text/register.h"

#include "engine/reflect/type.h"
#include "framework/text/banned_word.h"

namespace Framework {

void RegisterWordFilter() { Engine::Register<Client::Utils::BannedWord>("Client.Utils.BannedWord"); }

}  // namespace Framework
