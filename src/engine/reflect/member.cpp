/*
 * Walks a class's described members along its chain of bases to find fields, to call a method by
 * name and to copy objects while a tree is cloned. A call by name picks one overload, feeds it
 * through a small `Call` and drops its results. Cloning has two phases: `Add` pairs each
 * original's id with its copy, then `CopyFields` assigns the fields and hands the map to their
 * remaps.
 */
#include "engine/reflect/member.h"

#include <algorithm>

namespace Engine {
namespace {

// Gives a call by name somewhere to write results that nobody reads.
class DiscardingWriter final : public Writer {
 public:
  void Nil() override {}
  void Boolean(bool) override {}
  void Integer(int64_t) override {}
  void Number(double) override {}
  void Text(std::string_view) override {}
  void SceneObject(const Object*) override {}
  void SharedObject(const Shared*, const TypeInfo&) override {}
  void TypeObject(const TypeInfo&) override {}
  void Record(const TypeInfo&, const void*) override {}
  void Collection(const CollectionOps&, std::shared_ptr<void>) override {}
  void LiveCollection(const CollectionOps&, void*) override {}
  void Script(const ScriptValue&) override {}
  void NativeCallback(std::shared_ptr<CallbackTarget>, void (*)(CallbackTarget&, Call&)) override {}
};

class NamedCall final : public Call {
 public:
  NamedCall(const Overload& overload, std::span<const Argument> arguments)
      : Call(m_results), m_overload(overload), m_arguments(arguments) {}

  // Past the given arguments the index runs on into the defaults: with one argument given, the
  // second read asks for `DefaultAt(1)`.
  const Reader& NextArgument() override {
    const int index = m_next++;
    return index < std::ssize(m_arguments) ? m_arguments[index] : m_overload.DefaultAt(index);
  }

 private:
  const Overload& m_overload;
  std::span<const Argument> m_arguments;
  int m_next = 0;
  DiscardingWriter m_results;
};

// Starts at the most derived class, so a method there hides a base's method of that name with all
// its overloads.
const Operation* FindMethod(const TypeInfo* type, std::string_view name) {
  for (; type; type = type->base) {
    for (const Operation& method : type->Members().methods) {
      if (method.name == name) return &method;
    }
  }
  return nullptr;
}

}  // namespace

int Overload::Arity() const {
  return static_cast<int>(
      std::ranges::count_if(parameters, [](const Shape& shape) { return shape.kind != Shape::Out; }));
}

const Argument& Overload::DefaultAt(int index) const {
  static const Argument nil;
  // Defaults line up with the last parameters: with an arity of 3 and 2 defaults, index 1 gives
  // position 0, and index 0 gives -1, hence nil.
  const auto position = index - (Arity() - std::ssize(defaults));
  return position >= 0 && position < std::ssize(defaults) ? defaults[position] : nil;
}

void ForEachField(const TypeInfo& type, FunctionRef<void(const Field&)> visit) {
  if (type.base) ForEachField(*type.base, visit);
  for (const Field& field : type.Members().fields) visit(field);
}

const Field* FindField(const TypeInfo& type, std::string_view name) {
  for (const Field& field : type.Members().fields) {
    if (field.name == name) return &field;
  }
  return type.base ? FindField(*type.base, name) : nullptr;
}

bool CallByName(Object& object, std::string_view name, std::span<const Argument> arguments) {
  const Operation* method = FindMethod(&object.GetType(), name);
  if (!method) return false;
  // Compares argument counts, not types. With arities 1 and 3 and two arguments, both are 1 away
  // and the overload added first wins.
  const Overload& nearest = *std::ranges::min_element(method->overloads, {}, [&](const Overload& overload) {
    return std::abs(overload.Arity() - std::ssize(arguments));
  });
  NamedCall call(nearest, arguments);
  nearest.run(nearest.function, &object, call);
  return true;
}

void CloneMap::Add(const Object& original, Object& copy) { m_pairs.emplace_back(original.InstanceId(), &copy); }

Object* CloneMap::Find(int32_t original_id) const {
  // Sorts once, on the first lookup, for the binary search below; a pair added later would break
  // the order.
  if (!std::exchange(m_sorted, true)) std::ranges::sort(m_pairs);
  const auto found = std::ranges::lower_bound(m_pairs, original_id, {}, &std::pair<int32_t, Object*>::first);
  return found != m_pairs.end() && found->first == original_id ? found->second : nullptr;
}

void CloneMap::CopyFields(const TypeInfo& type, const void* original, void* copy) const {
  ForEachField(type, [&](const Field& field) {
    field.variable.ops->assign(field.variable.In(copy), field.variable.In(const_cast<void*>(original)));
  });
  // Remapping comes after the assignments, which would otherwise overwrite the remapped values
  // with the original's.
  RemapFields(type, copy);
}

void CloneMap::RemapFields(const TypeInfo& type, void* copy) const {
  ForEachField(type, [&](const Field& field) {
    if (field.variable.ops->remap) field.variable.ops->remap(field.variable.In(copy), *this);
  });
}

std::shared_ptr<Shared> CloneMap::CopyShared(const std::shared_ptr<Shared>& original) const {
  const Shared* source = original.get();
  // Looks up the dynamic type, so a derived object is copied whole. A null original has no type
  // and is returned as it is.
  const TypeInfo* type = source ? TypeInfo::Find(typeid(*source)) : nullptr;
  bool has_fields = false;
  if (type) ForEachField(*type, [&](const Field&) { has_fields = true; });
  if (!has_fields || !type->make_shared) return original;

  for (const auto& [copied, copy] : m_sharedCopies) {
    if (copied == source) return copy;
  }
  std::shared_ptr<Shared> copy = type->make_shared();
  // Recorded before its fields are copied, so a remap that meets the same object again gets this
  // copy instead of recursing without end.
  m_sharedCopies.emplace_back(source, copy);
  CopyFields(*type, source, copy.get());
  return copy;
}

}  // namespace Engine
