// The "pb" module: protocol buffers whose types the scripts load at run time from descriptor sets.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <memory>
#include <string>
#include <utility>

#include "framework/modules/builtin_modules.h"
#include "framework/modules/codec_support.h"
#include "framework/modules/protobuf_tables.h"

namespace Framework {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

/// The types loaded so far.
struct Schema {
  DescriptorPool pool;
  // The factory's message types rest on descriptors owned by the pool, so it is declared second
  // and destroyed first.
  google::protobuf::DynamicMessageFactory factory{&pool};
};

/// The first upvalue of every function. A call works on its own copy, since a finalizer may run `clear` inside it.
using SharedSchema = std::shared_ptr<Schema>;

SharedSchema& SchemaSlot(lua_State* lua) {
  return *static_cast<SharedSchema*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

// Builds an empty schema on first use and again after clear. The returned copy keeps descriptors
// and factory alive until the call ends, whatever happens to the slot.
SharedSchema CurrentSchema(lua_State* lua) {
  SharedSchema& slot = SchemaSlot(lua);
  if (!slot) slot = std::make_shared<Schema>();
  return slot;
}

class FirstError : public DescriptorPool::ErrorCollector {
 public:
  void AddError(const std::string& file, const std::string&, const Message*, ErrorLocation,
                const std::string& message) override {
    if (text.empty()) text = file + ": " + message;
  }

  std::string text;
};

/// A full type name, which scripts write with or without a leading dot.
std::string TypeName(lua_State* lua, int index) {
  std::string_view name = CheckBytes(lua, index);
  // The pool knows names without the dot, so ".game.Hero" and "game.Hero" both look up
  // "game.Hero".
  if (name.starts_with('.')) name.remove_prefix(1);
  return std::string(name);
}

void PushTypeName(lua_State* lua, const std::string& fullName) { PushBytes(lua, "." + fullName); }

// Reads the type name from argument 1 of the running function. The message depends on the schema's
// factory, so callers declare their schema copy first and thereby destroy it last.
std::unique_ptr<Message> NewMessage(lua_State* lua, Schema& schema) {
  const std::string name = TypeName(lua, 1);
  const Descriptor* type = schema.pool.FindMessageTypeByName(name);
  if (!type) luaL_error(lua, "type '%s' does not exist", name.c_str());
  return std::unique_ptr<Message>(schema.factory.GetPrototype(type)->New());
}

bool Parse(Message& message, std::string_view bytes) {
  const google::protobuf::LogSilencer silence;
  // The library takes the size as an int, so longer input is refused before the cast. Partial
  // parsing lets a message without its required fields through.
  return std::in_range<int>(bytes.size()) &&
         message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

int Refuse(lua_State* lua, std::string_view reason) {
  lua_pushboolean(lua, false);
  PushBytes(lua, reason);
  return 2;
}

/// load(descriptorSet) -> true | false, reason. A file's imports come before it, in this set or an earlier one.
int Load(lua_State* lua) {
  google::protobuf::FileDescriptorSet files;
  if (!Parse(files, CheckBytes(lua, 1))) return Refuse(lua, "not a descriptor set");
  const SharedSchema schema = CurrentSchema(lua);
  for (const auto& file : files.file()) {
    FirstError error;
    // Stops at the first file that fails; files built before it stay loaded.
    if (!schema->pool.BuildFileCollectingErrors(file, &error)) return Refuse(lua, error.text);
  }
  lua_pushboolean(lua, true);
  return 1;
}

/// encode(type, table) -> bytes
int Encode(lua_State* lua) {
  luaL_checktype(lua, 2, LUA_TTABLE);
  const SharedSchema schema = CurrentSchema(lua);
  const std::unique_ptr<Message> message = NewMessage(lua, *schema);
  FillMessage(lua, 2, *message);
  PushBytes(lua, message->SerializePartialAsString());
  return 1;
}

/// decode(type, bytes) -> table
int Decode(lua_State* lua) {
  const SharedSchema schema = CurrentSchema(lua);
  const std::unique_ptr<Message> message = NewMessage(lua, *schema);
  // A missing or nil second argument does not reach CheckBytes, which would raise an error for it.
  if (!Parse(*message, lua_isnoneornil(lua, 2) ? "" : CheckBytes(lua, 2))) {
    return luaL_error(lua, "malformed '%s' message", message->GetTypeName().c_str());
  }
  PushMessage(lua, *message);
  return 1;
}

/// enum(type, name) -> number, and enum(type, number) -> name; nil when there is none.
int Enum(lua_State* lua) {
  const SharedSchema schema = CurrentSchema(lua);
  const EnumDescriptor* type = schema->pool.FindEnumTypeByName(TypeName(lua, 1));
  // The nil goes on the stack first. A match is pushed above it, and since one result is returned,
  // the script gets the top value: the match if there is one, else this nil.
  lua_pushnil(lua);
  if (!type) return 1;
  // The exact type is tested, so the string "12" is looked up as a name and not as a number.
  if (lua_type(lua, 2) == LUA_TSTRING) {
    if (const auto* value = type->FindValueByName(lua_tostring(lua, 2))) lua_pushinteger(lua, value->number());
  } else if (const lua_Integer number = luaL_checkinteger(lua, 2); std::in_range<int>(number)) {
    if (const auto* value = type->FindValueByNumber(static_cast<int>(number))) PushBytes(lua, value->name());
  }
  return 1;
}

/// type(name) -> full name, base name, "message" | "map" | "enum"; nil when there is none.
int Type(lua_State* lua) {
  const SharedSchema schema = CurrentSchema(lua);
  const std::string name = TypeName(lua, 1);
  const Descriptor* message = schema->pool.FindMessageTypeByName(name);
  const EnumDescriptor* enumeration = schema->pool.FindEnumTypeByName(name);
  if (!message && !enumeration) {
    lua_pushnil(lua);
    return 1;
  }
  PushTypeName(lua, name);
  PushBytes(lua, message ? message->name() : enumeration->name());
  // The enumeration is tested first, since message is null in that case. "map" marks the entry
  // type that stands behind a map field, such as Bag.ItemsEntry for a map field items in Bag.
  PushBytes(lua, enumeration ? "enum" : message->options().map_entry() ? "map" : "message");
  return 3;
}

void PushFieldType(lua_State* lua, const FieldDescriptor* field) {
  if (field->message_type()) return PushTypeName(lua, field->message_type()->full_name());
  if (field->enum_type()) return PushTypeName(lua, field->enum_type()->full_name());
  PushBytes(lua, field->type_name());
}

int PushField(lua_State* lua, Schema& schema, const FieldDescriptor* field) {
  PushBytes(lua, field->name());
  lua_pushinteger(lua, field->number());
  PushFieldType(lua, field);
  if (field->has_default_value()) {
    // The prototype has no field set, so reading the field from it yields the default, converted
    // like any decoded value.
    PushFieldValue(lua, *schema.factory.GetPrototype(field->containing_type()), field, -1, 0);
  } else {
    lua_pushnil(lua);
  }
  // Packed fields are repeated too, so that test comes first. Whatever is not repeated is called
  // optional, required fields included.
  PushBytes(lua, field->is_packed() ? "packed" : field->is_repeated() ? "repeated" : "optional");
  return 5;
}

/// The iterator of `fields`: (type, name of the previous field) -> the next field.
int NextField(lua_State* lua) {
  const SharedSchema schema = CurrentSchema(lua);
  const std::string name = TypeName(lua, 1);
  const char* previousName = luaL_optstring(lua, 2, nullptr);
  if (const Descriptor* message = schema->pool.FindMessageTypeByName(name)) {
    const FieldDescriptor* previous = previousName ? message->FindFieldByName(previousName) : nullptr;
    // The walk follows the order of declaration, not the field numbers. Without a previous name it
    // starts at 0; after the field at index 0 it goes on with 1.
    const int next = previous ? previous->index() + 1 : 0;
    // Zero results give the loop a nil name, which ends it.
    return next < message->field_count() ? PushField(lua, *schema, message->field(next)) : 0;
  }
  const EnumDescriptor* enumeration = schema->pool.FindEnumTypeByName(name);
  if (!enumeration) return 0;
  const auto* previous = previousName ? enumeration->FindValueByName(previousName) : nullptr;
  const int next = previous ? previous->index() + 1 : 0;
  if (next >= enumeration->value_count()) return 0;
  PushBytes(lua, enumeration->value(next)->name());
  lua_pushinteger(lua, enumeration->value(next)->number());
  return 2;
}

/// for name, number, type, default, label in fields(type)
int Fields(lua_State* lua) {
  luaL_checkstring(lua, 1);
  // The iterator shares the slot, so after a clear inside the loop the next step finds no type and
  // ends it.
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_pushcclosure(lua, Guarded<NextField>, 1);
  lua_pushvalue(lua, 1);
  return 2;
}

/// clear() forgets every loaded type.
int Clear(lua_State* lua) {
  // Calls still running hold their own copy, and the schema is freed when the last of them ends.
  SchemaSlot(lua).reset();
  return 0;
}

void PushSchemaSlot(lua_State* lua) {
  // Lua frees the memory of a userdata but runs no C++ destructor. Clear serves as the finalizer
  // instead: it lets go of the schema and leaves an empty pointer that owns nothing.
  new (lua_newuserdatauv(lua, sizeof(SharedSchema), 0)) SharedSchema();
  lua_createtable(lua, 0, 1);
  lua_pushvalue(lua, -2);
  lua_pushcclosure(lua, Clear, 1);
  lua_setfield(lua, -2, "__gc");
  // Comes last, because Lua marks an object for finalization only if __gc is already in the
  // metatable at this point.
  lua_setmetatable(lua, -2);
}

}  // namespace

int OpenProtobufModule(lua_State* lua) {
  static constexpr luaL_Reg kFunctions[] = {
      {"load", Guarded<Load>}, {"encode", Guarded<Encode>}, {"decode", Guarded<Decode>},
      {"enum", Guarded<Enum>}, {"type", Guarded<Type>},     {"fields", Fields},
      {"clear", Clear},        {nullptr, nullptr}};
  luaL_newlibtable(lua, kFunctions);
  PushSchemaSlot(lua);
  // Gives every function the same slot as its upvalue and pops it, which leaves the module table
  // on top.
  luaL_setfuncs(lua, kFunctions, 1);
  return 1;
}

}  // namespace Framework
