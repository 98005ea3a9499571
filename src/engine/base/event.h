// A list of callbacks that may be changed while it fires.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/log.h"

namespace Engine {

template <class Signature>
class Event;

/// A firing calls the listeners that there were when it began, in the order they were added, and allocates nothing.
/// The event itself may be destroyed by a listener.
template <class... Args>
class Event<void(Args...)> {
 public:
  using Listener = Callback<void(Args...)>;

  /// An empty listener is ignored; one added twice is called twice.
  void Add(Listener listener) {
    if (!listener) return;
    auto& listeners = Own();
    std::erase_if(listeners, [](const Listener& other) { return !other.IsAlive(); });
    listeners.push_back(std::move(listener));
  }

  /// Removes the last equal listener; false when there is none.
  bool Remove(const Listener& listener) {
    for (size_t i = Count(); i-- > 0;) {
      if ((*m_listeners)[i] != listener) continue;
      auto& listeners = Own();
      listeners.erase(listeners.begin() + static_cast<ptrdiff_t>(i));
      return true;
    }
    return false;
  }

  bool Contains(const Listener& listener) const {
    for (size_t i = 0; i < Count(); ++i) {
      if ((*m_listeners)[i] == listener) return true;
    }
    return false;
  }

  void Clear() { m_listeners.reset(); }
  size_t Count() const { return m_listeners ? m_listeners->size() : 0; }
  bool Empty() const { return Count() == 0; }

  /// A listener's failure reaches the caller, and the later listeners are not called.
  void operator()(Args... args) const {
    if (const auto listeners = m_listeners) {
      for (const Listener& listener : *listeners) listener(args...);
    }
  }

  /// Logs a listener's failure and goes on with the next.
  void FireGuarded(Args... args) const {
    if (const auto listeners = m_listeners) {
      for (const Listener& listener : *listeners) Guarded([&] { listener(args...); });
    }
  }

 private:
  std::vector<Listener>& Own() {
    if (!m_listeners) {
      m_listeners = std::make_shared<std::vector<Listener>>();
    } else if (m_listeners.use_count() > 1) {
      m_listeners = std::make_shared<std::vector<Listener>>(*m_listeners);
    }
    return *m_listeners;
  }

  std::shared_ptr<std::vector<Listener>> m_listeners;  // Copied on write while a firing shares it.
};

}  // namespace Engine
