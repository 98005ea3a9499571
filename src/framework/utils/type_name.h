// Readable names of C++ types, for messages and default names.
#pragma once

#include <string>
#include <typeinfo>

namespace Framework {

/// "Engine::Callback<void (int)>"
std::string FullTypeName(const std::type_info& type);

/// The same without the type's own namespace: "Callback<void (int)>".
std::string ShortTypeName(const std::type_info& type);

}  // namespace Framework
