#include "framework/events/event_center.h"

#include <algorithm>

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "framework/utils/type_name.h"

namespace Zubo::EventSystem {
namespace {

using Framework::FullTypeName;
using Framework::ShortTypeName;
using PlainListener = Engine::Callback<void()>;

struct Center {
  EventController m_eventController;
  unsigned m_eventID = 0;
};

}  // namespace

void EventController::Describe(Engine::Type<EventController>& type) {
  type.Method("AddEventListener", [](EventController& self, const std::string& name,
                                     const PlainListener& handler) { self.AddEventListener(name, handler); })
      .Method("RemoveEventListener", [](EventController& self, const std::string& name,
                                        const PlainListener& handler) { self.RemoveEventListener(name, handler); })
      .Method("TriggerEvent", [](EventController& self, const std::string& name) { self.TriggerEvent(name); })
      .Method("TriggerEvent",
              [](EventController& self, const std::string& name, int id) { self.TriggerEvent(name, id); })
      .Method("Cleanup", &EventController::Cleanup);
}

void EventController::Cleanup() {
  std::erase_if(m_theRouter,
                [&](const auto& entry) { return std::ranges::count(m_permanentEvents, entry.first) == 0; });
}

int EventController::ContainsFucCount(const std::string& eventType) const {
  const auto found = m_theRouter.find(eventType);
  if (found == m_theRouter.end()) throw Engine::Error("there is no event {}", eventType);
  return static_cast<int>(found->second.listeners.size());
}

void EventController::Add(const std::string& name, const std::type_info& type,
                          std::shared_ptr<Engine::CallbackTarget> listener) {
  Entry& entry = m_theRouter[name];
  if (entry.type && *entry.type != type) {
    throw Engine::Error("Try to add not correct event {0}. Current type is {1}, adding type is {2}.", name,
                        ShortTypeName(*entry.type), ShortTypeName(type));
  }
  if (!listener) return;
  entry.type = &type;
  entry.listeners.push_back(std::move(listener));
}

void EventController::Remove(const std::string& name, const std::type_info& type,
                             const Engine::CallbackTarget* listener) {
  const auto found = m_theRouter.find(name);
  if (found == m_theRouter.end()) return;
  auto& [storedType, listeners] = found->second;
  if (storedType && *storedType != type) {
    throw Engine::Error("Remove listener {0}\" failed, Current type is {1}, adding type is {2}.", name,
                        FullTypeName(*storedType), FullTypeName(type));
  }
  const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                 [&](const auto& other) { return listener && other->identity == listener->identity; });
  if (last != listeners.rend()) listeners.erase(std::next(last).base());
  if (listeners.empty()) m_theRouter.erase(found);
}

void EventController::Trigger(const std::string& name, const std::type_info& type, size_t arity,
                              Engine::FunctionRef<void(Engine::CallbackTarget&)> call) const {
  const auto found = m_theRouter.find(name);
  if (found == m_theRouter.end()) return;
  const Entry snapshot = found->second;
  if (snapshot.type && *snapshot.type != type) {
    throw Engine::Error("TriggerEvent {0} error: types of parameters are not match.", name);
  }
  for (const auto& listener : snapshot.listeners) {
    try {
      call(*listener);
    } catch (const std::exception& failure) {
      Engine::Log::Write(arity < 2 ? Engine::LogType::Error : Engine::LogType::Log,
                         fmt::format("{}: {}", FullTypeName(typeid(failure)), failure.what()));
    }
  }
}

void EventCenter::Describe(Engine::Type<EventCenter>& type) {
  type.Static("AddEventListener",
              [](const std::string& name, const PlainListener& handler) { AddEventListener(name, handler); })
      .Static("RemoveEventListener",
              [](const std::string& name, const PlainListener& handler) { RemoveEventListener(name, handler); })
      .Static("TriggerEvent", [](const std::string& name) { TriggerEvent(name); })
      .Static("TriggerEvent", [](const std::string& name, int id) { TriggerEvent(name, id); })
      .Static("Cleanup", &Cleanup)
      .StaticProperty("GetEventID", &GetEventID);
}

int EventCenter::GetEventID() { return static_cast<int>(Engine::Lasting<Center>().m_eventID++); }

EventController& EventCenter::Controller() { return Engine::Lasting<Center>().m_eventController; }

}  // namespace Zubo::EventSystem
