// Converts between Lua tables and protocol buffer messages.
#pragma once

struct lua_State;

namespace google::protobuf {
class FieldDescriptor;
class Message;
}  // namespace google::protobuf

namespace Framework {

/// Sets the fields of `message` that the table at `index` names. A value of the wrong kind is a script error.
void FillMessage(lua_State* lua, int index, google::protobuf::Message& message, int depth = 1);

/// Pushes a table of the message. Enumerations are names, lists and maps are always there, a field that tracks its
/// presence is nil when unset, and a oneof's own name holds the name of the field that is set.
void PushMessage(lua_State* lua, const google::protobuf::Message& message, int depth = 1);

/// Pushes the value of a field that is not repeated (`element` below 0), or one element of a field that is.
void PushFieldValue(lua_State* lua, const google::protobuf::Message& message,
                    const google::protobuf::FieldDescriptor* field, int element, int depth);

}  // namespace Framework
