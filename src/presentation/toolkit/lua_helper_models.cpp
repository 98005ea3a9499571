// `LuaHelper`: the materials, layers, skins, animators and timelines of object trees.
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/timeline.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "presentation/shading/character_light.h"
#include "presentation/toolkit/lua_helper.h"

namespace Presentation {
namespace {

using Engine::GameObject;
using Engine::Material;
using Engine::Object;
using Engine::PlayableDirector;
using Engine::Ref;
using Engine::SkinnedMeshRenderer;
using Engine::Transform;
using QuilEngine::CharacterLight;

/// The renderers' own copies, on the object and its active descendants.
void ForEachMaterial(Ref<GameObject> object, Engine::FunctionRef<void(Material&)> change) {
  // A null object ends here, so the material setters built on this helper accept one and do
  // nothing.
  if (!object) return;
  for (const auto& renderer : object->GetComponents<Engine::Renderer>(Engine::Search::ActiveChildren)) {
    for (const auto& material : renderer->Materials()) {
      // A material slot may be empty, and the other slots are still changed.
      if (material) change(*material);
    }
  }
}

void SetCharacterMaterial(Ref<GameObject> go, const std::string& keywords, Engine::Vector4 value) {
  ForEachMaterial(go, [&](Material& material) { material.SetVector(keywords, value); });
}

void SetCharacterEnableKeyword(Ref<GameObject> go, const std::string& keywords) {
  ForEachMaterial(go, [&](Material& material) { material.EnableKeyword(keywords); });
}

void SetLightMaterial(Ref<GameObject> obj, bool light, float r, float g, float b, float a, float rim2Power,
                      float rimWidth) {
  ForEachMaterial(obj, [&](Material& material) {
    // Each property is tested on its own, so a material with only some of the three still takes
    // those. Turning `light` off writes 0 instead of leaving the old power in place; width and
    // colour are written whatever `light` is.
    if (material.HasProperty("_Rim2Power")) material.SetFloat("_Rim2Power", light ? rim2Power : 0);
    if (material.HasProperty("_RimWidth")) material.SetFloat("_RimWidth", rimWidth);
    if (material.HasProperty("_RimColor")) material.SetColor("_RimColor", {r, g, b, a});
  });
}

void SetMeaterialTexture(Ref<GameObject> go, const std::shared_ptr<Engine::Texture>& tex) {
  // Just the renderer on the object itself is used, unlike the setters above, which also reach
  // descendants. A null object or a missing renderer makes the call do nothing.
  const auto renderer = go ? go->GetComponent<Engine::Renderer>() : nullptr;
  if (renderer) renderer->GetMaterial()->SetTexture("BaseMap", tex);
}

// `kChange` is the `CharacterLight` member function to call, fixed at compile time. Adding and
// removing thus share one lookup, and each instantiation is a plain function whose address can be
// registered.
template <auto kChange>
void ChangeReceivers(Ref<Object> shadowCamera, Ref<Object> character) {
  const Ref<Transform> camera = TransformOf(shadowCamera);
  const Ref<Transform> receiver = TransformOf(character);
  // Both transforms are checked before the light is looked up, so a missing camera, character or
  // light leaves `light` null and nothing changes.
  const auto light = camera && receiver ? camera->GetComponent<CharacterLight>() : nullptr;
  if (light) ((*light).*kChange)(receiver->GetGameObject());
}

void SetLayers(GameObject& object, int layer, bool with_inactive) {
  object.SetLayer(layer);
  for (const Transform& child : object.GetTransform().Children()) {
    // Skipping an inactive child skips its whole subtree: an active grandchild below it keeps its
    // old layer. The test is applied to children alone, so the object first passed in gets the
    // layer even when it is inactive.
    if (with_inactive || child.GetGameObject().ActiveSelf()) SetLayers(child.GetGameObject(), layer, with_inactive);
  }
}

void SetGoLayers(Ref<GameObject> obj, int layer) {
  // Inactive branches are left out here, while the script function `SetLayerRecursively` passes
  // true and covers them.
  if (obj) SetLayers(*obj, layer, false);
}

/// The bones of `model` that are named like those of `skin`; none, with an error logged, when one is missing.
std::optional<std::vector<Ref<Transform>>> MatchBones(const SkinnedMeshRenderer& skin, Object& model) {
  std::vector<Ref<Transform>> bones;
  for (const Ref<Transform>& bone : skin.bones) {
    // `emplace_back` returns the entry just added, so a null search result falls through to the
    // error. The list keeps the order of `skin.bones`, because a skinned mesh refers to its bones
    // by index.
    if (bones.emplace_back(LuaHelper::FindChild(*TransformOf(model), bone->Name()))) continue;
    Engine::Log::Error("ExchangeModelMesh fail because bone not exist, name: {}", bone->Name());
    return std::nullopt;
  }
  return bones;
}

// Swaps the meshes, materials and bones of two skinned renderers. Both bone lists are worked out
// before anything is written, so a failed match leaves the two renderers as they were.
void ExchangeModelMesh(Object& model1, SkinnedMeshRenderer& smr1, Object& model2, SkinnedMeshRenderer& smr2) {
  // The lookup is crosswise: `smr1` is about to take the mesh of `smr2`, so it needs that mesh's
  // bone list, found by name within `model1`.
  auto bones1 = MatchBones(smr2, model1);
  // When the first match has failed the second is not tried, so one error is logged and not two.
  auto bones2 = bones1 ? MatchBones(smr1, model2) : std::nullopt;
  if (!bones2) return;
  smr1.bones = std::move(*bones1);
  smr2.bones = std::move(*bones2);
  std::swap(smr1.sharedMesh, smr2.sharedMesh);
  // The first list is kept aside, because the next line overwrites it on `smr1`.
  auto materials1 = smr1.SharedMaterials();
  smr1.SetSharedMaterials(smr2.SharedMaterials());
  smr2.SetSharedMaterials(std::move(materials1));
}

float GetAnimationLengthFromAnimator(const Engine::Animator& animator, std::string_view animName) {
  const auto clip = animator.FindClip(animName);
  // An unknown clip gives 0, which a caller can't tell from a clip of no length.
  return clip ? clip->length : 0;
}

void SetAnimatorFloat(const Transform& tf, std::string_view name, float value) {
  Engine::Require(tf.GetComponent<Engine::Animator>(), "the animator").SetFloat(name, value);
}

// Returns a reference into the director's timeline asset, not a copy, so it must not be kept
// beyond that asset.
const auto& TracksOf(const PlayableDirector& director) {
  return Engine::Require(director.playableAsset, "the timeline").tracks;
}

void TimelineDynamicBind(PlayableDirector& playableDirector,
                         const Engine::OrderedMap<std::string, Ref<GameObject>>& replaceDict) {
  for (const auto& track : TracksOf(playableDirector)) {
    // `Find` gives a pointer to the entry, so a name mapped to a null object still rebinds its
    // track, to null. A track whose name is not in the dictionary keeps its binding.
    if (const auto* object = replaceDict.Find(track->name)) playableDirector.SetBinding(track->name, *object);
  }
}

void TimelineDynamicBindTransform(PlayableDirector& playableDirector, const Transform& root,
                                  const std::string& prefix) {
  for (const auto& track : TracksOf(playableDirector)) {
    // The prefix is cut off for the search only: with prefix "hero_", track "hero_Arm" looks for
    // "Arm" but is bound under its full name. An empty prefix lets each track through with its
    // whole name. A track without a match keeps its binding.
    const auto child = track->name.starts_with(prefix) ? root.Find(track->name.substr(prefix.size())) : nullptr;
    if (child) playableDirector.SetBinding(track->name, child->GetGameObject());
  }
}

void ListenTimelineStopped(const GameObject& go, const Engine::Callback<void(Ref<PlayableDirector>)>& action,
                           bool add) {
  auto& stopped = Engine::Require(go.GetComponent<PlayableDirector>(), "the timeline player").stopped;
  // Removal goes by the callback itself and not by a handle, so a caller has to keep what it
  // added.
  if (add) return stopped.Add(action);
  stopped.Remove(action);
}

}  // namespace

Ref<Transform> LuaHelper::FindChild(const Transform& transform, const std::string& childName) {
  // `Find` is tried at this level before the search goes down, child by child. Between branches
  // the first one wins, even if its match lies deeper: A/X/Bone is returned ahead of B/Bone when A
  // comes before B.
  if (const Ref<Transform> found = transform.Find(childName)) return found;
  for (const Transform& child : transform.Children()) {
    if (const Ref<Transform> found = FindChild(child, childName)) return found;
  }
  return nullptr;
}

void LuaHelper::DescribeModels(Engine::Type<LuaHelper>& type) {
  // Scripts call by these strings, so a C++ function can be renamed freely but a string can't.
  // `SetLayerRecursively` needs a lambda because `SetLayers` takes a third argument that scripts
  // don't pass.
  type.Static("SetCharacterMaterial", &SetCharacterMaterial)
      .Static("SetCharacterEnableKeyword", &SetCharacterEnableKeyword)
      .Static("SetLightMaterial", &SetLightMaterial)
      .Static("SetMeaterialTexture", &SetMeaterialTexture)
      .Static("SetAsShadowReceiver", &ChangeReceivers<&CharacterLight::AddToShadowRecievers>)
      .Static("RemoveFromShadowReceivers", &ChangeReceivers<&CharacterLight::RemoveFromShadowReceivers>)
      .Static("SetLayerRecursively", [](GameObject& gameObject, int layer) { SetLayers(gameObject, layer, true); })
      .Static("SetGoLayers", &SetGoLayers)
      .Static("FindChild", &FindChild)
      .Static("ExchangeModelMesh", &ExchangeModelMesh)
      .Static("GetAnimationLengthFromAnimator", &GetAnimationLengthFromAnimator)
      .Static("SetAnimatorFloat", &SetAnimatorFloat)
      .Static("TimelineDynamicBind", &TimelineDynamicBind)
      .Static("TimelineDynamicBindTransform", &TimelineDynamicBindTransform)
      .Static("ListenTimelineStopped", &ListenTimelineStopped);
}

}  // namespace Presentation
