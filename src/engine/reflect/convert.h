// How each C++ type is read from, and written to, scripts and content.
//
// bool, integers, float, double, enumerations    as they are; an enumeration is an integer, or a name in content
// std::string, string_view, vector<uint8_t>      a text, or bytes
// Ref<T>, std::shared_ptr<T>, std::optional<T>   the value or nil
// std::vector, std::array, SharedList            a list; OrderedMap, std::map and std::unordered_map a map
// Callback, Event                                a function; an event has Add and Remove, and may be assigned
// std::pair, std::tuple                          several results
// any other struct                               a record, copied by value
#pragma once

#include <array>
#include <map>
#include <optional>
#include <ranges>
#include <tuple>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/event.h"
#include "engine/base/interned_text.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/member.h"

namespace Engine {

// Maps each C++ type to its script form through specialisations of one template, Convert. kShape
// describes the type, Read and Write move values through a Reader or Writer, and Remap redirects
// references after cloning. A specialisation may leave out what its type does not support, and the
// concepts here test for what is present. ReadValue and WriteValue are the entry points, and
// containers call them again for their elements. Lists and maps also supply a table of type-erased
// operations, through which a script works on a collection in place.
class Asset;

/// A list that native code and scripts both keep: neither gets a copy.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

// The fallback for structs. A record is made with its defaults first and then filled from the
// reader, so T must be default constructible.
template <class T>
struct Convert {
  static_assert(std::is_class_v<T> && !std::is_polymorphic_v<T>, "this type cannot be described");
  // A container that is not listed above would pass as a record without fields, and silently stay empty.
  static_assert(!std::ranges::range<T>, "this container has no conversion");
  static constexpr Shape kShape{Shape::Record, false, &TypeOf<T>};

  static T Read(const Reader& reader) {
    T record{};
    reader.Record(TypeOf<T>(), &record);
    return record;
  }
  static void Write(Writer& writer, const T& record) { writer.Record(TypeOf<T>(), &record); }
  static void Remap(T& record, const CloneMap& clones) { clones.RemapFields(TypeOf<T>(), &record); }
};

/// The same, and nil too.
constexpr Shape WithNil(Shape shape) {
  // The shape came by value, so the constant passed in keeps its own setting.
  shape.takes_nil = true;
  return shape;
}

/// How a value of `T` looks from outside, also for a type that is only ever written; the reference shows it.
template <class T>
constexpr Shape ShapeOf();
// Static storage for element shapes, so that the shape of a collection can refer to them; the
// count of 1 for a list or 2 for a map comes from the pack.
template <class... Ts>
inline constexpr std::array<Shape, sizeof...(Ts)> kShapesOf{ShapeOf<Ts>()...};

// Fails to compile for a type whose Convert has no Read, such as std::pair, which can only be
// written.
template <class T>
T ReadValue(const Reader& reader) {
  return Convert<T>::Read(reader);
}

template <class T>
void WriteValue(Writer& writer, const T& value) {
  // Decay turns a string literal's array type into `const char*`; adding const to T first makes a
  // `char[N]` choose that conversion too.
  Convert<std::decay_t<const T>>::Write(writer, value);
}

// False for booleans, numbers and text, which hold no references, so lists and maps of them get no
// Remap either.
template <class T>
concept Remappable = requires(T& value, const CloneMap& clones) {
  Convert<T>::Remap(value, clones);
};

// Byte vectors do not qualify, because their conversion has no kOps: they travel as text and
// cannot be live.
template <class T>
concept CollectionType = requires {
  Convert<T>::kOps;
};

template <>
struct Convert<bool> {
  static constexpr Shape kShape{Shape::Boolean};
  static bool Read(const Reader& reader) { return reader.Boolean(); }
  static void Write(Writer& writer, bool value) { writer.Boolean(value); }
};

[[noreturn]] void ThrowIntegerRange(int64_t value);

/// 64-bit integers pass bit for bit; a smaller one must fit.
template <class T>
requires std::integral<T>
struct Convert<T> {
  static constexpr Shape kShape{Shape::Integer};
  static T Read(const Reader& reader) {
    const int64_t value = reader.Integer();
    // The value must survive the trip to T and back. For uint8_t, 300 becomes 44 and -1 becomes
    // 255, so both are refused. For uint64_t, -1 comes back as -1 and passes as the largest value.
    if (static_cast<int64_t>(static_cast<T>(value)) != value) ThrowIntegerRange(value);
    return static_cast<T>(value);
  }
  static void Write(Writer& writer, T value) { writer.Integer(static_cast<int64_t>(value)); }
};

template <class T>
requires std::floating_point<T>
struct Convert<T> {
  static constexpr Shape kShape{Shape::Number};
  static T Read(const Reader& reader) { return static_cast<T>(reader.Number()); }
  static void Write(Writer& writer, T value) { writer.Number(value); }
};

/// A script may pass any integer, so every described enumeration is an `enum class` or has a fixed underlying type.
template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
  // Only an enumeration with a fixed underlying type may be list-initialised from an integer.
  static_assert(
      requires { T{std::underlying_type_t<T>{}}; }, "give the enumeration a fixed underlying type");
  static constexpr Shape kShape{Shape::Integer, false, &TypeOf<T>};
  // The described type goes along so that the reader can look up a name. The number is not
  // compared with the enumerators here, so combined bits pass.
  static T Read(const Reader& reader) { return static_cast<T>(reader.Enumerator(TypeOf<T>())); }
  static void Write(Writer& writer, T value) { writer.Integer(static_cast<int64_t>(value)); }
};

