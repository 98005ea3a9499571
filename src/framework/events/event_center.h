// Events by name. All listeners of one name take the same arguments; using another signature with it throws.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/function_ref.h"
#include "engine/scene/object.h"

namespace Zubo::EventSystem {

/// Listeners take their arguments by value, and stay until they are removed.
class EventController : public Engine::Shared {
 public:
  static void Describe(Engine::Type<EventController>& type);

  /// A listener added twice runs twice.
  template <class... Args>
  void AddEventListener(const std::string& eventType, const Engine::Callback<void(Args...)>& handler) {
    static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...));
    Add(eventType, typeid(handler), handler.GetTarget());
  }

  /// Removes the last equal listener.
  template <class... Args>
  void RemoveEventListener(const std::string& eventType, const Engine::Callback<void(Args...)>& handler) {
    Remove(eventType, typeid(handler), handler.GetTarget().get());
  }

  /// Calls the listeners that there are now, in the order they were added. A listener's failure is logged.
  template <class... Args>
  void TriggerEvent(const std::string& eventType, Args... args) const {
    using Listener = Engine::Callback<void(Args...)>;
    Trigger(eventType, typeid(Listener), sizeof...(Args),
            [&](Engine::CallbackTarget& target) { static_cast<typename Listener::Target&>(target).Call(args...); });
  }

  /// Drops every listener.
  void Cleanup();
  /// Throws for a name that has no entry.
  int ContainsFucCount(const std::string& eventType) const;

 private:
  struct Entry {
    const std::type_info* type = nullptr;  // of the listeners; null while there are none
    std::vector<std::shared_ptr<Engine::CallbackTarget>> listeners;
  };

  void Add(const std::string& name, const std::type_info& type, std::shared_ptr<Engine::CallbackTarget> listener);
  void Remove(const std::string& name, const std::type_info& type, const Engine::CallbackTarget* listener);
  void Trigger(const std::string& name, const std::type_info& type, size_t arity,
               Engine::FunctionRef<void(Engine::CallbackTarget&)> call) const;

  std::unordered_map<std::string, Entry> m_theRouter;
  std::vector<std::string> m_permanentEvents;  // names that `Cleanup` keeps
};

/// The router that the whole client shares.
///
///     EventCenter::AddEventListener(name, Engine::Callback<void(int)>(this, &Feature::OnDisableBuffer));
///     EventCenter::TriggerEvent(name, 7);
struct EventCenter {
  static void Describe(Engine::Type<EventCenter>& type);

  template <class... Args>
  static void AddEventListener(const std::string& eventType, const Engine::Callback<void(Args...)>& handler) {
    Controller().AddEventListener(eventType, handler);
  }
  template <class... Args>
  static void RemoveEventListener(const std::string& eventType, const Engine::Callback<void(Args...)>& handler) {
    Controller().RemoveEventListener(eventType, handler);
  }
  /// Lua has the forms with no argument and with an integer. The owner of another argument type adds its form:
  /// `Extend<EventCenter>().Static("TriggerEvent", &EventCenter::TriggerEvent<int, std::shared_ptr<Record>>)`.
  template <class... Args>
  static void TriggerEvent(const std::string& eventType, Args... args) {
    Controller().TriggerEvent(eventType, std::move(args)...);
  }
  static void Cleanup() { Controller().Cleanup(); }

  /// 0, 1, 2, ...
  static int GetEventID();

 private:
  static EventController& Controller();
};

}  // namespace Zubo::EventSystem
