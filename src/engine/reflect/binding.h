// Turns a C++ function into an `Overload`, and a script's function into a `Callback`.
//
// A parameter's type says what a script may pass:
//
// T&, const T& of an object class    the object; nil or a destroyed one is an error that names the argument
// Ref<T>, std::shared_ptr<T>, T*     the object or nil; the function checks for itself
// const TypeInfo&                    typeof(Class)
// T* of any other type               an out value: no argument, and an extra result
// T& of any other type               a ref value: an argument, and an extra result
#pragma once

#include "engine/reflect/convert.h"

namespace Engine {

// Generates, at compile time, the code that carries a call between scripts and C++. Parameter says
// for each parameter type how to read it, hand it over and write it back; Binding keeps the values
// read in slots, calls the function and writes the results. BindStatic and BindMethod deduce the
// signature and pack the generated functions into a Bound, whose type no longer depends on it. In
// the other direction InvokeScript calls a script's function, and the conversions for Callback and
// Event are built on both directions.
template <class T>
concept InstanceClass = std::is_class_v<T> && std::is_polymorphic_v<T> && !std::same_as<std::remove_cv_t<T>, Argument>;

// The general case, for values and for references to anything but object classes. The argument is
// read into a decayed copy, Held, which lives in a slot until the results are written.
template <class P>
struct Parameter {
  using Held = std::remove_cvref_t<P>;
  // True for `int&`, false for `int` and `const std::string&`: only a reference the function can
  // write through yields an extra result.
  static constexpr bool kIsRef = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;
  static constexpr Shape kShape = Convert<Held>::kShape;

  static Held Read(Call& call) { return ReadValue<Held>(call.NextArgument()); }
  // For a parameter by value this moves out of the slot. For `T&` the cast collapses to `T&`, so
  // the function changes the slot itself and WriteBack sees the new value.
  static P Pass(Held& held) { return static_cast<P&&>(held); }
  static void WriteBack([[maybe_unused]] Writer& results, [[maybe_unused]] const Held& held) {
    if constexpr (kIsRef) WriteValue(results, held);
  }
};

// Out values. A pointer to const does not match, as the function could not write through it.
template <class T>
requires(!InstanceClass<T> && !std::is_const_v<T>) struct Parameter<T*> {
  using Held = T;
  static constexpr Shape kShape{Shape::Out};

  // Takes nothing from the call, so the next parameter gets the next argument. The value starts as
  // zero or empty, which is what the script receives if the function leaves it alone.
  static Held Read(Call&) { return Held{}; }
  static T* Pass(Held& held) { return &held; }
  static void WriteBack(Writer& results, const Held& held) { WriteValue(results, held); }
};

// The common part of `T&` and `T*` for object classes; kTakesNil is the whole difference. A class
// derived from Shared is held by shared_ptr, which keeps the object alive until the call has
// finished.
template <class T, bool kTakesNil>
struct InstanceParameter {
  using Held = std::conditional_t<SharedClass<T>, std::shared_ptr<T>, Ref<T>>;
  static constexpr Shape kShape{Shape::Instance, kTakesNil, &TypeOf<T>};

  static Held Read(Call& call) {
    const Reader& argument = call.NextArgument();
    Held held = ReadValue<Held>(argument);
    // Pass dereferences `held` without a test when nil is not taken, so an empty one has to be
    // reported here.
    if (!kTakesNil && !held) argument.Mismatch(TypeOf<T>().FullName());
    return held;
  }
  static decltype(auto) Pass(Held& held) {
    if constexpr (kTakesNil) {
      return held ? &*held : nullptr;
    } else {
      return *held;
    }
  }
  static void WriteBack(Writer&, const Held&) {}
};

// `const T&` matches too, with a const T; stripping it lets both forms share one reader.
template <class T>
requires InstanceClass<T>
struct Parameter<T&> : InstanceParameter<std::remove_const_t<T>, false> {
};

template <class T>
requires InstanceClass<T>
struct Parameter<T*> : InstanceParameter<std::remove_const_t<T>, true> {
};

// Held as a pointer because a slot must store a plain value; the described type itself is not
// copied.
template <>
struct Parameter<const TypeInfo&> {
  using Held = const TypeInfo*;
  static constexpr Shape kShape{Shape::Type};

