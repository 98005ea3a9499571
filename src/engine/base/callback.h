// The one callback type of the client: comparable, and harmless once its owner is gone.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"
#include "engine/base/shared.h"

namespace Engine {

/// What a callback calls, whatever its signature.
class CallbackTarget {
 public:
  /// The owner, then the bytes of the method; or one address for a function, a lambda or a Lua function.
  using Identity = std::array<uintptr_t, 3>;

  virtual ~CallbackTarget() = default;
  /// False once the owner is destroyed or the Lua state closed.
  virtual bool IsAlive() const { return true; }

  Identity identity{reinterpret_cast<uintptr_t>(this), 0, 0};
};

template <class Signature>
class Callback;

/// Two callbacks are equal when they are copies, or name the same object and method, or the same function.
/// Calling one that is empty, or whose owner is gone, does nothing and gives `R{}`. A callback may be replaced or
/// cleared while it runs.
///
///     Callback<void(int)> a{this, &Beacon::OnCount};
///     Callback<void(int)> b{this, [request](Beacon& self, int count) { self.Arrive(request, count); }};
///     Callback<void(int)> c = [](int count) { ... };
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  class Target : public CallbackTarget {
   public:
    virtual R Call(Args... args) = 0;
  };

  Callback() = default;
  Callback(std::nullptr_t) {}
  explicit Callback(std::shared_ptr<Target> target) : m_target(std::move(target)) {}

  /// A function, or a lambda that owns all that it uses.
  template <class F>
  requires(!std::same_as<F, Callback> && std::is_invocable_r_v<R, F&, Args...>) Callback(F function)
      : m_target(std::make_shared<Free<F>>(std::move(function))) {}

  /// A method of `owner`, or a lambda that takes the owner first. The owner, a scene object or a `Shared`, is held
  /// weakly.
  template <class Owner, class F>
  Callback(Owner* owner, F function) : m_target(std::make_shared<Owned<Owner, F>>(*owner, std::move(function))) {}

  R operator()(Args... args) const {
    if (!m_target) return R();
    const std::shared_ptr<Target> running = m_target;
    return running->Call(std::forward<Args>(args)...);
  }

  /// Whether it is set, even if its owner is gone.
  explicit operator bool() const { return m_target != nullptr; }
  bool IsAlive() const { return m_target && m_target->IsAlive(); }
  const std::shared_ptr<Target>& GetTarget() const { return m_target; }

  friend bool operator==(const Callback& a, const Callback& b) {
    return a.m_target && b.m_target ? a.m_target->identity == b.m_target->identity : a.m_target == b.m_target;
  }

 private:
  template <class F>
  class Free final : public Target {
   public:
    explicit Free(F function) : m_function(std::move(function)) {
      if constexpr (std::is_pointer_v<F>) this->identity[0] = reinterpret_cast<uintptr_t>(m_function);
    }
    R Call(Args... args) override { return static_cast<R>(m_function(std::forward<Args>(args)...)); }

   private:
    F m_function;
  };

  template <class Owner, class F>
  class Owned final : public Target {
    static constexpr bool kShared = std::derived_from<Owner, Shared>;

   public:
    Owned(Owner& owner, F function) : m_function(std::move(function)) {
      uintptr_t owner_key = 0;
      if constexpr (kShared) {
        m_owner = Share(owner);
        owner_key = reinterpret_cast<uintptr_t>(static_cast<const Shared*>(&owner));
      } else {
        m_owner = Ref<Owner>(owner);
        owner_key = static_cast<uintptr_t>(m_owner.InstanceId());
      }
      if constexpr (std::is_member_function_pointer_v<F>) {
        static_assert(sizeof(F) <= 2 * sizeof(uintptr_t));
        this->identity[0] = owner_key;
        std::memcpy(&this->identity[1], &m_function, sizeof(F));
      }
    }

    bool IsAlive() const override { return static_cast<bool>(Lock()); }

    R Call(Args... args) override {
      const auto owner = Lock();
      if (!owner) return R();
      if constexpr (std::is_member_function_pointer_v<F>) {
        return static_cast<R>(((*owner).*m_function)(std::forward<Args>(args)...));
      } else {
        return static_cast<R>(m_function(*owner, std::forward<Args>(args)...));
      }
    }

   private:
    auto Lock() const {
      if constexpr (kShared) {
        return m_owner.lock();
      } else {
        return m_owner.Get();
      }
    }

    std::conditional_t<kShared, std::weak_ptr<Owner>, Ref<Owner>> m_owner;
    F m_function;
  };

  std::shared_ptr<Target> m_target;
};

}  // namespace Engine