// A string is a copy, but a string_view still points at the reader's text and must not be kept
// longer than that text lives.
template <class T>
requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Convert<T> {
  static constexpr Shape kShape{Shape::Text};
  static T Read(const Reader& reader) { return T(reader.Text()); }
  static void Write(Writer& writer, std::string_view text) { writer.Text(text); }
};

template <>
struct Convert<InternedText> {
  static constexpr Shape kShape{Shape::Text};
  static InternedText Read(const Reader& reader) { return std::string(reader.Text()); }
  static void Write(Writer& writer, InternedText text) { writer.Text(text.Text()); }
};

template <>
struct Convert<const char*> {
  // Building a string_view from a null pointer is undefined, hence the test.
  static void Write(Writer& writer, const char* text) { text ? writer.Text(text) : writer.Nil(); }
};

template <>
struct Convert<std::nullptr_t> {
  static void Write(Writer& writer, std::nullptr_t) { writer.Nil(); }
};

// This full specialisation wins over the one for vectors further down, so bytes do not become a
// list of integers.
template <>
struct Convert<std::vector<uint8_t>> {
  static constexpr Shape kShape{Shape::Text};
  static std::vector<uint8_t> Read(const Reader& reader);
  static void Write(Writer& writer, const std::vector<uint8_t>& bytes);
};

template <>
struct Convert<Argument> {
  static constexpr Shape kShape{Shape::Any, true};
  static Argument Read(const Reader& reader) { return Argument::From(reader); }
  static void Write(Writer& writer, const Argument& value) { value.WriteTo(writer); }
};

template <class T>
struct Convert<std::optional<T>> {
  static constexpr Shape kShape = WithNil(Convert<T>::kShape);
  static std::optional<T> Read(const Reader& reader) {
    // Nil has to be tested here, since the conversion of T may refuse it or turn it into a value.
    if (reader.Kind() == ValueKind::Nil) return std::nullopt;
    return ReadValue<T>(reader);
  }
  static void Write(Writer& writer, const std::optional<T>& value) {
    value ? WriteValue(writer, *value) : writer.Nil();
  }
};

// Writes two values in a row instead of one compound value, which is how a function returns
// several results.
template <class A, class B>
struct Convert<std::pair<A, B>> {
  static void Write(Writer& writer, const std::pair<A, B>& values) {
    WriteValue(writer, values.first);
    WriteValue(writer, values.second);
  }
};

template <class... Ts>
struct Convert<std::tuple<Ts...>> {
  static void Write(Writer& writer, const std::tuple<Ts...>& values) {
    std::apply([&](const Ts&... value) { (WriteValue(writer, value), ...); }, values);
  }
};

// Objects

template <class T>
T* FromObject(Object* object) {
  // A scene object class can be cast at no cost at run time. An interface is not reached by a
  // static cast from Object, so it needs the dynamic one, which gives null if the object does not
  // implement it.
  if constexpr (SceneObjectClass<T>) {
    return static_cast<T*>(object);
  } else {
    return dynamic_cast<T*>(object);
  }
}

template <class T>
requires SceneObjectClass<T>
struct Convert<T> {
  static void Write(Writer& writer, const T& object) { writer.SceneObject(&object); }
};