  static Held Read(Call& call) { return &call.NextArgument().TypeObject(); }
  static const TypeInfo& Pass(Held held) { return *held; }
  static void WriteBack(Writer&, Held) {}
};

/// What a function gives back, as the reference shows it: a pair or a tuple is several results.
template <class R>
struct ResultShapes {
  static constexpr std::array<Shape, 1> kShapes{ShapeOf<R>()};
};
template <>
struct ResultShapes<void> {
  static constexpr std::array<Shape, 0> kShapes{};
};
template <class A, class B>
struct ResultShapes<std::pair<A, B>> {
  static constexpr std::array<Shape, 2> kShapes{ShapeOf<A>(), ShapeOf<B>()};
};
template <class... Ts>
struct ResultShapes<std::tuple<Ts...>> {
  static constexpr std::array<Shape, sizeof...(Ts)> kShapes{ShapeOf<Ts>()...};
};

// Only the general Parameter has kIsRef, so the requires expression asks for its presence as well
// as its value. A `T&` to an object has none and therefore adds no result.
template <class P>
constexpr bool kWritesBack = Parameter<P>::kShape.kind == Shape::Out || requires {
  requires Parameter<P>::kIsRef;
};

/// The result, then each out and ref value.
template <class R, class... Ps>
constexpr auto ResultsOf() {
  using Own = ResultShapes<std::remove_cvref_t<R>>;
  // For `bool F(float, float*, int&)` this is 1 own result + 1 out + 1 ref = 3 shapes. The order
  // must stay that in which Finish writes the values.
  std::array<Shape, Own::kShapes.size() + (size_t{kWritesBack<Ps>} + ... + 0)> all{};
  size_t next = 0;
  for (const Shape& shape : Own::kShapes) all[next++] = shape;
  ((kWritesBack<Ps> ? void(all[next++] = ShapeOf<typename Parameter<Ps>::Held>()) : void()), ...);
  return all;
}

/// A collection given by plain reference is live; everything else is a copy or a handle.
template <class T>
void WriteVariable(Writer& writer, T& value) {
  if constexpr (CollectionType<T>) {
    // The writer gets the address of the collection itself, so changes by the script reach the
    // native one.
    writer.LiveCollection(Convert<T>::kOps, &value);
  } else {
    WriteValue(writer, value);
  }
}

template <class T>
T& FromRoot(void* root) {
  // A void pointer must be cast back to the type it was made from. Roots are stored as Shared* or
  // Object* for those families, and going straight to T* could give a wrong address where T has
  // several bases.
  if constexpr (SharedClass<T>) {
    return *static_cast<T*>(static_cast<Shared*>(root));
  } else if constexpr (std::is_polymorphic_v<T>) {
    return *FromObject<T>(static_cast<Object*>(root));
  } else {
    return *static_cast<T*>(root);
  }
}

// The index keeps the slots apart: a function with two float parameters would otherwise make Slots
// inherit the same base twice.
template <size_t kIndex, class P>
struct ArgumentSlot {
  typename Parameter<P>::Held held;
};

/// `Self` is void for a static function.
template <class Self, class F, class R, class Indices, class... Ps>
struct Binding;

template <class Self, class F, class R, size_t... kIndex, class... Ps>
struct Binding<Self, F, R, std::index_sequence<kIndex...>, Ps...> {
  struct Slots : ArgumentSlot<kIndex, Ps>... {};
  static constexpr std::array<Shape, sizeof...(Ps)> kShapes{Parameter<Ps>::kShape...};
  static constexpr auto kResults = ResultsOf<R, Ps...>();

  // The three branches are a static function, a member function, and a free function that takes
  // the object as its first argument.
  static R Apply(F function, [[maybe_unused]] void* root, [[maybe_unused]] Slots& slots) {
    if constexpr (std::is_void_v<Self>) {
      return function(Parameter<Ps>::Pass(static_cast<ArgumentSlot<kIndex, Ps>&>(slots).held)...);
    } else if constexpr (std::is_member_function_pointer_v<F>) {
      return (FromRoot<Self>(root).*
              function)(Parameter<Ps>::Pass(static_cast<ArgumentSlot<kIndex, Ps>&>(slots).held)...);
    } else {
      return function(FromRoot<Self>(root), Parameter<Ps>::Pass(static_cast<ArgumentSlot<kIndex, Ps>&>(slots).held)...);
    }
  }

