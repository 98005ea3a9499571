/*
 * Keeps one lasting record per C++ type and finds it by type or by name. Interning creates the
 * record on first use, before any description exists; registering gives it its public name and
 * makes it visible to lookups. Lookups by type therefore check for registration, while the name
 * index holds registered types alone.
 */
#include "engine/reflect/type_info.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/lasting.h"
#include "engine/base/text.h"
#include "engine/reflect/member.h"

namespace Engine {
namespace {

struct Registry {
  std::unordered_map<std::type_index, TypeInfo*> by_type;
  std::map<std::string, const TypeInfo*, std::less<>> by_name;
};

// `__cxa_demangle` allocates with `malloc`, hence `free`. On failure it returns null: the raw name
// is used, and freeing null does nothing.
std::string DottedName(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = ReplaceAll(demangled ? demangled : type.name(), "::", ".");
  std::free(demangled);
  return name;
}

}  // namespace

TypeInfo::TypeInfo(std::string name, const TypeNature& nature)
    : nature(nature), m_fullName(std::move(name)), m_members(new MemberTables()) {}

TypeInfo& TypeInfo::Intern(const std::type_info& type, const TypeNature& nature) {
  // A reference to the map's slot, so the assignment below fills it. Later calls get the first
  // record and their `nature` is ignored.
  TypeInfo*& info = Lasting<Registry>().by_type[type];
  if (!info) info = new TypeInfo(DottedName(type), nature);
  return *info;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
  const auto& by_type = Lasting<Registry>().by_type;
  const auto found = by_type.find(type);
  return found != by_type.end() && found->second->IsRegistered() ? found->second : nullptr;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto& by_name = Lasting<Registry>().by_name;
  if (const auto found = by_name.find(name); found != by_name.end()) return found->second;
  if (const auto found = by_name.find(fmt::format("Engine.{}", name)); found != by_name.end()) return found->second;
  // The map is sorted, so if two namespaces hold the same short name, the first full name in order
  // wins.
  for (const auto& [full_name, type] : by_name) {
    if (type->Name() == name) return type;
  }
  return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::All() {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, type] : Lasting<Registry>().by_name) types.push_back(type);
  return types;
}

// With no dot, `rfind` gives `npos`, and adding 1 wraps to 0: the whole name.
std::string_view TypeInfo::Name() const { return std::string_view(m_fullName).substr(m_fullName.rfind('.') + 1); }

void TypeInfo::Register(std::string full_name) {
  // `emplace` leaves an existing entry alone, so registering the same type again under its name
  // passes, and a clash throws before this record changes.
  if (Lasting<Registry>().by_name.emplace(full_name, this).first->second != this) {
    throw Error("two classes are registered as '{}'", full_name);
  }
  m_fullName = std::move(full_name);
  m_registered = true;
}

const TypeInfo& DynamicTypeOf(const Shared& object, const TypeInfo& declared) {
  const TypeInfo* own = TypeInfo::Find(typeid(object));
  return own ? *own : declared;
}

std::string EnumName(const TypeInfo& type, int64_t value) {
  for (const Constant& enumerator : type.Members().constants) {
    if (enumerator.value.Integer() == value) return enumerator.name;
  }
  return ToText(value);
}

}  // namespace Engine
