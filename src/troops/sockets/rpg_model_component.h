// The sockets of a model: the points where effects, projectiles and the health bar attach.
#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace Troop {

/// Each socket is named as the direct child that it binds to.
class RPGModelComponent : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<RPGModelComponent>& type);

  using Socket = Engine::Ref<Engine::Transform>;

  /// The first call replaces every socket, even those that the template or a script has set.
  void Bind();
  /// Answers effect and projectile sockets only. When it has none of that name, it binds and looks again.
  Socket GetByName(std::string_view name);

  Socket Foot, Body, Head, Mouth, LeftHand, RightHand, HPBarRoot;
  Socket FX_Root, FX_Root2, FX_R_Hand, FX_L_Hand, FX_Body, FX_Mouth, FX_Head, FX_Name;
  Socket BulletRoot, BulletRoot1, BulletRoot2, BulletRoot3, BulletRoot4, BulletRoot5, BulletRoot03, BulletRoot05,
      BulletRoot_R01;

 private:
  bool isBind = false;
};

/// Scripts can make one; it does nothing.
class RPGTool : public Engine::Shared {};

}  // namespace Troop
