#include "framework/log/register.h"

#include "engine/reflect/type.h"
#include "framework/log/log_manager.h"

namespace Framework {

void RegisterClientLog() { Engine::Register<LogManager>("LogManager"); }

}  // namespace Framework
