/*
 * Copies values between Lua tables and protobuf messages through reflection, so it works for
 * message types that are known only at run time. Writing starts in FillMessage, which matches
 * string keys to field names and hands each value to a FieldWriter; that checks and converts it,
 * and calls FillMessage again for a nested message. Reading starts in PushMessage, which goes
 * through the type's fields to PushFieldValue, directly or by way of PushCollection, and returns
 * to PushMessage for a nested message. Both directions add one to the depth at each nested
 * message, and EnterNesting checks it before anything is pushed for that level.
 */
#include "framework/modules/protobuf_tables.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <string>
#include <utility>

#include "framework/modules/codec_support.h"

namespace Framework {
namespace {

using google::protobuf::EnumValueDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

/// Stores the Lua value at `index` in one field: sets it, or appends to it when it is repeated.
class FieldWriter {
 public:
  FieldWriter(lua_State* lua, Message& message, const FieldDescriptor* field, int depth)
      : m_lua(lua), m_message(message), m_field(field), m_depth(depth) {}

  void WriteField(int index) {
    if (!m_field->is_repeated()) return WriteValue(index);
    Expect(lua_istable(m_lua, index), "a table", index);
    if (m_field->is_map()) {
      ForEachEntry(m_lua, index, [&](int key, int value) { WriteMapEntry(key, value); });
    } else {
      // The raw length sets the count, so string keys in the table are passed over.
      ForEachElement(m_lua, index, lua_rawlen(m_lua, index), [&](int value) { WriteValue(value); });
    }
  }

 private:
  void WriteMapEntry(int key, int value) {
    // Reflection shows a map field as a repeated list of entry messages, each with a key and a
    // value field. Those two are not repeated, so WriteValue takes them directly.
    Message& entry = *m_message.GetReflection()->AddMessage(&m_message, m_field);
    FieldWriter(m_lua, entry, m_field->message_type()->map_key(), m_depth).WriteValue(key);
    FieldWriter(m_lua, entry, m_field->message_type()->map_value(), m_depth).WriteValue(value);
  }

  void WriteValue(int index) {
    switch (m_field->cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32:
        return Store(&Reflection::SetInt32, &Reflection::AddInt32, Whole<int32_t>(index));
      case FieldDescriptor::CPPTYPE_UINT32:
        return Store(&Reflection::SetUInt32, &Reflection::AddUInt32, Whole<uint32_t>(index));
      case FieldDescriptor::CPPTYPE_INT64:
        return Store(&Reflection::SetInt64, &Reflection::AddInt64, Whole<int64_t>(index));
      case FieldDescriptor::CPPTYPE_UINT64:  // Lua holds the upper half of the range as negative integers
        // For example, -1 is stored as 18446744073709551615.
        return Store(&Reflection::SetUInt64, &Reflection::AddUInt64, static_cast<uint64_t>(Whole<int64_t>(index)));
      case FieldDescriptor::CPPTYPE_FLOAT:
        return Store(&Reflection::SetFloat, &Reflection::AddFloat, static_cast<float>(Real(index)));
      case FieldDescriptor::CPPTYPE_DOUBLE:
        return Store(&Reflection::SetDouble, &Reflection::AddDouble, Real(index));
      case FieldDescriptor::CPPTYPE_BOOL:
        // Takes any value by Lua's truth: nil and false are false, and the number 0 is true.
        return Store(&Reflection::SetBool, &Reflection::AddBool, lua_toboolean(m_lua, index) != 0);
      case FieldDescriptor::CPPTYPE_ENUM:
        return Store(&Reflection::SetEnumValue, &Reflection::AddEnumValue, EnumNumber(index));
      case FieldDescriptor::CPPTYPE_STRING:
        return Store(&Reflection::SetString, &Reflection::AddString, Text(index));
      case FieldDescriptor::CPPTYPE_MESSAGE:
        // Checked before Child is called, since that already changes the message.
        Expect(lua_istable(m_lua, index), "a table", index);
        return FillMessage(m_lua, index, Child(), m_depth + 1);
    }
  }

