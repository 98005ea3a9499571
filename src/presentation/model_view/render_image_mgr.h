// Opens and closes model views, one over another, and swaps cameras, light and pipeline while any is open.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/light.h"
#include "presentation/model_view/render_image.h"
#include "presentation/quality/quality_setting.h"

namespace Presentation {

/// One open view, with the look that holds while it is on top.
struct RenderImageCfg {
  static void Describe(Engine::Type<RenderImageCfg>& type);

  std::shared_ptr<RenderImage> renderImage;
  Engine::AmbientMode ambientMode = Engine::AmbientMode::Flat;
  Engine::Color ambientSkyColor;
  Engine::Color ambientEquatorColor;
  Engine::Color ambientGroundColor;
  QualitySettingingEnum qualitySettinging = QualitySettingingEnum::Map2D_High;
  bool isUseBackground = false;
};

class RenderImageMgr : public Engine::Shared {
 public:
  static void Describe(Engine::Type<RenderImageMgr>& type);

  static RenderImageMgr& Instance();

  /// Looks up the tagged holder objects, once.
  void InitRenderImage();
  /// Looks up the cameras and the sun, unless it knows a main camera.
  void BindCamera();
  void Clear();

  /// `data` holds "holder"; `conf` holds "scene", which only the first view loads, and the fields of the record, with
  /// "QualitySetting" for the pipeline mode. Throws, leaving nothing behind, when a camera or the holder is missing.
  std::shared_ptr<RenderImage> CreateRenderImage(const Engine::LuaTable& data, const Engine::LuaTable& conf);
  /// Closes the top view; throws when there is none.
  void Dispose();
  void SetRenderSettings(const RenderImageCfg& cfg);

  /// The last is the visible one.
  std::vector<RenderImageCfg> renderImages;

 private:
  void EnterRenderScene(const std::string& path);
  void LeaveRenderScene();
  void ShowTopView(bool visible);
  void SwitchCamera(Engine::Camera& from, Engine::Camera& to);

  bool isInit = false;
  Engine::Ref<Engine::GameObject> _parent;
  Engine::Ref<Engine::GameObject> _groundObj;
  Engine::Ref<Engine::Camera> _mainCamera;
  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::Camera> _uiCamera;
  Engine::Ref<Engine::Light> _directionLight;
  Engine::Color _cacheColor;
  Engine::Ref<Engine::GameObject> _sceneObj;
};

}  // namespace Presentation
