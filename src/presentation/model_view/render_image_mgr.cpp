/*
 * Keeps the open model views as a stack in `renderImages` and shows the last one. The first view
 * loads a render scene under the tagged parent and hands the screen from the main camera to that
 * scene's camera; later views share both. Closing the last view gives the screen back and recycles
 * the scene. Ambient light and quality are global state, so whenever another view comes to the top
 * its own settings are applied again.
 */
#include "presentation/model_view/render_image_mgr.h"

#include <algorithm>

#include "content/resources/assets_util.h"
#include "engine/lua/lua_value.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/toolkit/pictures.h"
#include "engine/toolkit/stage.h"
#include "framework/singleton/shared_instance.h"

namespace Presentation {
namespace {

using Engine::Camera;
using Engine::GameObject;
using Engine::RenderSettings;
using Tolvane::AssetsUtil;

constexpr int kApplicant = 0;
constexpr const char* kMainCameraTag = "MainCamera";

// Gives null when no object carries the tag, so callers test the result: the light may be missing,
// while `EnterRenderScene` insists on the main camera.
template <class T>
Engine::Ref<T> ComponentTagged(std::string_view tag) {
  const auto object = GameObject::FindWithTag(tag);
  return object ? object->GetComponent<T>() : nullptr;
}

RenderImageCfg ReadConf(const Engine::LuaTable& conf) {
  const auto read = [&]<class T>(const char* key, T& field) {
    // The field's present value is its own fallback, so a key missing from `conf` keeps the
    // default of `RenderImageCfg`: without "ambientMode" the mode stays Flat.
    field = conf.Get<std::optional<T>>(key).value_or(field);
  };
  RenderImageCfg cfg;
  read("ambientMode", cfg.ambientMode);
  read("ambientSkyColor", cfg.ambientSkyColor);
  read("ambientEquatorColor", cfg.ambientEquatorColor);
  read("ambientGroundColor", cfg.ambientGroundColor);
  read("QualitySetting", cfg.qualitySettinging);
  read("isUseBackground", cfg.isUseBackground);
  return cfg;
}

}  // namespace

void RenderImageCfg::Describe(Engine::Type<RenderImageCfg>& type) {
  using Engine::kVisibleToLua;
  type.Field("renderImage", &RenderImageCfg::renderImage, kVisibleToLua)
      .Field("ambientMode", &RenderImageCfg::ambientMode, kVisibleToLua)
      .Field("ambientSkyColor", &RenderImageCfg::ambientSkyColor, kVisibleToLua)
      .Field("ambientEquatorColor", &RenderImageCfg::ambientEquatorColor, kVisibleToLua)
      .Field("ambientGroundColor", &RenderImageCfg::ambientGroundColor, kVisibleToLua)
      .Field("qualitySettinging", &RenderImageCfg::qualitySettinging, kVisibleToLua)
      .Field("isUseBackground", &RenderImageCfg::isUseBackground, kVisibleToLua);
}

void RenderImageMgr::Describe(Engine::Type<RenderImageMgr>& type) {
  type.StaticProperty("Instance", &Instance)
      .Property("renderImages", &RenderImageMgr::renderImages)
      .Method("InitRenderImage", &RenderImageMgr::InitRenderImage)
      .Method("BindCamera", &RenderImageMgr::BindCamera)
      .Method("Clear", &RenderImageMgr::Clear)
      .Method("CreateRenderImage", &RenderImageMgr::CreateRenderImage)
      .Method("Dispose", &RenderImageMgr::Dispose)
      .Method("SetRenderSettings", &RenderImageMgr::SetRenderSettings);
}

RenderImageMgr& RenderImageMgr::Instance() { return *Framework::SharedInstance<RenderImageMgr>(); }

void RenderImageMgr::InitRenderImage() {
  if (std::exchange(isInit, true)) return;
  _parent = GameObject::FindWithTag("RenderTag");
  _groundObj = GameObject::FindWithTag("RenderGroundTag");
}

void RenderImageMgr::BindCamera() {
  // While views are open the render scene's camera carries the same tag, so a fresh lookup could
  // take it for the game's own. `Clear` forgets the cameras and so makes the next call look again.
  if (_mainCamera) return;
  _mainCamera = ComponentTagged<Camera>(kMainCameraTag);
  _uiCamera = Engine::Toolkit::Stage::GetCamera();
  _directionLight = ComponentTagged<Engine::Light>("MainDirectLight");
}

void RenderImageMgr::Clear() { _mainCamera = _uiCamera = nullptr; }

std::shared_ptr<RenderImage> RenderImageMgr::CreateRenderImage(const Engine::LuaTable& data,
                                                               const Engine::LuaTable& conf) {
  InitRenderImage();
  BindCamera();
  // Parent and holder are checked before anything is loaded, hidden or added, so a throw here
  // leaves the stack as it was.
  Engine::Transform& parent = Engine::Require(_parent, "an object tagged \"RenderTag\"").GetTransform();
  const auto holder = RenderImage::HolderOf(data);
  RenderImageCfg cfg = ReadConf(conf);
  if (renderImages.empty()) {
    EnterRenderScene(conf.Get<std::string>("scene"));
  } else {
    // Has to come before `push_back`: `ShowTopView` acts on the last record, which is still the
    // view about to be covered.
    ShowTopView(false);
  }
  cfg.renderImage = std::make_shared<RenderImage>();
  cfg.renderImage->InitRenderImage(*holder, _camera, parent, cfg.isUseBackground);
  renderImages.push_back(cfg);
  SetRenderSettings(cfg);
  return cfg.renderImage;
}

void RenderImageMgr::Dispose() {
  if (renderImages.empty()) throw Engine::Error("no model view is open");
  // The record leaves the list first, so the emptiness tests below tell whether other views
  // remain. With two open, the first close passes true to `RenderImage::Dispose` and the second
  // passes false.
  const auto closed = std::move(renderImages.back().renderImage);
  renderImages.pop_back();
  if (closed) closed->Dispose(!renderImages.empty());
  if (renderImages.empty()) return LeaveRenderScene();
  // A copy, so that a change to the list while the view is being shown cannot leave a dangling
  // reference for `SetRenderSettings`.
  const RenderImageCfg top = renderImages.back();
  ShowTopView(true);
  SetRenderSettings(top);
}

void RenderImageMgr::SetRenderSettings(const RenderImageCfg& cfg) {
  RenderSettings::ambientMode = cfg.ambientMode;
  RenderSettings::ambientSkyColor = cfg.ambientSkyColor;
  RenderSettings::ambientEquatorColor = cfg.ambientEquatorColor;
  RenderSettings::ambientGroundColor = cfg.ambientGroundColor;
  QualitySettingControl::Instance()->SetRenderQuality(cfg.qualitySettinging);
}

void RenderImageMgr::EnterRenderScene(const std::string& path) {
  Camera& main_camera = Engine::Require(_mainCamera, "a camera tagged \"MainCamera\"");
  AssetsUtil::Handle item;
  const int64_t guid = AssetsUtil::LoadGameObject(kApplicant, path, &item);
  GameObject& scene = Engine::Require(item->GetGameObject(), "the render scene");
  _camera = scene.GetComponent<Camera>(Engine::Search::ActiveChildren);
  if (!_camera) {
    // `_sceneObj` is not set yet, so `LeaveRenderScene` could not release this load; it is given
    // back here, before the throw.
    AssetsUtil::Recycle(guid);
    throw Engine::Error("the render scene \"{}\" has no camera", path);
  }
  _sceneObj = scene;
  scene.GetTransform().SetParent(_parent->GetTransform(), false);
  scene.GetTransform().SetLocalPosition({});

  _camera->GetGameObject().SetTag(kMainCameraTag);
  _camera->renderType = Engine::CameraRenderType::Base;
  SwitchCamera(main_camera, *_camera);
  if (_directionLight) _directionLight->SetEnabled(false);
  // Saved before `CreateRenderImage` applies the view's look; `LeaveRenderScene` puts this colour
  // back together with the flat mode.
  if (RenderSettings::ambientMode == Engine::AmbientMode::Flat) _cacheColor = RenderSettings::ambientLight;
}

void RenderImageMgr::LeaveRenderScene() {
  // `_camera` belongs to the render scene, so the screen returns to the main camera before that
  // scene is recycled.
  if (_mainCamera && _camera && _uiCamera) SwitchCamera(*_camera, *_mainCamera);
  AssetsUtil::RecycleInstanceID(std::exchange(_sceneObj, nullptr).InstanceId());
  if (_directionLight) _directionLight->SetEnabled(true);
  RenderSettings::ambientMode = Engine::AmbientMode::Flat;
  RenderSettings::ambientLight = _cacheColor;
  QualitySettingControl::Instance()->SetRenderQuality(QualitySettingingEnum::Map2D_High);
}

void RenderImageMgr::ShowTopView(bool visible) {
  const auto& view = renderImages.back().renderImage;
  if (view && view->parentRoot()) view->parentRoot()->GetGameObject().SetActive(visible);
}

// Moves the UI camera between the stacks, so that the interface is drawn with whichever of the two
// cameras is enabled.
void RenderImageMgr::SwitchCamera(Camera& from, Camera& to) {
  const auto stacked = std::ranges::find(from.cameraStack, _uiCamera);
  if (stacked != from.cameraStack.end()) from.cameraStack.erase(stacked);
  to.cameraStack.push_back(_uiCamera);
  from.SetEnabled(false);
  to.SetEnabled(true);
}

}  // namespace Presentation
