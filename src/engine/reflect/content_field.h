// Fields that content states in another form than the object keeps. Include this in .cpp files only.
#pragma once

#include "engine/reflect/type.h"

namespace Engine {

template <class T, class Setter>
class ContentFieldBuilder : private TypeBuilder {
 public:
  explicit ContentFieldBuilder(std::string_view name) : TypeBuilder(TypeOf<T>()) {
    AddField(name, {&kOps, [](const ErasedPointer&, void* root) { return root; }, {}}, kHiddenFromLua);
  }

 private:
  static constexpr ValueOps kOps{{},
                                 [](const Reader& value, void* root) { Setter()(FromRoot<T>(root), value); },
                                 [](Writer& writer, void*) { writer.Nil(); },
                                 [](void*, const void*) {}};
};

/// Content's value for `name` goes to `setter(T&, const Reader&)`, a lambda without captures. A clone does not copy it,
/// Lua does not see it, and the fields of one object may come in any order.
template <class T, class Setter>
void ContentField(Type<T>& /*type*/, std::string_view name, Setter /*setter*/) {
  const ContentFieldBuilder<T, Setter> builder(name);
}

}  // namespace Engine