template <class T>
requires InterfaceClass<T>
struct Convert<T> {
  // Casts across from the interface to the Object that implements it, since the writer takes only
  // the latter.
  static void Write(Writer& writer, const T& object) { writer.SceneObject(dynamic_cast<const Object*>(&object)); }
};

template <class T>
requires SharedClass<T>
struct Convert<T> {
  static void Write(Writer& writer, const T& object) { writer.SharedObject(&object, TypeOf<T>()); }
};

template <>
struct Convert<TypeInfo> {
  static void Write(Writer& writer, const TypeInfo& type) { writer.TypeObject(type); }
};

// Writes what is pointed at by that type's own rules, and null as nil.
template <class T>
struct Convert<T*> {
  static void Write(Writer& writer, const T* value) { value ? WriteValue(writer, *value) : writer.Nil(); }
};

// More specific than `T*` above, which can only write; this one can be read as well.
template <>
struct Convert<const TypeInfo*> {
  static constexpr Shape kShape{Shape::Type, true};
  static const TypeInfo* Read(const Reader& reader) {
    return reader.Kind() == ValueKind::Nil ? nullptr : &reader.TypeObject();
  }
  static void Write(Writer& writer, const TypeInfo* type) { type ? writer.TypeObject(*type) : writer.Nil(); }
};

template <class T>
struct Convert<Ref<T>> {
  static constexpr Shape kShape{Shape::Instance, true, &TypeOf<T>};
  // The handle is taken from the Object, because T may be an interface that has no handle of its
  // own. Null gives an empty reference.
  static Ref<T> To(Object* object) { return object ? Ref<T>(FromObject<T>(object), object->Handle()) : Ref<T>(); }

  static Ref<T> Read(const Reader& reader) { return To(reader.SceneObject(TypeOf<T>())); }
  static void Write(Writer& writer, const Ref<T>& object) { WriteValue(writer, object.Get()); }
  static void Remap(Ref<T>& object, const CloneMap& clones) {
    // Only a reference to something that was cloned along is redirected. If a parent and child are
    // cloned, the child's reference to its parent moves to the new parent, while one to an object
    // outside stays.
    if (Object* copy = clones.Find(object.InstanceId())) object = To(copy);
  }
};

/// A clone shares its original's assets, and gets its own copy of any other object that has fields.
template <class T>
struct Convert<std::shared_ptr<T>> {
  static_assert(SharedClass<T>, "a class that scripts hold by std::shared_ptr derives from Engine::Shared");
  static constexpr Shape kShape{Shape::Instance, true, &TypeOf<T>};

  static std::shared_ptr<T> Read(const Reader& reader) {
    // The static cast relies on the reader, which was asked for exactly this type.
    return std::static_pointer_cast<T>(reader.SharedObject(TypeOf<T>()));
  }
  static void Write(Writer& writer, const std::shared_ptr<T>& object) {
    writer.SharedObject(object.get(), TypeOf<T>());
  }
  static void Remap(std::shared_ptr<T>& object,
                    const CloneMap& clones) requires(!std::is_convertible_v<T*, const Asset*> && !std::is_const_v<T>) {
    object = std::static_pointer_cast<T>(clones.CopyShared(object));
  }
};

// Collections

/// An index that a script gives, checked against `size`.
size_t ReadIndex(const Reader& reader, size_t size);

// Serves vectors and std::array alike. The functions that take `void*` are the type-erased
// operations gathered in kOps; the pointer given to them must point at a List of exactly this
// type.
template <class List>
struct ConvertList {
  using T = typename List::value_type;
  // std::array has no clear(), which is how a list of fixed size is told from one that grows.
  static constexpr bool kGrows = requires(List & list) { list.clear(); };
  static constexpr Shape kShape{Shape::Collection, false, nullptr, Shape::List, kShapesOf<T>};

  static List Read(const Reader& reader) {
    List list{};
    int64_t count = 0;
    reader.Elements([&](const Reader& element) {
      if constexpr (kGrows) {
        list.push_back(ReadValue<T>(element));
      } else {
        // An array keeps its length: three elements read into a `std::array<float, 4>` leave the
        // fourth at 0.
        At(list, count) = ReadValue<T>(element);
      }
      ++count;
    });
    return list;
  }
  // The script gets a copy of its own, so its changes do not reach `list`.
  static void Write(Writer& writer, const List& list) { writer.Collection(kOps, std::make_shared<List>(list)); }
  static void Remap(List& list, const CloneMap& clones) requires Remappable<T> {
    for (T& element : list) Convert<T>::Remap(element, clones);
  }