  static void Run(const ErasedPointer& function, void* root, Call& call) {
    // The braces matter: list initialisation evaluates from left to right, and each Read may take
    // the next argument of the call. In ordinary function arguments the order would be
    // unspecified.
    Slots slots{ArgumentSlot<kIndex, Ps>{Parameter<Ps>::Read(call)}...};
    Finish(function, root, slots, call.Results());
  }

  /// `Run` for arguments that the caller has already read as numbers, one for each parameter.
  static void RunOnNumbers(const ErasedPointer& function, void* root, [[maybe_unused]] const double* numbers,
                           Writer& results) {
    // Parameter n takes numbers[n], narrowed to float where the parameter is one. BindAs
    // instantiates this only if all parameters are float or double.
    Slots slots{ArgumentSlot<kIndex, Ps>{static_cast<Ps>(numbers[kIndex])}...};
    Finish(function, root, slots, results);
  }

  // Shared by both ways of running. The function's own result is written first, then the out and
  // ref values from left to right.
  static void Finish(const ErasedPointer& function, void* root, Slots& slots, [[maybe_unused]] Writer& results) {
    if constexpr (std::is_void_v<R>) {
      Apply(function.As<F>(), root, slots);
    } else if constexpr (std::is_lvalue_reference_v<R> && !std::is_const_v<std::remove_reference_t<R>>) {
      // A result by non-const reference may be a live collection; values and const references take
      // the copying path below.
      WriteVariable(results, Apply(function.As<F>(), root, slots));
    } else {
      WriteValue(results, Apply(function.As<F>(), root, slots));
    }
    (Parameter<Ps>::WriteBack(results, static_cast<ArgumentSlot<kIndex, Ps>&>(slots).held), ...);
  }
};

/// A bound function, before it joins its class's tables.
struct Bound {
  // These pointers have one type for all signatures. `function` must be the pointer that `run` was
  // generated for, because As<F>() restores its type without having F at hand elsewhere.
  void (*run)(const ErasedPointer& function, void* root, Call& call) = nullptr;
  ErasedPointer function;
  std::span<const Shape> parameters;
  RunOnNumbers run_on_numbers = nullptr;
  std::span<const Shape> results;
};

template <class P>
concept NumberParameter = std::same_as<P, double> || std::same_as<P, float>;

template <class Self, class R, class... Ps, class F>
Bound BindAs(F function) {
  using Thunk = Binding<Self, F, R, std::index_sequence_for<Ps...>, Ps...>;
  RunOnNumbers on_numbers = nullptr;
  // A single int or text parameter leaves this null. A function without parameters qualifies,
  // since the fold over an empty pack is true.
  if constexpr ((NumberParameter<Ps> && ...) && sizeof...(Ps) <= kMostNumbers) on_numbers = &Thunk::RunOnNumbers;
  return {&Thunk::Run, ErasedPointer(function), Thunk::kShapes, on_numbers, Thunk::kResults};
}

template <class R, class... Ps>
Bound BindStatic(R (*function)(Ps...)) {
  return BindAs<void, R, Ps...>(function);
}

// C is deduced from the pointer and may be a base of Self, as with an inherited method. Self
// decides how the root is cast.
template <class Self, class C, class R, class... Ps>
Bound BindMethod(R (C::*method)(Ps...)) {
  return BindAs<Self, R, Ps...>(method);
}

template <class Self, class C, class R, class... Ps>
Bound BindMethod(R (C::*method)(Ps...) const) {
  return BindAs<Self, R, Ps...>(method);
}

// First is the object and is left out of Ps, so a script does not pass it as an argument and it
// has no shape.
template <class Self, class R, class First, class... Ps>
Bound BindMethod(R (*function)(First, Ps...)) {
  return BindAs<Self, R, Ps...>(function);
}

/// A pointer as it is; a lambda as a pointer to its function.
template <class F>
auto AsPointer(F function) {
  if constexpr (std::is_class_v<F>) {
    // The plus sign converts a lambda without captures to a function pointer; one with captures
    // does not compile here.
    return +function;
  } else {
    return function;
  }
}

/// Calls a script's function with native arguments. Gives `R{}` when its state is closed.
template <class R, class... Args>
R InvokeScript(const ScriptValue& function, const Args&... args) {
  // The comma fold writes the arguments in the order of the signature.
  const auto write = [&]([[maybe_unused]] Writer& writer) { (WriteValue(writer, args), ...); };
  if constexpr (std::is_void_v<R>) {
    function.Invoke(write, [](const Reader&) {});
  } else {
    R result{};
    function.Invoke(write, [&](const Reader& reader) {
      // A script that returns nothing leaves the default R{} in place instead of failing in the
      // conversion.
      if (reader.Kind() != ValueKind::Nil) result = ReadValue<R>(reader);
    });
    return result;
  }
}

template <class R, class... Args>
struct Convert<Callback<R(Args...)>> {
  using Native = Callback<R(Args...)>;
  using Target = typename Native::Target;
  static constexpr std::array<Shape, sizeof...(Args)> kArguments{ShapeOf<Args>()...};
  static constexpr Shape kShape{Shape::Function, true, nullptr, Shape::Plain, kArguments};

