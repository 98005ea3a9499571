/*
 * Demangles a type's name through the C++ ABI, and cuts the namespaces off for the short form.
 */
#include "framework/utils/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Framework {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  // A failed demangling gives null, and the mangled name serves instead.
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from '<' skips the colons inside template arguments.
  const size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace Framework