  // One accessor serves reading and writing operations. The const is cast away here, so keeping a
  // list unchanged is up to the caller.
  static List& Of(const void* list) { return *static_cast<List*>(const_cast<void*>(list)); }
  static size_t Count(const void* list) { return Of(list).size(); }
  static bool Get(const void* list, const Reader& index, Writer& value) {
    // T is spelled out because a `vector<bool>` yields a proxy, which deduction would take for the
    // element type.
    WriteValue<T>(value, Of(list)[ReadIndex(index, Count(list))]);
    return true;
  }
  static void Set(void* list, const Reader& index, const Reader& value) {
    Of(list)[ReadIndex(index, Count(list))] = ReadValue<T>(value);
  }
  static void Insert(void* list, const Reader& index, const Reader& value) {
    // The limit is one more than the count: a list of 3 takes the indices 0 to 3, and 3 appends.
    Of(list).insert(Of(list).begin() + ReadIndex(index, Count(list) + 1), ReadValue<T>(value));
  }
  // The result is true whenever it returns, because a bad index throws.
  static bool Erase(void* list, const Reader& index) {
    Of(list).erase(Of(list).begin() + ReadIndex(index, Count(list)));
    return true;
  }
  static void Clear(void* list) { Of(list).clear(); }

  static constexpr CollectionOps MakeOps() {
    // The branch keeps Insert, Erase and Clear from being instantiated for std::array, which could
    // not compile them.
    if constexpr (kGrows) {
      return {CollectionOps::Kind::List, &Count, &Get, &Set, &Insert, &Erase, &Clear};
    } else {
      return {CollectionOps::Kind::List, &Count, &Get, &Set};
    }
  }
  static constexpr CollectionOps kOps = MakeOps();
};

template <class T, class A>
struct Convert<std::vector<T, A>> : ConvertList<std::vector<T, A>> {};

template <class T, size_t N>
struct Convert<std::array<T, N>> : ConvertList<std::array<T, N>> {};

template <class T>
struct Convert<std::span<T>> {
  static void Write(Writer& writer, std::span<T> items) {
    // A span owns nothing, so its items are copied into a vector that can outlive them.
    WriteValue(writer, std::vector<std::remove_const_t<T>>(items.begin(), items.end()));
  }
};

// Chosen over the general shared_ptr conversion, whose T must derive from Shared.
template <class T>
struct Convert<SharedList<T>> {
  using List = ConvertList<std::vector<T>>;
  static constexpr Shape kShape = WithNil(List::kShape);

  static SharedList<T> Read(const Reader& reader) {
    if (reader.Kind() == ValueKind::Nil) return nullptr;
    // A list that is already shared and has these very operations comes back as the same vector;
    // kOps stands for the element type, which is what makes the cast correct. Other input is read
    // into a new vector.
    if (auto list = reader.SharedCollection(List::kOps)) return std::static_pointer_cast<std::vector<T>>(list);
    return std::make_shared<std::vector<T>>(List::Read(reader));
  }
  static void Write(Writer& writer, const SharedList<T>& list) {
    // Passes the pointer on without a copy, unlike the conversion of a plain vector.
    list ? writer.Collection(List::kOps, list) : writer.Nil();
  }
  static void Remap(SharedList<T>& list, [[maybe_unused]] const CloneMap& clones) {
    if (!list) return;
    // The clone gets its own list first, so remapping the elements leaves the original's list
    // alone.
    list = std::make_shared<std::vector<T>>(*list);
    if constexpr (Remappable<T>) List::Remap(*list, clones);
  }
};

template <class Map>
struct ConvertMap {
  using K = typename Map::key_type;
  using V = typename Map::mapped_type;
  // Tells OrderedMap from the standard maps by its capitalised Clear(); the other functions choose
  // the matching spelling by it.
  static constexpr bool kOrdered = requires(Map & map) { map.Clear(); };
  static constexpr Shape kShape{Shape::Collection, false, nullptr, Shape::Map, kShapesOf<K, V>};

