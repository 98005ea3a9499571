// The "cmsgpack" module's unpacking, and the packing of what it unpacked.
#include "lua_codec.h"

namespace Fuzz {

std::vector<std::string> Seeds() { return {Encoded("cmsgpack", "pack")}; }

void Use(const std::string& bytes) { RunOn("local m = require 'cmsgpack'; m.pack(m.unpack(bytes))", bytes); }

}  // namespace Fuzz
