// The player's side of a walking figure: the camera that follows it, and the axes that steer it.
#pragma once

#include <optional>

#include "engine/rigs/camera_rig.h"

namespace Engine {

class CharacterBody;

class CharacterCamera : public FreeLookCamera {
 public:
  static void Describe(Type<CharacterCamera>& type);

  /// Follows the figure, and looks at it.
  void Bind(const CharacterBody& body);

  void Update() override;

  /// Whether a drag that began off the interface turns the camera about the figure.
  bool viewAround = true;
  float degreesPerPixel = 0.25f;

 private:
  std::optional<Vector2> m_pointer;  // Where the drag was in the last frame.
};

/// Two axes from -1 to 1, which an on-screen stick or a script writes.
class InputAxes : public Behaviour {
 public:
  static void Describe(Type<InputAxes>& type);

  Vector2 value;
};

}  // namespace Engine
