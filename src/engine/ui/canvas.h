// The root of a tree of interface elements, and what scales it.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/core/quad_list.h"

namespace Engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

/// Covers the screen and draws the graphics below it, parents before children. An overlay is drawn after all cameras,
/// and its world space is the screen's pixels. In camera mode it stands `planeDistance` in front of `worldCamera`,
/// which alone draws it, in `sortingOrder` with the scene's renderers. A canvas inside another is only a container.
class Canvas : public Renderer {
 public:
  static void Describe(Type<Canvas>& type);

  /// The objects whose graphics take pointers at a screen point, on all canvases, the topmost first.
  static std::vector<Ref<GameObject>> Raycast(Vector2 screen_point);

  /// Pixels per unit of its rectangle.
  float ScaleFactor() const;
  /// Of its rectangle.
  Vector2 Size() const { return PixelSize() / ScaleFactor(); }

  Bounds WorldBounds() const override { return kEverywhere; }
  Vector3 SortPoint(const Bounds& world_bounds) const override;
  void Draw(Painter& painter, const Paint& paint, int material_index) override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 10;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { Fit(); }
  const Material& DefaultMaterial() const override { return *QuadList::DefaultMaterial(); }

 private:
  bool IsRoot() const;
  /// Null for an overlay, which a canvas with no camera is too.
  const Camera* DrawingCamera() const;
  Vector2 PixelSize() const;
  Matrix4 ToPixels() const;
  void Fit();

  QuadList m_list;
};

/// Makes the canvas on its object measure in the units of a reference resolution.
class CanvasScaler : public Behaviour {
 public:
  static void Describe(Type<CanvasScaler>& type);

  enum class ScreenMatchMode {
    MatchWidthOrHeight,
    Expand,  // The canvas is never smaller than the reference.
  };

  /// 1 when the settings make no sense.
  float FactorFor(Vector2 pixels) const;

  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  /// 0 keeps the reference's width, 1 its height.
  float matchWidthOrHeight = 0;
};

}  // namespace Engine
