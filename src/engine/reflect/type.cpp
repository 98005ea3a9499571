#include "engine/reflect/type.h"

#include <algorithm>

namespace Engine {
namespace {

Overload ToOverload(const Bound& bound, Defaults defaults = {}) {
  return {bound.run, bound.function, bound.parameters, defaults, bound.run_on_numbers};
}

Operation& FindOrAdd(std::list<Operation>& operations, std::string_view name) {
  const auto found = std::ranges::find(operations, name, &Operation::name);
  return found != operations.end() ? *found : operations.emplace_back();
}

}  // namespace

void TypeBuilder::AddField(std::string_view name, const Variable& variable, FieldAccess access, const Bound& setter) {
  m_type->Members().fields.push_back({std::string(name), variable});
  if (access != kHiddenFromLua) AddProperty(kInstance, name, variable, access == kVisibleToLua && !setter.run, setter);
}

void TypeBuilder::AddProperty(Scope scope, std::string_view name, const Variable& variable, bool writable,
                              const Bound& setter) {
  Properties(scope).push_back({std::string(name), m_type, variable, writable, {}, ToOverload(setter)});
}

void TypeBuilder::AddProperty(Scope scope, std::string_view name, const Bound& getter, const Bound& setter) {
  Properties(scope).push_back({std::string(name), m_type, {}, false, ToOverload(getter), ToOverload(setter)});
}

void TypeBuilder::AddOverload(Scope scope, std::string_view name, const Bound& function, Defaults defaults) {
  MemberTables& members = m_type->Members();
  Operation& operation = scope == kInstance   ? FindOrAdd(members.methods, name)
                         : scope == kStatic   ? FindOrAdd(members.statics, name)
                         : scope == kOperator ? FindOrAdd(members.operators, name)
                                              : members.constructors;
  operation.name = name;
  operation.owner = m_type;
  operation.overloads.push_back(ToOverload(function, defaults));
}

void TypeBuilder::AddConstant(std::string_view name, const Argument& value) {
  m_type->Members().constants.push_back({std::string(name), value});
}

std::list<Property>& TypeBuilder::Properties(Scope scope) const {
  return scope == kStatic ? m_type->Members().static_properties : m_type->Members().properties;
}

}  // namespace Engine