  // The two member functions of a pair have the same signature, so the field alone decides between
  // replacing and appending.
  template <class Setter, class Value>
  void Store(Setter set, Setter add, Value value) {
    (m_message.GetReflection()->*(m_field->is_repeated() ? add : set))(&m_message, m_field, std::move(value));
  }

  // A single submessage counts as set from this call on, so even an empty table makes it present.
  // The parent message owns the child.
  Message& Child() {
    const Reflection* reflection = m_message.GetReflection();
    return m_field->is_repeated() ? *reflection->AddMessage(&m_message, m_field)
                                  : *reflection->MutableMessage(&m_message, m_field);
  }

  template <class Integer>
  Integer Whole(int index) {
    // Accepts 3.0 and "7", as Lua does, and rejects 3.5. For a uint32 field 4294967295 passes,
    // while -1 and 4294967296 do not.
    int isWhole = 0;
    const lua_Integer value = lua_tointegerx(m_lua, index, &isWhole);
    Expect(isWhole && std::in_range<Integer>(value), "an integer in its range", index);
    return static_cast<Integer>(value);
  }

  double Real(int index) {
    Expect(lua_isnumber(m_lua, index), "a number", index);
    return lua_tonumber(m_lua, index);
  }

  std::string Text(int index) {
    Expect(lua_isstring(m_lua, index), "a string", index);
    lua_pushvalue(m_lua, index);  // a number turns into a string in place, which a key under traversal must not
    std::string text(CheckBytes(m_lua, -1));
    lua_pop(m_lua, 1);
    // Bytes fields come here as well and may hold anything, while string fields must be UTF-8.
    Expect(m_field->type() == FieldDescriptor::TYPE_BYTES || google::protobuf::internal::IsStructurallyValidUTF8(text),
           "UTF-8 text", index);
    return text;
  }

  int EnumNumber(int index) {
    // A real string is taken as a name, so "3" is not read as a number here, while 3 goes through
    // Whole.
    if (lua_type(m_lua, index) != LUA_TSTRING) return Whole<int32_t>(index);
    const EnumValueDescriptor* value = m_field->enum_type()->FindValueByName(lua_tostring(m_lua, index));
    Expect(value != nullptr, "a name of its enumeration", index);
    return value->number();
  }

  // Does not return when the condition fails, so callers go on to use what they checked, such as
  // the pointer in EnumNumber, without another test.
  void Expect(bool holds, const char* what, int index) {
    if (holds) return;
    luaL_error(m_lua, "field '%s' needs %s, got a %s", m_field->full_name().c_str(), what, luaL_typename(m_lua, index));
  }

