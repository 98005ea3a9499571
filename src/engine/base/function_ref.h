// A borrowed callable, for visitors that are only called during the call that takes them.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class FunctionRef;

/// Never store one: it points at the caller's lambda.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  template <class F>
  requires(!std::same_as<F, FunctionRef> && std::is_invocable_r_v<R, const F&, Args...>) FunctionRef(const F& function)
      : m_function(std::addressof(function)), m_call([](const void* erased, Args... args) -> R {
          return (*static_cast<const F*>(erased))(std::forward<Args>(args)...);
        }) {}

  R operator()(Args... args) const { return m_call(m_function, std::forward<Args>(args)...); }

 private:
  const void* m_function;
  R (*m_call)(const void*, Args...);
};

}  // namespace Engine
