/*
 * Puts a model, with an optional effect and background, into a scene of its own for the interface.
 * The constructor loads that scene and builds the nodes; LoadModel then hangs instances under
 * modelRoot, where StartRotate turns them together. Loaded instances stay in cacheModelDic by
 * path, so a model is hidden rather than released when another replaces it, and Dispose hands the
 * whole cache back. Loads can finish late, so isDispose and m_latestRequest decide whether an
 * arrival is still used.
 */
#include "presentation/model_view/render_image.h"

#include "content/resources/assets_util.h"
#include "content/resources/fixed_asset.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/lua/lua_value.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/toolkit/pictures.h"
#include "framework/extensions/object_common.h"
#include "presentation/model_view/background_quad.h"

namespace Presentation {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Engine::Toolkit::Graph;
using Engine::Toolkit::Loader;
using Tolvane::AssetsUtil;
using Done = Engine::Callback<void()>;
using Handle = AssetsUtil::Handle;

constexpr int kApplicant = 0;
constexpr float kPickDistance = 100;
constexpr const char* kBackgroundMaterial = "Assets/GameRes/RenderTexture/FullScreen.mat";
constexpr const char* kSecondTexture = "_Tex2";

void MoveToViewLayer(const Transform& node) {
  Framework::ObjectCommon::SetObjAllChildLayer(node.GetGameObject(), RenderImage::MODEL_SHOW);
}

Ref<Transform> MakeNode(std::string name, Ref<Transform> parent) {
  Transform& node = GameObject::Create(std::move(name), parent)->GetTransform();
  MoveToViewLayer(node);
  return node;
}

// A null node is skipped, so callers need not check whether a model or effect is loaded.
void Show(const Ref<Transform>& node, bool visible) {
  if (node) node->GetGameObject().SetActive(visible);
}

void PlayFromStart(const Ref<Transform>& node, const std::string& animationName) {
  if (!node || animationName.empty()) return;
  // Layer 0 at time 0: the animation starts over even if it is already playing.
  if (const auto animator = node->GetComponent<Engine::Animator>()) animator->Play(animationName, 0, 0.0f);
}

}  // namespace

void RenderImage::Describe(Engine::Type<RenderImage>& type) {
  type.Constructor<Engine::LuaTable, Engine::LuaTable>()
      .Constant("MODEL_SHOW", MODEL_SHOW)
      .ReadOnly("modelRoot", &RenderImage::modelRoot)
      .Property("parentRoot", &RenderImage::parentRoot)
      .Method("InitRenderImage", &RenderImage::InitRenderImage)
      .Method("Dispose", &RenderImage::Dispose)
      .Method("SetBackground", [](RenderImage& self, const Loader* image,
                                  const Done& done) { self.SetBackground(image, nullptr, done); })
      .Method("SetBackground", &RenderImage::SetBackground)
      .Method("EmitRay", &RenderImage::EmitRay)
      .Method("LoadModel", &RenderImage::LoadModel, {"", nullptr})
      .Method("UnloadModel", &RenderImage::UnloadModel)
      .Method("StartRotate", &RenderImage::StartRotate)
      .Method("StopRotate", &RenderImage::StopRotate)
      .Method("SetVisibleModel", &RenderImage::SetVisibleModel)
      .Method("PlayAnimation", &RenderImage::PlayAnimation, {"", "", false})
      .Method("IsPlayAnim", &RenderImage::IsPlayAnim, {"", 0})
      .Method("SetCameraFieldOfView", &RenderImage::SetCameraFieldOfView)
      .Method("SetGroundPositionZ", &RenderImage::SetGroundPositionZ)
      .Method("SetVisible", &RenderImage::SetVisible)
      .Method("SetEnabled", &RenderImage::SetEnabled);
}

RenderImage::RenderImage(const Engine::LuaTable& data, const Engine::LuaTable& conf) {
  // Read first, so a missing holder throws before a scene is loaded.
  const auto holder = HolderOf(data);
  const bool use_background = conf.Get<std::optional<bool>>("isUseBackground").value_or(false);
  Handle scene;
  AssetsUtil::LoadGameObject(kApplicant, conf.Get<std::string>("scene"), &scene);
  _renderImageObj = Engine::Require(scene->GetGameObject(), "the render scene");
  scene->ChangeEmDestroy(static_cast<int>(Tolvane::EM_Destroy::Immediately));

  // After the load, so that a ground inside the new scene can be found too.
  _groundObj = GameObject::FindWithTag("RenderGroundTag");
  if (const auto home = GameObject::FindWithTag("RenderTag")) {
    _renderImageObj->GetTransform().SetParent(home->GetTransform(), false);
  } else {
    // Only a root can be kept; under the tagged object the scene lasts as long as that does.
    Engine::DontDestroyOnLoad(_renderImageObj);
  }
  // No camera is passed here; until one is set, the field of view and enabled setters do nothing,
  // and EmitRay throws.
  InitRenderImage(*holder, nullptr, _renderImageObj->GetTransform(), use_background);
}

