/*
 * Adjusts canvas elements and the effects among them. `UIAdjust` and the two order components act
 * once, at start, and do not follow later changes. `UIFlowPos` and `UIMaterial` work at every
 * update, on a reference that they fetched from their own object beforehand.
 */
#include "presentation/view/canvas_helpers.h"

#include "engine/particles/particle_system.h"
#include "engine/reflect/type.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "presentation/view/game_view_utils.h"

namespace Presentation {

void UIAdjust::Describe(Engine::Type<UIAdjust>& type) {
  type.Enum<UIAdjustType>("UIAdjustType", {{"Top", UIAdjustType::Top}, {"Bottom", UIAdjustType::Bottom}})
      .Field("adjustType", &UIAdjust::adjustType, Engine::kVisibleToLua)
      .Field("height", &UIAdjust::height);
}

void UIAdjust::Start() {
  // A scale of 1 or less leaves the element where the layout put it, its x included.
  if (GameViewUtils::CameraScale() <= 1) return;
  auto& rect = Engine::Require(GetComponent<Engine::RectTransform>(), "the rectangle of UIAdjust");
  // With a height of 80, a top element at y = -20 goes to -100, and a bottom one at 20 goes to
  // 100.
  rect.SetAnchoredPosition({0, rect.AnchoredPosition().y + (adjustType == UIAdjustType::Top ? -height : height)});
}

}  // namespace Presentation

namespace Client {
namespace {

using Engine::Search;

template <class Effect>
void RaiseAboveCanvas(const Engine::Component& root, Search search) {
  const auto canvas = root.GetComponent<Engine::Canvas>(Search::Parents);
  if (!canvas) return;
  // A canvas at 5 gives 6. Capping before the addition keeps the largest integer from overflowing;
  // effects then share the canvas's order.
  const int above = std::min(canvas->sortingOrder, std::numeric_limits<int>::max() - 1) + 1;
  for (const auto& effect : root.GetComponents<Effect>(search)) effect->sortingOrder = above;
}

}  // namespace

void UIFlowPos::Describe(Engine::Type<UIFlowPos>& type) {
  type.Field("invert", &UIFlowPos::invert)
      .Field("m_owner", &UIFlowPos::m_owner)
      .Field("m_target", &UIFlowPos::m_target);
}

// Replaces any `m_owner` that was set through its registered field.
void UIFlowPos::Start() { m_owner = GetComponent<Engine::RectTransform>(); }

void UIFlowPos::Update() {
  if (!m_target) return;
  // `invert` swaps who leads: with it the owner leads and the target follows.
  const Engine::Vector3 place = (invert ? m_owner : m_target)->Position();
  Engine::Transform& follower = invert ? *m_target : *m_owner;
  // The follower keeps its own z, so its depth does not change.
  follower.SetPosition({place.x, place.y, follower.Position().z});
}

void UIMaterial::Describe(Engine::Type<UIMaterial>& type) {
  type.Field("N_mask", &UIMaterial::N_mask).Field("Color", &UIMaterial::Color);
}

void UIMaterial::OnCreate() {
  // Having no image goes unnoticed here and comes up in `Apply`, at `Require`.
  if (const auto image = GetComponent<Engine::Image>()) material = image->GetMaterial();
}

void UIMaterial::Apply() const {
  // Static, so that the names are looked up once for all instances.
  static const Engine::PropertyId kMask("_N_mask");
  static const Engine::PropertyId kTint("_TintColor");
  Engine::Material& target = Engine::Require(material, "the image of UIMaterial");
  target.SetFloat(kMask, N_mask);
  target.SetColor(kTint, Color);
}

// Systems that are inactive at this moment keep their order, even if they are switched on later.
void UIParticleOrder::Start() { RaiseAboveCanvas<Engine::ParticleSystem>(*this, Search::ActiveChildren); }

void UITrailOrder::Start() { RaiseAboveCanvas<Engine::TrailRenderer>(*this, Search::AllChildren); }

}  // namespace Client