  // Lets native code call a script's function as if it were a native target. The shared pointer
  // keeps the script value for as long as the callback is held.
  class ScriptTarget final : public Target {
   public:
    explicit ScriptTarget(std::shared_ptr<ScriptValue> script) : function(std::move(script)) {
      // Read wraps a script's function in a new target each time, so the identity comes from the
      // function and not from this object's address.
      this->identity[0] = reinterpret_cast<uintptr_t>(function->Identity());
    }
    bool IsAlive() const override { return function->IsAlive(); }
    R Call(Args... args) override { return InvokeScript<R>(*function, args...); }

    const std::shared_ptr<ScriptValue> function;
  };

  static Native Read(const Reader& reader) {
    if (reader.Kind() == ValueKind::Nil) return {};
    if (reader.Kind() != ValueKind::Function) reader.Mismatch("function");
    // A native callback that passed through a script gets its own target back when the signature
    // matches, without a detour through script values. With another signature the cast gives null
    // and it is called as a script function.
    if (auto native = std::dynamic_pointer_cast<Target>(reader.NativeCallback())) return Native(std::move(native));
    return Native(std::shared_ptr<Target>(new ScriptTarget(reader.Script())));
  }

  static void Write(Writer& writer, const Native& callback) {
    if (!callback) return writer.Nil();
    // A script's own function is handed back as it was, not wrapped a second time.
    if (const auto* script = dynamic_cast<const ScriptTarget*>(callback.GetTarget().get())) {
      return writer.Script(*script->function);
    }
    writer.NativeCallback(callback.GetTarget(), [](CallbackTarget& target, Call& call) {
      // Here Self is the pointer type `Target*`, which is neither polymorphic nor Shared. FromRoot
      // therefore reads a `Target*` out of the root, and the root passed below has to be the
      // address of `self`, not `self`.
      const Bound bound =
          BindMethod<Target*>(+[](Target* self, Args... args) { return self->Call(std::forward<Args>(args)...); });
      Target* self = &static_cast<Target&>(target);
      bound.run(bound.function, &self, call);
    });
  }
};

template <class Signature>
struct Convert<Event<Signature>> {
  using Native = Event<Signature>;
  using Listener = typename Native::Listener;
  static constexpr Shape kShape{Shape::Function, true, nullptr, Shape::Event, Convert<Listener>::kArguments};

  /// Assigning a function makes it the only listener; nil leaves none.
  static Native Read(const Reader& reader) {
    Native event;
    event.Add(ReadValue<Listener>(reader));
    return event;
  }

  static size_t Count(const void* event) { return static_cast<const Native*>(event)->Count(); }
  // The last parameter only fills the signature of an insertion: a listener has no index or key.
  static void Add(void* event, const Reader& listener, const Reader&) {
    static_cast<Native*>(event)->Add(ReadValue<Listener>(listener));
  }
  static bool Remove(void* event, const Reader& listener) {
    return static_cast<Native*>(event)->Remove(ReadValue<Listener>(listener));
  }
  static void Clear(void* event) { static_cast<Native*>(event)->Clear(); }

  // The two nulls stand where a list has Get and Set: listeners can be counted, added and removed,
  // but not read or replaced by index.
  static constexpr CollectionOps kOps{CollectionOps::Kind::Event, &Count, nullptr, nullptr, &Add, &Remove, &Clear};
};

}  // namespace Engine
