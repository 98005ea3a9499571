// What can be put on a `GameObject`. Nearly every component derives from `Behaviour`.
#pragma once

#include "engine/scene/game_object.h"

namespace Engine {

class Behaviour;

/// A constructor runs before the component has an object: work that needs one belongs in `OnCreate`.
class Component : public Object {
 public:
  static void Describe(Type<Component>& type);

  GameObject& GetGameObject() const { return *m_gameObject; }
  Transform& GetTransform() const { return *m_transform; }

  const std::string& Name() const final { return m_gameObject->Name(); }
  void SetName(std::string name) final { m_gameObject->SetName(std::move(name)); }

  template <class T>
  Ref<T> GetComponent(Search search = Search::Self) const {
    return m_gameObject->GetComponent<T>(search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents(Search search = Search::Self) const {
    return m_gameObject->GetComponents<T>(search);
  }

 protected:
  Component() = default;

 private:
  friend class Lifecycle;

  virtual Behaviour* AsBehaviour() { return nullptr; }

  GameObject* m_gameObject = nullptr;
  Transform* m_transform = nullptr;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  T* made = new T();
  std::unique_ptr<Component> component(made);
  if constexpr (std::is_convertible_v<T*, Behaviour*>) made->template SubscribeAs<T>();
  return component;
}

}  // namespace Engine
