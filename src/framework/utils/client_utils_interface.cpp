// The part of `ClientUtils` that works on interface elements and their animations.
#include "engine/animation/animator.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/toolkit/skeleton.h"
#include "engine/toolkit/stage.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/utils/client_utils.h"

namespace Client {
namespace {

using Engine::Animator;
using Engine::Ref;

// Works on the object's own `RectTransform`, which has to be present.
void UIReLayout(Engine::GameObject& btn) {
  Engine::Require(btn.GetComponent<Engine::RectTransform>(), "the interface rectangle").RebuildLayout();
}

void ChangeUICameraRenderTypeToBase() {
  Engine::Toolkit::Stage::GetCamera()->renderType = Engine::CameraRenderType::Base;
}

}  // namespace

// Two names are bound twice with different parameter types. `Pick` selects the overload of
// `GetAnimationLength`, because the address of an overloaded function is ambiguous on its own.
void ClientUtils::DescribeInterface(Engine::Type<ClientUtils>& type) {
  // A missing or unreadable colour ends as transparent black here, so the text disappears from
  // view instead of keeping its old colour.
  type.Static("TextSetColor", [](Engine::Text& text, OptionalText rgb) { text.color = StringToHtmlColor(rgb); })
      .Static("TextSetColor", [](Engine::Text& text, Engine::Color c) { text.color = c; })
      .Static("UIReLayout", &UIReLayout)
      .Static("ChangeUICameraRenderTypeToBase", &ChangeUICameraRenderTypeToBase)
      .Static("PlayUIAnimation", [](Animator& animator, std::string_view strName) { animator.Play(strName); })
      .Static("GetAnimationLength", Engine::Pick<Ref<Animator>, std::string_view>(&GetAnimationLength))
      .Static("GetAnimationLength", Engine::Pick<Ref<Animator>, int>(&GetAnimationLength));
}

float ClientUtils::GetAnimationLength(Ref<Animator> animator, std::string_view animationName) {
  if (!animator) return 0;
  for (const auto& clip : animator->Clips()) {
    // Where several clips share the name, the first in the animator's order decides.
    if (clip->Name() == animationName) return clip->length;
  }
  return 0;
}

float ClientUtils::GetAnimationLength(Ref<Animator> animator, int index) {
  // The animator is tested first, so its clips are not touched when it is null. `std::ssize` is
  // signed, which keeps the comparison with `index` signed too. A clip count of 3 accepts 0 to 2.
  return animator && index >= 0 && index < std::ssize(animator->Clips()) ? animator->Clips()[index]->length : 0;
}

Ref<Engine::SkeletonGraphic> ClientUtils::ChangeSkeletonGraphic(Ref<Engine::SkeletonGraphic> graphic,
                                                                std::shared_ptr<Engine::SkeletonData> skeletonDataAsset,
                                                                const std::string& skin) {
  // Hands this function's share of the data over to `Swap`. Without a graphic nothing is swapped,
  // and the null reference goes back to the caller.
  if (graphic) graphic->Swap(std::move(skeletonDataAsset), skin);
  return graphic;
}

Ref<Engine::SkeletonAnimation> ClientUtils::ChangeSkeletonAnimation(
    Ref<Engine::SkeletonAnimation> skeleton, std::shared_ptr<Engine::SkeletonData> skeletonDataAsset,
    const std::string& skin) {
  // The same component comes back, not a new one, so a caller may chain on it after checking for
  // null.
  if (skeleton) skeleton->Swap(std::move(skeletonDataAsset), skin);
  return skeleton;
}

}  // namespace Client
