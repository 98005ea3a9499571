// The "bson" module's decoding, and the encoding of what it decoded.
#include "lua_codec.h"

namespace Fuzz {

std::vector<std::string> Seeds() { return {Encoded("bson", "encode")}; }

void Use(const std::string& bytes) { RunOn("local b = require 'bson'; b.encode(b.decode(bytes))", bytes); }

}  // namespace Fuzz
