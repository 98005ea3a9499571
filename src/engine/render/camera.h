// Cameras. Every conversion reads the transform and the lens as they are now, and needs no GL context.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/view.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };
/// An overlay camera draws only from a base camera's stack, over that camera's picture.
enum class CameraRenderType { Base, Overlay };

/// Screen points are pixels, and viewport points fractions, from the bottom left; their z is the distance in front of
/// the camera.
class Camera : public Behaviour {
 public:
  static void Describe(Type<Camera>& type);

  /// The first enabled camera whose object is tagged "MainCamera", or none.
  static Ref<Camera> Main();
  /// Those that are active and enabled.
  static const std::vector<Camera*>& All();

  /// Of the target texture, or else the screen.
  Vector2 PixelSize() const;
  float Aspect() const;
  Matrix4 WorldToCameraMatrix() const;
  Matrix4 ProjectionMatrix() const;
  View GetView() const;
  Frustum GetFrustum() const;

  Vector3 WorldToViewportPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 point) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  /// From the near plane.
  Ray ViewportPointToRay(Vector2 point) const;
  Ray ScreenPointToRay(Vector2 point) const;

  /// Draws now, with its stack, enabled or not. Nothing happens with no GL context.
  void Render() const;

  /// Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height of the view.
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// Base cameras draw by rising depth.
  float depth = 0;
  /// A bit for each layer.
  int cullingMask = -1;
  /// An overlay camera never clears the colour.
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  std::shared_ptr<RenderTexture> targetTexture;
  CameraRenderType renderType = CameraRenderType::Base;
  /// Its enabled overlay cameras are drawn in this order, each once.
  std::vector<Ref<Camera>> cameraStack;
  bool renderPostProcessing = false;
  /// Lets transparent shaders read the depth of what is opaque. It costs nothing until one does.
  bool depthTexture = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the width and height of the view, that far in front.
  Vector2 HalfSizeAt(float distance) const;
  /// From the camera to a viewport point; more exact than the difference of two positions far from the origin.
  Vector3 OffsetOf(Vector3 viewport_point) const;
};

}  // namespace Engine
