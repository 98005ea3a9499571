// The "pb" module: the bytes as a message of the schema of schemas, decoded and encoded again, and then as a schema
// whose messages they are decoded as in turn.
#include <google/protobuf/descriptor.pb.h>

#include "lua_codec.h"

namespace Fuzz {

std::vector<std::string> Seeds() {
  google::protobuf::FileDescriptorSet schema;
  schema.GetDescriptor()->file()->CopyTo(schema.add_file());
  return {schema.SerializeAsString()};
}

void Use(const std::string& bytes) {
  static const bool loaded = [] {
    const std::string schema = Seeds().front();
    lua_pushlstring(Scripts().State(), schema.data(), schema.size());
    lua_setglobal(Scripts().State(), "schema");
    return true;
  }();
  (void)loaded;
  RunOn(R"(local pb, name = require "pb", "google.protobuf.FileDescriptorSet"
           pb.clear()
           assert(pb.load(schema))
           local read, set = pcall(pb.decode, name, bytes)
           if read then pb.encode(name, set) end
           pb.clear()
           if not pb.load(bytes) or not read then return end
           for _, file in ipairs(set.file or {}) do
             local prefix = file.package and (file.package .. ".") or ""
             for _, message in ipairs(file.message_type or {}) do
               local type = prefix .. (message.name or "")
               pb.type(type)
               for _ in pb.fields(type) do end
               local decoded, value = pcall(pb.decode, type, bytes)
               if decoded then pb.encode(type, value) end
             end
           end)",
        bytes);
}

}  // namespace Fuzz
