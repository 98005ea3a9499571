// One view of a 3D model inside the interface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/timers.h"
#include "engine/scene/transform.h"

namespace Engine {
class Camera;
class LuaTable;
class Material;
class MeshRenderer;
struct RaycastHit;
namespace Toolkit {
class Graph;
class Loader;
}  // namespace Toolkit
}  // namespace Engine

namespace Presentation {

/// Owns the models and effects that it has loaded, until `Dispose`.
class RenderImage : public Engine::Shared {
 public:
  static void Describe(Engine::Type<RenderImage>& type);

  /// The layer of everything in a view.
  static constexpr int MODEL_SHOW = 10;

  /// For `RenderImageMgr`, which goes on with `InitRenderImage`.
  RenderImage() = default;
  /// The standalone form: it has a scene of its own, and no camera, so no background picture and no picking.
  RenderImage(const Engine::LuaTable& data, const Engine::LuaTable& conf);

  /// The graph under "holder"; throws when there is none.
  static std::shared_ptr<Engine::Toolkit::Graph> HolderOf(const Engine::LuaTable& data);

  void InitRenderImage(const Engine::Toolkit::Graph& holder, Engine::Ref<Engine::Camera> camera,
                       Engine::Ref<Engine::Transform> parent, bool use_background);
  /// A second call does nothing.
  void Dispose(bool recover_material);

  /// Shows the loaders' pictures behind the model. `second` may be null.
  void SetBackground(const Engine::Toolkit::Loader* first, const Engine::Toolkit::Loader* second,
                     const Engine::Callback<void()>& done);

  /// Hides the present model. A cached one is shown inside the call, with its effect only if that is cached too.
  /// `done` is dropped when the load fails, or another model is asked for first, or the view is disposed.
  void LoadModel(const std::string& model_path, const std::string& effect_path, Engine::Callback<void()> done);
  /// Hides the model and its effect, which stay the current ones.
  void UnloadModel();
  void SetVisibleModel(bool visible);
  /// `isLoop` has no effect.
  void PlayAnimation(const std::string& animationName, const std::string& effectAnimationName, bool isLoop);
  bool IsPlayAnim(const std::string& animationName, int layer) const;

  /// Degrees a frame, about the up axis.
  void StartRotate(float degrees);
  void StopRotate();

  /// Casts through the pointer.
  bool EmitRay(const Engine::Callback<void(Engine::RaycastHit)>& hit) const;
  void SetCameraFieldOfView(int degrees);
  void SetEnabled(bool enabled);
  /// These two are for the standalone form.
  void SetGroundPositionZ(float z);
  void SetVisible(bool visible);

  Engine::Ref<Engine::Transform> parentRoot() const { return _root; }
  Engine::Ref<Engine::Transform> modelRoot;

 private:
  void ShowArrival(Engine::GameObject& model, const std::string& model_path, const std::string& effect_path);
  Engine::Ref<Engine::Transform> Adopt(Engine::GameObject& instance, const std::string& path);
  Engine::Ref<Engine::Transform> Cached(const std::string& path) const;
  void LoadBackgroundMaterial();
  void Turn();

  Engine::Ref<Engine::Transform> _root;
  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::Transform> _background;
  Engine::Ref<Engine::Transform> _model;
  Engine::Ref<Engine::Transform> _effectMode;
  Engine::Ref<Engine::GameObject> _renderImageObj;
  Engine::Ref<Engine::GameObject> _groundObj;
  int _width = 0;
  int _height = 0;
  float _rotating = 0;
  Engine::OrderedMap<std::string, Engine::Ref<Engine::Transform>> cacheModelDic;
  int64_t matAsset = 0;  // The guid of the material that `_material` is a copy of.
  bool isDispose = false;
  std::shared_ptr<Engine::Material> _material;
  Engine::Ref<Engine::MeshRenderer> _meshRenderer;
  uint32_t m_latestRequest = 0;
  Engine::TimerId m_turning = Engine::TimerId::None;
};

}  // namespace Presentation
