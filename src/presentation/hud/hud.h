// Pins: what keeps a widget over a place in the world.
#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "engine/math/vector.h"

namespace Engine {
class Camera;
namespace Toolkit {
class Widget;
}
}  // namespace Engine

namespace Framework {
class ObservableTransform;
}

namespace Presentation {

class HUD : public Engine::Shared {
 public:
  static void Describe(Engine::Type<HUD>& type);

  /// Throws when the stage has no content scaler.
  explicit HUD(std::shared_ptr<Engine::Toolkit::Widget> widget = {}, bool manual = false);

  virtual Engine::Vector3 HostPos() const { return {}; }
  /// The widget stays where it is.
  virtual void Release();
  /// Does nothing without a camera or a widget. A point behind the camera is placed like any other.
  void UpdatePos();

  std::shared_ptr<Engine::Toolkit::Widget> FGO;
  /// The design height, from which y is measured whatever the root's own height.
  int UIHeight = 750;
  Engine::Ref<Engine::Camera> Camera;
  /// Interface units; the widget's horizontal scale multiplies both.
  Engine::Vector2 UIOffset;
  /// World units.
  Engine::Vector3 Offset;
  /// Whether the manager leaves it alone.
  bool Manual = false;
};

/// Follows a transform, at once when that is moved through its wrapper.
class NormalHUD : public HUD {
 public:
  static void Describe(Engine::Type<NormalHUD>& type);

  static std::shared_ptr<NormalHUD> Create(std::shared_ptr<Framework::ObservableTransform> host,
                                           std::shared_ptr<Engine::Toolkit::Widget> widget, bool manual);
  using HUD::HUD;

  /// An earlier wrapper goes on notifying it.
  void SetObservableTransform(std::shared_ptr<Framework::ObservableTransform> host);
  bool HasHost() const;

  Engine::Vector3 HostPos() const override;
  void Release() override;

 private:
  std::shared_ptr<Framework::ObservableTransform> ObservableTransform;
};

/// Stays on a point.
class PosHUD : public HUD {
 public:
  static void Describe(Engine::Type<PosHUD>& type);

  PosHUD() = default;
  PosHUD(Engine::Vector3 position, std::shared_ptr<Engine::Toolkit::Widget> widget)
      : HUD(std::move(widget)), Pos(position) {}

  Engine::Vector3 HostPos() const override { return Pos; }

  Engine::Vector3 Pos;
};

}  // namespace Presentation
