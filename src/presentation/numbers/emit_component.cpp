/*
 * Plays one number over a unit with tweens and hands itself back for reuse at the end. `Play2`
 * sets text and size, joins the emitter's view and starts the tweens, whose updates then write
 * position, scale and alpha. The position is worked out anew from the owner at each update, so the
 * number follows a moving unit. A finished run and `Cancel` both end in `OnCompleted`, which
 * resets the number so that the next run starts at full alpha and normal scale.
 */
#include "presentation/numbers/emit_component.h"

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/toolkit/pictures.h"
#include "engine/toolkit/stage.h"
#include "engine/toolkit/text_field.h"
#include "presentation/numbers/emit_manager.h"
#include "presentation/numbers/tweener_group.h"

namespace Presentation {
namespace {

using Engine::Vector2;
using Engine::Toolkit::Stage;

constexpr float kRiseTime = 0.65f;
constexpr float kPopTime = 0.3f;
constexpr float kFallTime = 0.3f;
constexpr float kPoppedScale = 1.3f;
constexpr Vector2 kOffScreen{0, 10000};

struct Look {
  char prefix;
  std::string EmitManager::*font;
};

Look LookOf(int type) {
  constexpr Look kLooks[] = {{'-', &EmitManager::skill},         {'-', &EmitManager::normal},
                             {'-', &EmitManager::rpgnormalhurt}, {'+', &EmitManager::heal},
                             {'b', &EmitManager::rpgCritical},   {'+', &EmitManager::rpgEnergy}};
  // Types 1 to 5 pick their own row and all others get row 0: 3 gives '+' in the heal font, while
  // 6 or -1 gives '-' in the skill font.
  return kLooks[type > 0 && type < std::ssize(kLooks) ? type : 0];
}

Vector2 RandomOffset(float shortest, float longest, float from_degrees, float to_degrees) {
  const float length = Engine::Random::Range(shortest, longest);
  const float angle = Engine::Random::Range(from_degrees, to_degrees) * Engine::Mathf::kDeg2Rad;
  return Vector2{std::cos(angle), std::sin(angle)} * length;
}

// With y downward, angles near 270 degrees point up: length 70 at 270 gives (0, -70).
Vector2 RangeFloatingVector() { return RandomOffset(65, 85, 260, 280); }

// Measured from the top of the rise; length 40 at 90 degrees gives (0, 40), which is back down.
Vector2 RangeFloatingDownVector() { return RandomOffset(25, 45, 90, 100); }

}  // namespace

void EmitComponent::Describe(Engine::Type<EmitComponent>& type) {
  type.Method("Play", &EmitComponent::Play)
      .Method("Play2", &EmitComponent::Play2)
      .Method("Cancel", &EmitComponent::Cancel);
}

EmitComponent::EmitComponent()
    : _symbolLoader(std::make_shared<Engine::Toolkit::Loader>()),
      _numberText(std::make_shared<Engine::Toolkit::TextField>()) {
  touchable = false;
  _symbolLoader->autoSize = true;
  _numberText->pivot = {0.5f, 0.5f};
  _numberText->pivotAsAnchor = true;
  AddChild(*_symbolLoader);
  AddChild(*_numberText);
}

void EmitComponent::Play(Engine::Ref<Engine::Transform> owner, int type, int64_t number, float offset, bool critical) {
  Play2(owner, type, number, 0, offset, critical);
}

void EmitComponent::Play2(Engine::Ref<Engine::Transform> owner, int type, int64_t number, float x_offset,
                          float y_offset, bool /*critical*/) {
  _owner = owner;
  ShowText(type, number);
  // Needs the new text, because the size comes from the text field, and `UpdatePosition` later
  // lifts the number by its height.
  UpdateLayout();
  EmitManager::inst().view->AddChild(*this);
  StartTweens({x_offset, y_offset});
}

void EmitComponent::Cancel() {
  if (Parent()) Tweener::KillAllOf(*this);
  OnCompleted();
}

void EmitComponent::ShowText(int type, int64_t number) {
  const Look look = LookOf(type);
  EmitManager& manager = EmitManager::inst();
  _numberText->SetFontUrl(manager.FontOrPlain(manager.*look.font));
  _numberText->text = fmt::format("{}{}", look.prefix, number);
}

void EmitComponent::UpdateLayout() {
  SetSize({_symbolLoader->Width() + _numberText->Width(), std::max(_symbolLoader->Height(), _numberText->Height())});
  _symbolLoader->position.y = (Height() - _symbolLoader->Height()) / 2;
}

// The rise takes 0.65 seconds, and the growth inside it is done after 0.3 and holds. The sequence
// then delays the falling group by 0.65, so a run lasts 0.95 seconds.
void EmitComponent::StartTweens(Vector2 start) {
  const Vector2 top = start + RangeFloatingVector();
  const auto rising = std::make_shared<TweenParrallel>();
  rising->Add(Drive(Tweener::To(start, top, kRiseTime), &EmitComponent::UpdatePosition));
  rising->Add(Drive(Tweener::To(scale.x, kPoppedScale, kPopTime), &EmitComponent::UpdateScale));

  Tweener& fall = Drive(Tweener::To(top, top + RangeFloatingDownVector(), kFallTime), &EmitComponent::UpdatePosition);
  Tweener& fade = Drive(Tweener::To(alpha, 0, kFallTime), &EmitComponent::UpdateAlpha);
  // Starts from the constant because `scale.x` still has its resting value when the tweens are
  // made. It lasts as long as `fall` and `fade`, so its completion can end the whole run.
  Tweener& shrink = Drive(Tweener::To(kPoppedScale, 1, kFallTime), &EmitComponent::UpdateScale);
  fall.ease = Engine::Ease::InQuad;
  shrink.onComplete = {this, &EmitComponent::OnCompleted};
  const auto falling = std::make_shared<TweenParrallel>();
  for (Tweener* tweener : {&fall, &fade, &shrink}) falling->Add(*tweener);

  const auto sequence = std::make_shared<TweenSequence>();
  sequence->AddGroup(*rising);
  // Comes after the group is filled, since `AddGroup` passes the delay on to the members present
  // at that moment.
  sequence->AddGroup(*falling);
}

EmitComponent::Tweener& EmitComponent::Drive(const std::shared_ptr<Tweener>& tweener,
                                             void (EmitComponent::*update)(const Tweener&)) {
  // The target ties the tween to this number, so that `Cancel` can kill all of its tweens
  // together.
  tweener->SetTarget(shared_from_this());
  tweener->onUpdate = {this, update};
  return *tweener;
}

void EmitComponent::UpdatePosition(const Tweener& tweener) {
  const auto camera = Engine::Camera::Main();
  // When the owner or the main camera is gone there is no point to follow, so the run ends early.
  if (!_owner || !camera) return Cancel();
  const Vector2 screen = camera->WorldToScreenPoint(_owner->Position() + Engine::Vector3::Up() * OFFSET_ADDITION).XY();
  const Vector2 place = Stage::Root().GlobalToLocal(Stage::ToGlobal(screen)) + tweener.Value();
  // A local point of (400, 300), a tween value of (0, -70) and a height of 40 give y = 300 - 70 -
  // 40 = 190.
  position = {place.x, Engine::Mathf::Round(place.y - Height())};
}

void EmitComponent::UpdateScale(const Tweener& tweener) { scale = Vector2::One() * tweener.Value().x; }

void EmitComponent::UpdateAlpha(const Tweener& tweener) { alpha = tweener.Value().x; }

void EmitComponent::OnCompleted() {
  _owner = nullptr;
  // The pool takes its share before the view lets go, so the number still has an owner after its
  // removal.
  EmitManager::inst().ReturnComponent(*this);
  RemoveFromParent();
  Reset();
}

void EmitComponent::Reset() {
  alpha = 1;
  position = kOffScreen;
  scale = Vector2::One();
}

}  // namespace Presentation