std::shared_ptr<Graph> RenderImage::HolderOf(const Engine::LuaTable& data) {
  return Engine::Share(Engine::Require(data.Get<std::shared_ptr<Graph>>("holder"), "\"holder\""));
}

void RenderImage::InitRenderImage(const Graph& holder, Ref<Engine::Camera> camera, Ref<Transform> parent,
                                  bool use_background) {
  // The size is taken once and SetBackground uses it as its area, so a later resize of the holder
  // is not followed.
  _width = Engine::Mathf::ToInt(holder.Width());
  _height = Engine::Mathf::ToInt(holder.Height());
  _camera = camera;
  _root = MakeNode("RenderImage", parent);
  modelRoot = MakeNode("model_root", _root);
  if (!use_background) return;
  _background = MakeNode("background", _root);
  // Zero scale keeps the node out of sight until SetBackground has a mesh for it.
  _background->SetLocalScale({});
}

void RenderImage::Dispose(bool recover_material) {
  // Set before anything is released, so an arrival from now on is recycled instead of joining the
  // emptied cache.
  isDispose = true;
  StopRotate();
  AssetsUtil::Recycle(std::exchange(matAsset, 0));
  _model = _effectMode = nullptr;
  // The instances are children under _root, so they go back before _root is destroyed along with
  // its children.
  for (const auto& [path, instance] : std::exchange(cacheModelDic, {})) {
    if (instance) AssetsUtil::RecycleInstanceID(instance->GetGameObject().InstanceId());
  }
  if (const auto scene = std::exchange(_renderImageObj, nullptr)) AssetsUtil::RecycleInstanceID(scene.InstanceId());
  if (_material && recover_material) {
    _material->SetMainTexture(nullptr);
    _material->SetTexture(kSecondTexture, nullptr);
  }
  if (_meshRenderer) {
    _meshRenderer->SetSharedMaterial(nullptr);
    _meshRenderer->SetEnabled(false);
  }
  if (_root) Engine::Destroy(_root->GetGameObject());
}

// Calls done on every path that does not throw, also when there is no background node or the
// material cannot be loaded.
void RenderImage::SetBackground(const Loader* first, const Loader* second, const Done& done) {
  if (!_background || isDispose) return done();
  const Engine::Camera& camera = Engine::Require(_camera, "the view's camera");
  const Engine::Rect area{0, 0, static_cast<float>(_width), static_cast<float>(_height)};
  // Built before the node is touched: it throws for a loader with no picture, and the old
  // background then stays as it was. It also vouches for the pictures read below.
  auto mesh = MakeBackgroundQuad(Engine::Require(first, "the loader"), second, area);

  const Engine::Vector3 place = _background->Position();
  // At the far plane, behind the models: a camera at z = -10 with a far plane of 100 puts it at
  // 90. This counts on a camera that looks towards positive z.
  _background->SetPosition({place.x, place.y, camera.GetTransform().Position().z + camera.farClipPlane});
  _background->SetLocalScale(Engine::Vector3::One());
  _background->GetGameObject().GetOrAddComponent<Engine::MeshFilter>()->SetMesh(std::move(mesh));
  _meshRenderer = _background->GetGameObject().GetOrAddComponent<Engine::MeshRenderer>();
  _meshRenderer->castShadows = _meshRenderer->receiveShadows = false;

  LoadBackgroundMaterial();
  if (_material) {
    _material->SetMainTexture(first->Picture()->texture);
    if (second) _material->SetTexture(kSecondTexture, second->Picture()->texture);
  }
  _meshRenderer->SetSharedMaterial(_material);
  done();
}

void RenderImage::LoadModel(const std::string& model_path, const std::string& effect_path, Done done) {
  UnloadModel();
  // Each call takes a new number, which makes earlier loads outdated, also when this one is served
  // from the cache. If request 6 comes while 5 is loading, 5 is recycled on arrival and its done
  // is not called.
  const uint32_t request = ++m_latestRequest;
  if (const auto model = Cached(model_path)) {
    _model = model;
    _effectMode = Cached(effect_path);
    SetVisibleModel(true);
    return done();
  }
  // The view is held weakly by hand, because an arrival must be given back even when the view is gone.
  AssetsUtil::LoadGameObjectAsync(kApplicant, model_path,
                                  [view = std::weak_ptr(Engine::Share(*this)), request, model_path, effect_path,
                                   done = std::move(done)](Tolvane::ResourceItem& item) {
                                    const auto self = view.lock();
                                    if (!self || self->isDispose || request != self->m_latestRequest) {
                                      AssetsUtil::Recycle(item.guid);
                                    } else if (const auto model = item.GetGameObject()) {
                                      self->ShowArrival(*model, model_path, effect_path);
                                      // Loading the effect inside ShowArrival may let the view be
                                      // disposed of; done is then left out.
                                      if (!self->isDispose) done();
                                    }
                                  });
}

// The hidden instance stays in the cache, so loading the same path again shows it at once.
void RenderImage::UnloadModel() {
  SetVisibleModel(false);
  StopRotate();
}