  lua_State* m_lua;
  Message& m_message;
  const FieldDescriptor* m_field;
  int m_depth;
};

// A number without a name stays an integer, which EnumNumber accepts on the way back.
void PushEnum(lua_State* lua, const FieldDescriptor* field, int number) {
  const EnumValueDescriptor* value = field->enum_type()->FindValueByNumber(number);
  value ? PushBytes(lua, value->name()) : lua_pushinteger(lua, number);
}

void PushCollection(lua_State* lua, const Message& message, const FieldDescriptor* field, int depth) {
  const Reflection* reflection = message.GetReflection();
  lua_newtable(lua);
  for (int i = 0, count = reflection->FieldSize(message, field); i < count; ++i) {
    if (field->is_map()) {
      const Message& entry = reflection->GetRepeatedMessage(message, field, i);
      PushFieldValue(lua, entry, field->message_type()->map_key(), -1, depth);
      PushFieldValue(lua, entry, field->message_type()->map_value(), -1, depth);
    } else {
      // The library counts elements from 0 and Lua from 1.
      lua_pushinteger(lua, i + 1);
      PushFieldValue(lua, message, field, i, depth);
    }
    lua_rawset(lua, -3);
  }
}

bool IsAbsent(const Message& message, const FieldDescriptor* field) {
  if (!field->has_presence() || message.GetReflection()->HasField(message, field)) return false;
  // An unset field with a default in its schema still shows that default: hp with default 100
  // reads 100. Inside a oneof it is left out, since it would look like the chosen member.
  return field->containing_oneof() || !field->has_default_value();
}

}  // namespace

void FillMessage(lua_State* lua, int index, Message& message, int depth) {
  EnterNesting(lua, depth);
  ForEachEntry(lua, index, [&](int key, int value) {
    // Tested before lua_tostring, which would turn a number key into a string in place and upset
    // the traversal.
    if (lua_type(lua, key) != LUA_TSTRING) return;
    const FieldDescriptor* field = message.GetDescriptor()->FindFieldByName(lua_tostring(lua, key));
    // Names that the type lacks are skipped without an error.
    if (field) FieldWriter(lua, message, field, depth).WriteField(value);
  });
}

void PushFieldValue(lua_State* lua, const Message& message, const FieldDescriptor* field, int element, int depth) {
  const Reflection& reflection = *message.GetReflection();
  // Takes the reader for a single value and the one for a list element; both must return the same
  // type for the conditional.
  const auto read = [&](auto single, auto repeated) {
    return element < 0 ? (reflection.*single)(message, field) : (reflection.*repeated)(message, field, element);
  };
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return lua_pushinteger(lua, read(&Reflection::GetInt32, &Reflection::GetRepeatedInt32));
    case FieldDescriptor::CPPTYPE_UINT32:
      return lua_pushinteger(lua, read(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32));
    case FieldDescriptor::CPPTYPE_INT64:
      return lua_pushinteger(lua, read(&Reflection::GetInt64, &Reflection::GetRepeatedInt64));
    case FieldDescriptor::CPPTYPE_UINT64:
      // The reverse of the cast in WriteValue: 18446744073709551615 comes out as -1.
      return lua_pushinteger(lua,
                             static_cast<lua_Integer>(read(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64)));
    case FieldDescriptor::CPPTYPE_FLOAT:
      return lua_pushnumber(lua, read(&Reflection::GetFloat, &Reflection::GetRepeatedFloat));
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return lua_pushnumber(lua, read(&Reflection::GetDouble, &Reflection::GetRepeatedDouble));
    case FieldDescriptor::CPPTYPE_BOOL:
      return lua_pushboolean(lua, read(&Reflection::GetBool, &Reflection::GetRepeatedBool));
    case FieldDescriptor::CPPTYPE_ENUM:
      return PushEnum(lua, field, read(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue));
    case FieldDescriptor::CPPTYPE_STRING:
      return PushBytes(lua, read(&Reflection::GetString, &Reflection::GetRepeatedString));
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return PushMessage(
          lua,
          element < 0 ? reflection.GetMessage(message, field) : reflection.GetRepeatedMessage(message, field, element),
          depth + 1);
  }
}

void PushMessage(lua_State* lua, const Message& message, int depth) {
  EnterNesting(lua, depth);
  const google::protobuf::Descriptor* type = message.GetDescriptor();
  lua_createtable(lua, 0, type->field_count());
  for (int i = 0; i < type->field_count(); ++i) {
    const FieldDescriptor* field = type->field(i);
    if (IsAbsent(message, field)) continue;
    field->is_repeated() ? PushCollection(lua, message, field, depth) : PushFieldValue(lua, message, field, -1, depth);
    lua_setfield(lua, -2, field->name().c_str());
    // Only the set member of a oneof gets this far, so with coins set in a oneof reward the table
    // also has reward = "coins". The oneofs that proto3 makes up for optional fields do not count
    // here. FillMessage skips reward again, as it is no field name.
    if (const auto* oneof = field->real_containing_oneof()) {
      PushBytes(lua, field->name());
      lua_setfield(lua, -2, oneof->name().c_str());
    }
  }
}

}  // namespace Framework
