// The bases of managers that are components and have one instance.
#pragma once

#include "engine/scene/behaviour.h"

namespace Framework {

/// The object "SceneSingleton" that managers hang under. One that has to be made survives scene loads if `persistent`.
Engine::Transform& SingletonHolder(bool persistent);

/// What both bases share. A class that overrides `OnCreate` or `OnDestroy` calls this class's too, unless it means to
/// keep duplicates: then `Instance` still adopts or makes one, and `Init` is the class's own business.
template <class T>
class SingleInstance : public Engine::Behaviour {
 public:
  /// The live instance or none, never a new one: for clean-up, which must not bring a manager back.
  static Engine::Ref<T> Existing() { return m_Instance; }

  /// Once for the instance, when it is created; `Instance` already answers it here.
  virtual void Init() {}

  /// A second component removes itself, and leaves its object.
  void OnCreate() override {
    if (m_Instance && m_Instance.Get() != this) return Engine::DestroyImmediate(this);
    m_Instance = static_cast<T*>(this);
    Init();
  }
  void OnDestroy() override {
    if (m_Instance.Get() == this) m_Instance = nullptr;
  }
  void OnApplicationQuit() override { m_Instance = nullptr; }

 protected:
  /// Adopts an active instance from the scenes, or makes one and hands its new object to `place`.
  static void FindOrCreate(Engine::FunctionRef<void(Engine::GameObject&)> place) {
    m_Instance = Engine::FindObjectOfType<T>();
    if (m_Instance) return;
    const auto object = Engine::GameObject::Create(Engine::TypeOf<T>().FullName());
    m_Instance = object->template AddComponent<T>();
    place(*object);
  }

  static inline Engine::Ref<T> m_Instance;
};

}  // namespace Framework

namespace Tolvane {

template <class T>
class SceneSingleton : public Framework::SingleInstance<T> {
 public:
  /// Gives Lua `T.Instance(dontDostory)`. A class with a description of its own starts it with
  /// `SceneSingleton::Describe(type)`, and is registered with `Engine::Behaviour` as its base.
  static void Describe(Engine::Type<T>& type) {
    type.Static("Instance", &Instance, {false}).Method("Init", &SceneSingleton::Init);
  }

  /// An instance that has to be made survives scene loads if `dontDostory`, and otherwise ends with the scene.
  static Engine::Ref<T> Instance(bool dontDostory = false) {
    if (!SceneSingleton::m_Instance) {
      SceneSingleton::FindOrCreate([&](Engine::GameObject& object) {
        if (dontDostory) return Engine::DontDestroyOnLoad(object);
        object.GetTransform().SetParent(Framework::SingletonHolder(false));
      });
    }
    return SceneSingleton::m_Instance;
  }
};

}  // namespace Tolvane

namespace RPG {

template <class T>
class SceneSingleton : public Framework::SingleInstance<T> {
 public:
  static Engine::Ref<T> Instance() {
    if (!SceneSingleton::m_Instance) {
      SceneSingleton::FindOrCreate(
          [](Engine::GameObject& object) { object.GetTransform().SetParent(Framework::SingletonHolder(true)); });
    }
    return SceneSingleton::m_Instance;
  }
};

}  // namespace RPG