void RenderImage::SetVisibleModel(bool visible) {
  Show(_model, visible);
  Show(_effectMode, visible);
}

void RenderImage::PlayAnimation(const std::string& animationName, const std::string& effectAnimationName,
                                bool /*isLoop*/) {
  if (!_model) return;
  PlayFromStart(_model, animationName);
  PlayFromStart(_effectMode, effectAnimationName);
}

bool RenderImage::IsPlayAnim(const std::string& animationName, int layer) const {
  if (!_model) {
    Engine::Log::Error("-------IsPlayAnim--------->>>>>>animationName:{}", animationName);
    return false;
  }
  const auto animator = _model->GetComponent<Engine::Animator>();
  // An empty name or a missing animator gives false; the order of the tests keeps a null animator
  // from being used.
  return !animationName.empty() && animator && animator->GetCurrentAnimatorStateInfo(layer).IsName(animationName);
}

// The angle is for each timer tick, not for a second: 2 degrees at 60 ticks a second make 120.
// Calling again replaces the angle and adds no second timer, so 2 and then 5 turns by 5, not 7.
void RenderImage::StartRotate(float degrees) {
  _rotating = degrees;
  if (!Engine::Timers::IsPending(m_turning)) m_turning = Engine::Timers::Every(0, {this, &RenderImage::Turn});
}

void RenderImage::StopRotate() {
  _rotating = 0;
  Engine::Timers::Cancel(m_turning);
}

// Looks 100 units along the ray. The callback runs before the return, and only when something was
// struck.
bool RenderImage::EmitRay(const Engine::Callback<void(Engine::RaycastHit)>& hit) const {
  const Engine::Ray ray =
      Engine::Require(_camera, "the view's camera").ScreenPointToRay(Engine::Input::MousePosition());
  const auto found = Engine::Physics::Raycast(ray, kPickDistance);
  if (found) hit(*found);
  return found.has_value();
}

void RenderImage::SetCameraFieldOfView(int degrees) {
  if (_camera) _camera->fieldOfView = static_cast<float>(degrees);
}

void RenderImage::SetEnabled(bool enabled) {
  if (_camera) _camera->SetEnabled(enabled);
}

void RenderImage::SetGroundPositionZ(float z) {
  if (!_groundObj) return;
  Transform& ground = _groundObj->GetTransform();
  ground.SetLocalPosition({ground.LocalPosition().x, ground.LocalPosition().y, z});
}

// Switches the whole scene object, where SetVisibleModel touches just the model and effect.
void RenderImage::SetVisible(bool visible) {
  if (_renderImageObj) _renderImageObj->SetActive(visible);
}

void RenderImage::ShowArrival(GameObject& model, const std::string& model_path, const std::string& effect_path) {
  _model = Adopt(model, model_path);
  // At the root's origin, so the model turns about its own; an effect keeps the local position it
  // was made with.
  _model->SetLocalPosition({});
  _effectMode = Cached(effect_path);
  if (_effectMode || effect_path.empty()) return Show(_effectMode, true);

  Handle effect;
  const int64_t guid = AssetsUtil::LoadGameObject(kApplicant, effect_path, &effect);
  // Dispose may have emptied the cache during the load, and an effect adopted now would not be
  // recycled by it.
  if (isDispose) {
    AssetsUtil::Recycle(guid);
  } else if (guid != 0 && effect->GetGameObject()) {
    _effectMode = Adopt(*effect->GetGameObject(), effect_path);
  }
}

Ref<Transform> RenderImage::Adopt(GameObject& instance, const std::string& path) {
  Transform& node = instance.GetTransform();
  cacheModelDic.Set(path, node);
  node.SetParent(modelRoot, false);
  MoveToViewLayer(node);
  return node;
}

// Null for a path not loaded yet, which callers take as no effect or as a need to load.
Ref<Transform> RenderImage::Cached(const std::string& path) const {
  const auto* instance = cacheModelDic.Find(path);
  return instance ? *instance : nullptr;
}

void RenderImage::LoadBackgroundMaterial() {
  AssetsUtil::Recycle(std::exchange(matAsset, 0));
  _material = nullptr;
  if (!Tolvane::HasFixedAsset(kBackgroundMaterial,
                              "add this material to the content for the background of a model view (RenderImage); "
                              "until then a view shows its model with no background.")) {
    return;
  }
  Handle item;
  matAsset = AssetsUtil::LoadResourceItem(kApplicant, kBackgroundMaterial, Engine::TypeOf<Engine::Material>(), &item);
  const auto shared = matAsset != 0 ? item->GetMaterial() : nullptr;
  // A private copy, since SetBackground writes this view's textures into it and the asset itself
  // may serve others.
  _material = shared ? shared->Clone() : nullptr;
}

void RenderImage::Turn() {
  // A NaN or infinite angle from a script would spoil the rotation for good, as each turn builds
  // on the last.
  if (modelRoot && std::isfinite(_rotating)) modelRoot->Rotate({0, _rotating, 0});
}

}  // namespace Presentation
