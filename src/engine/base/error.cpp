/*
 * Words the errors that the `Require` and `At` templates raise.
 */
#include "engine/base/error.h"

namespace Engine {

void ThrowMissing(std::string_view what) { throw Error("{} is missing", what); }

void ThrowOutOfRange(int64_t index, size_t size) { throw Error("index {} is out of range (size {})", index, size); }

}  // namespace Engine
