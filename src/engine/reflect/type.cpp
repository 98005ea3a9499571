/*
 * Fills the member tables of one class from a sequence of description calls. Each call that adds a
 * member also points `m_lastSummary` and `m_lastOverload` at what a following `AddDoc` may fill,
 * or clears them where there is nothing to fill. A doc therefore has to come before the next
 * member is added.
 */
#include "engine/reflect/type.h"

#include <algorithm>

namespace Engine {
namespace {

Overload ToOverload(const Bound& bound, Defaults defaults = {}) {
  return {bound.run, bound.function, bound.parameters, defaults, bound.run_on_numbers, bound.results};
}

// A new entry comes back without a name; the caller must set it, or the next search would miss it.
Operation& FindOrAdd(std::list<Operation>& operations, std::string_view name) {
  const auto found = std::ranges::find(operations, name, &Operation::name);
  return found != operations.end() ? *found : operations.emplace_back();
}

}  // namespace

void TypeBuilder::AddField(std::string_view name, const Variable& variable, FieldAccess access, const Bound& setter) {
  m_type->Members().fields.push_back({std::string(name), variable});
  m_lastSummary = nullptr;
  m_lastOverload = nullptr;
  // Lua writes the variable directly only when the field is visible and has no setter; with a
  // setter the flag is false and the write goes through that.
  if (access != kHiddenFromLua) AddProperty(kInstance, name, variable, access == kVisibleToLua && !setter.run, setter);
}

void TypeBuilder::AddProperty(Scope scope, std::string_view name, const Variable& variable, bool writable,
                              const Bound& setter) {
  Properties(scope).push_back({std::string(name), m_type, variable, writable, {}, ToOverload(setter)});
  // Stays valid as more properties are added, since list entries do not move.
  m_lastSummary = &Properties(scope).back().summary;
  m_lastOverload = nullptr;
}

void TypeBuilder::AddProperty(Scope scope, std::string_view name, const Bound& getter, const Bound& setter) {
  Properties(scope).push_back({std::string(name), m_type, {}, false, ToOverload(getter), ToOverload(setter)});
  m_lastSummary = &Properties(scope).back().summary;
  m_lastOverload = nullptr;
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
  // Taken anew after each push, because a growing vector may move its overloads.
  m_lastOverload = &operation.overloads.back();
  m_lastSummary = &m_lastOverload->summary;
}

void TypeBuilder::AddConstant(std::string_view name, const Argument& value) {
  m_type->Members().constants.push_back({std::string(name), value});
  m_lastSummary = nullptr;
  m_lastOverload = nullptr;
}

// Every scope but `kStatic` lands in the instance properties.
std::list<Property>& TypeBuilder::Properties(Scope scope) const {
  return scope == kStatic ? m_type->Members().static_properties : m_type->Members().properties;
}

// Leaves the doc target alone, so a doc after it still describes the member before it.
void TypeBuilder::AddSummary(std::string_view text) { m_type->Members().summary = text; }

void TypeBuilder::AddDoc(std::string_view text, std::initializer_list<std::string_view> parameters) {
  if (!m_lastSummary) throw Error("a Doc of {} follows no member that scripts can reach", m_type->FullName());
  *m_lastSummary = text;
  if (parameters.size() == 0) return;
  // Out values need no name: an integer, an out value and a number take two names. A property has
  // no overload here, so naming parameters for it throws.
  if (!m_lastOverload || std::ssize(parameters) != m_lastOverload->Arity()) {
    throw Error("a Doc of {} names {} parameters for a member that takes another number", m_type->FullName(),
                parameters.size());
  }
  m_lastOverload->names.assign(parameters.begin(), parameters.end());
}

// Moves only the doc target to the other type; members added later still go to `m_type`.
void TypeBuilder::DocNext(TypeInfo& type) {
  m_lastSummary = &type.Members().summary;
  m_lastOverload = nullptr;
}

}  // namespace Engine