  static Map Read(const Reader& reader) {
    Map map;
    // Goes through Set and not Insert, so a key that comes twice raises no error.
    reader.Entries([&](const Reader& key, const Reader& value) { Set(&map, key, value); });
    return map;
  }
  static void Write(Writer& writer, const Map& map) { writer.Collection(kOps, std::make_shared<Map>(map)); }
  // Only the values are remapped; the keys stay as they were copied.
  static void Remap(Map& map, const CloneMap& clones) requires Remappable<V> {
    for (auto& entry : map) Convert<V>::Remap(entry.second, clones);
  }

  static Map& Of(const void* map) { return *static_cast<Map*>(const_cast<void*>(map)); }
  // Gives null for a missing key. Using operator[] would add an entry on a mere lookup.
  static const V* Find(const void* map, const K& key) {
    if constexpr (kOrdered) {
      return Of(map).Find(key);
    } else {
      return Of(map).contains(key) ? &Of(map).at(key) : nullptr;
    }
  }
  static size_t Count(const void* map) { return Of(map).size(); }
  // A missing key writes nothing and returns false, where a list would throw for a bad index.
  static bool Get(const void* map, const Reader& key, Writer& value) {
    const V* found = Find(map, ReadValue<K>(key));
    if (found) WriteValue(value, *found);
    return found != nullptr;
  }
  static void Set(void* map, const Reader& key, const Reader& value) {
    if constexpr (kOrdered) {
      Of(map).Set(ReadValue<K>(key), ReadValue<V>(value));
    } else {
      Of(map).insert_or_assign(ReadValue<K>(key), ReadValue<V>(value));
    }
  }
  static void Insert(void* map, const Reader& key, const Reader& value) {
    // Insert differs from Set in refusing to replace. The check comes first, so the map is
    // unchanged when it throws.
    if (Find(map, ReadValue<K>(key))) throw Error("the key is in the map already");
    Set(map, key, value);
  }
  // Returns whether the key was there; removing a missing one is not an error.
  static bool Erase(void* map, const Reader& key) {
    if constexpr (kOrdered) {
      return Of(map).Remove(ReadValue<K>(key));
    } else {
      return Of(map).erase(ReadValue<K>(key)) > 0;
    }
  }
  // Assigning an empty map works for both families, whose clearing functions are spelled
  // differently.
  static void Clear(void* map) { Of(map) = Map(); }
  // The keys are a snapshot, so later changes to the map do not affect them. As a shared list they
  // are passed on without a second copy.
  static void Keys(const void* map, Writer& list) {
    const auto keys = std::make_shared<std::vector<K>>();
    for (const auto& entry : Of(map)) keys->push_back(entry.first);
    WriteValue(list, keys);
  }

  static constexpr CollectionOps kOps{CollectionOps::Kind::Map, &Count, &Get, &Set, &Insert, &Erase, &Clear, &Keys};
};

template <class K, class V, class Hash>
struct Convert<OrderedMap<K, V, Hash>> : ConvertMap<OrderedMap<K, V, Hash>> {};

template <class K, class V, class Less>
struct Convert<std::map<K, V, Less>> : ConvertMap<std::map<K, V, Less>> {};

template <class K, class V, class Hash>
struct Convert<std::unordered_map<K, V, Hash>> : ConvertMap<std::unordered_map<K, V, Hash>> {};

// The order of the tests decides. A type's own kShape comes first, and `const char*` must precede
// the other pointers, or it would be described as a char that may be nil.
template <class T>
constexpr Shape ShapeOf() {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_void_v<V>) {
    return {};
  } else if constexpr (requires { Convert<V>::kShape; }) {
    return Convert<V>::kShape;
  } else if constexpr (std::same_as<V, const char*>) {
    return {Shape::Text, true};
  } else if constexpr (std::is_pointer_v<V>) {
    // A pointer looks like what it points at, plus nil: `Rigidbody*` gives the shape of an
    // instance of Rigidbody that takes nil.
    return WithNil(ShapeOf<std::remove_pointer_t<V>>());
  } else if constexpr (std::is_polymorphic_v<V>) {
    return {Shape::Instance, false, &TypeOf<V>};
  } else if constexpr (std::same_as<V, TypeInfo>) {
    return {Shape::Type};
  } else if constexpr (requires {
                         typename V::element_type;
                         V::extent;
                       }) {
    return {Shape::Collection, false, nullptr, Shape::List, kShapesOf<typename V::element_type>};
  } else {
    // Types without a single shape of their own, such as a pair, end here with the default one.
    return {};
  }
}

}  // namespace Engine
