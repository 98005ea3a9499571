/*
 * Plays a sprite flip-book: `Update` turns elapsed time into whole frames, `UpdateAnimation`
 * guards the step, and `StepFrame` moves the frame number and puts a sprite on the renderer. The
 * current state and direction are kept apart from the sheet on show, and `SwitchSheets` brings
 * them into line and restarts the clock. On a crowded screen the fight animation gets pauses of
 * random length filled with idle frames, and new fades do not begin. A fade runs as a routine
 * beside the frame clock, steered by `m_fadeState`.
 */
#include "troops/animation/animation_base.h"

#include <algorithm>
#include <set>

#include "engine/base/lasting.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "troops/animation/archery.h"
#include "troops/units/cell.h"
#include "worldmap/lod/level_detail_scaler_manager.h"

/// Content gives sheets as a list of states, and a clone shares them.
template <>
struct Engine::Convert<Troop::SpriteSheets> {
  static constexpr Shape kShape{Shape::Collection};

  static Troop::SpriteSheets Read(const Reader& reader) {
    return Troop::SpriteSheets(ReadValue<Troop::SpriteSheets::States>(reader));
  }
  static void Write(Writer& writer, Troop::SpriteSheets sheets) { WriteValue(writer, sheets.Edit()); }
};

namespace Troop {
namespace {

using Engine::Mathf::ToInt;

// Template names already reported by `ReportNoProjectile`, which reaches the set through
// `Engine::Lasting` by this type.
struct SilentShooters : std::set<std::string, std::less<>> {};

constexpr int kIdle = static_cast<int>(ENMU_SPRITE_STATE::IDLE);
// Cannot clash with a real pause frame, since those are remainders of a counter that starts at 0.
constexpr int kNoIdleFrame = -1;
// Caps playback at about 24 frames a second and keeps the divisor in `Update` above zero, even for
// a rate of 0 or less.
constexpr float kShortestFrameTime = 0.0416f;
constexpr float kFadeRate = 3;  // Alpha a second.

/// Scripts and content may give any number for a frame.
int Plus(int frame, int64_t count) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in 64 bits, so the largest int plus 1 is clamped back to the largest int
  // instead of overflowing.
  return static_cast<int>(std::clamp<int64_t>(frame + count, Limits::min(), Limits::max()));
}

// Swallows `Engine::Error` alone; other exceptions pass through. What the step changed before it
// threw stays changed.
template <class Step>
bool Quietly(const Step& step) {
  try {
    step();
    return true;
  } catch (const Engine::Error&) {
    return false;
  }
}

}  // namespace

bool AnimationBase::IsCrowded() { return WorldMap::LevelDetailScalerManager::Required().isGreatManySqureInScreen(); }

void AnimationBase::OnCreate() {
  FindUnit();
  m_fState = ENMU_SQUARE_STAT::FIGHT;
  // The attack window is the trigger frame and one frame on either side: a trigger at 5 gives 4 to
  // 6. It is worked out here once, from the value the trigger has at creation.
  m_firstAttackFrame = Plus(m_attach_particle_trigger_frame, -1);
  m_lastAttackFrame = Plus(m_attach_particle_trigger_frame, 1);
  if (m_attach_particle_path.empty()) ReportNoProjectile();
}

// A unit not marked incomplete answers true without a lookup, so a missing sheet comes to light as
// a throw in `SwitchSheets` instead of being passed over here.
bool AnimationBase::Shows(ENMU_SPRITE_STATE state) const {
  return m_sheetsComplete || m_state.Has(static_cast<int>(state), m_curDirection);
}

// A unit that never shoots needs no projectile, so the note is for those that do, and for each template only once.
void AnimationBase::ReportNoProjectile() const {
  if (!dynamic_cast<const IArchery*>(this)) return;
  // Clones of one template share one entry this way: "Archer(Clone)" is noted as "Archer".
  const std::string name = Engine::ReplaceAll(Name(), "(Clone)", "");
  if (!Engine::Lasting<SilentShooters>().insert(name).second) return;
  Engine::Log::Warning(
      "{}没有配置攻击特效: {} shoots nothing until its animator names a projectile template in "
      "m_attach_particle_path",
      name, name);
}

void AnimationBase::FindUnit() { m_cell = GetComponent<Cell>(); }

void AnimationBase::OnEnable() {
  if (m_state.Has(kIdle, 0)) {
    // A random start keeps units that are enabled together from moving in step. The frame is drawn
    // from the idle sheet whatever the current state; if it lies past the end of another sheet,
    // the next step wraps it.
    m_curFrame = Engine::Random::Range(0, static_cast<int>(m_state.Frames(kIdle, 0).size()));
  }
  m_tailCounter = 0;
  RestartClock();
  if (m_fadeState != ENUM_FADE_STATE::NONE) {
    m_sprite_render->SetSharedMaterial(m_fade_out_mat);
    // `BeginFade` does not start the routine on a disabled component, so a fade begun then gets
    // going here.
    if (!m_fade.IsRunning()) RunFade();
  } else if (m_normal_mat && m_sprite_render) {
    m_sprite_render->SetSharedMaterial(m_normal_mat);
  }
}

void AnimationBase::OnSpawn() {
  // A fade that parking cut off belongs to the unit's last use.
  if (m_fadeState != ENUM_FADE_STATE::NONE) FinishFadeIn();
  m_fState = ENMU_SQUARE_STAT::FIGHT;
  // Asked first because `GetFrameCount` throws for a state with no sheet.
  if (m_state.Has(static_cast<int>(m_curState), m_curDirection)) {
    m_curFrame = Engine::Random::Range(0, GetFrameCount(m_curState));
  }
}

void AnimationBase::Update() {
  if (!m_clockRunning) return;
  m_accumulator += Engine::Time::Delta();
  // At most one sprite change happens per engine frame, however many animation frames fell due.
  // With a frame time of 0.1 and 0.25 seconds on the clock, two frames are due and 0.05 seconds
  // carry over to the next tick.
  if (!(m_accumulator > m_frameTime)) {
    m_elapseFrame = 0;
    return;
  }
  m_elapseFrame = ToInt(m_accumulator / m_frameTime);
  m_accumulator -= static_cast<float>(m_elapseFrame) * m_frameTime;
  // Skips all the due frames but one, which `UpdateAnimation` then steps itself. With 8 frames, at
  // frame 6 and 3 due, this gives 8, and `Advance` wraps it to 0.
  m_curFrame = Plus(m_curFrame, m_elapseFrame - 1);
  UpdateAnimation();
}

void AnimationBase::InvokeRepeatingSelf(float time, float repeatRate) {
  m_accumulator = time;
  m_frameTime = std::max(kShortestFrameTime, repeatRate);
  m_clockRunning = true;
}

void AnimationBase::RestartClock() {
  // A negative direction count means there is no rate to ask for, and the clock goes on with the
  // frame time it has. The random head start spreads out units that restart together.
  const bool has_rate = m_state.DirectionCount(static_cast<int>(m_curState)) >= 0;
  InvokeRepeatingSelf(Engine::Random::Range(0.0f, m_playing_random_offset),
                      has_rate ? GetUpdateRate(m_curState) : m_frameTime);
}

void AnimationBase::UpdateAnimation() {
  // A unit marked incomplete may lack its renderer or the sheet on show, and then skips the step.
  // Other units go on and have the failure logged.
  if (!m_sheetsComplete && (!m_sprite_render || !m_state.Has(m_sheetState, m_sheetDirection))) return;
  Engine::Guarded([this] { StepFrame(); });
}

void AnimationBase::StepFrame() {
  const auto frame_count = static_cast<int>(m_state.Frames(m_sheetState, m_sheetDirection).size());
  int idle_frame = kNoIdleFrame;
  // Only a fight on a crowded screen takes the path with pauses; the frame number then comes
  // either from the fight or from the pause.
  if (IsCrowded() && m_curState == ENMU_SPRITE_STATE::FIGHT) {
    idle_frame = AdvanceCrowdedAttack(frame_count);
  } else {
    Advance(frame_count);
  }

  const int frame = idle_frame == kNoIdleFrame ? m_curFrame : idle_frame;
  // Inside the window an attacking unit shows the fight sheet whatever state it is in. The test
  // uses the frame about to be shown, so it applies to pause frames too.
  if (frame >= m_firstAttackFrame && frame <= m_lastAttackFrame && InAttackPhase()) {
    Show(ATTACK_STATE, m_sheetDirection, frame);
  } else {
    Show(idle_frame == kNoIdleFrame ? m_sheetState : kIdle, m_sheetDirection, frame);
  }
}

void AnimationBase::Advance(int frame_count) {
  const int last = frame_count - 1;
  // With 8 frames, 6 moves on to 7. From 7 a looping state returns to 0, while one that does not
  // loop stays on 7.
  if (m_curFrame < last) {
    ++m_curFrame;
  } else if (m_loop || m_curFrame > last) {  // A tick that jumps over the end wraps even a state that does not loop.
    m_curFrame = 0;
  }
}

// `m_curFrame` rests on the last fight frame during the pause, and `m_tailCounter` counts the idle
// frames shown meanwhile. A tail length of 4 shows three of them, for counters 0, 1 and 2, and the
// next step draws a new length and restarts the fight at 0. Lengths 0 and 1 give no pause.
int AnimationBase::AdvanceCrowdedAttack(int frame_count) {
  const int last = frame_count - 1;
  if (m_curFrame != last) {
    m_curFrame = m_curFrame < last ? m_curFrame + 1 : 0;
    return kNoIdleFrame;
  }
  if (m_tailCounter + 1 < m_tailLength) {
    // The floor of 1 avoids a remainder by zero when the idle sheet is empty.
    return m_tailCounter++ % std::max(GetFrameCount(ENMU_SPRITE_STATE::IDLE), 1);
  }
  DrawTailLength();
  m_curFrame = 0;
  return kNoIdleFrame;
}

void AnimationBase::DrawTailLength() {
  m_tailCounter = 0;
  // The default of 8 draws from 0 to 8, so a pause lasts at most 7 idle frames.
  m_tailLength = Engine::Random::Range(0, Plus(m_atk_additional_num, 1));
}

void AnimationBase::Show(int state, int direction, int frame) {
  m_sprite_render->sprite = Engine::At(m_state.Frames(state, direction), frame);
}

bool AnimationBase::InAttackPhase() const { return m_cell && m_cell->isAttackState; }

bool AnimationBase::IsAttacking() const {
  // Either sign is enough: the current state is the one that triggers the projectile, or the
  // unit's cell says it is attacking.
  return static_cast<int>(m_curState) == m_attach_particle_trigger_state || InAttackPhase();
}

void AnimationBase::SetState(ENMU_SPRITE_STATE state, bool loop) {
  const bool changes = state != m_curState && Shows(state);
  SetState(state, m_curFrame, loop);
  if (changes) m_curFrame = Engine::Random::Range(0, GetFrameCount(state));
}

void AnimationBase::SetState(ENMU_SPRITE_STATE state, int start_frame, bool loop) {
  if (state == m_curState || !Shows(state)) return;
  m_curState = state;
  m_loop = loop;
  m_curFrame = start_frame;
  // A new state starts with a fresh pause, so a count left over from an earlier fight does not
  // shorten the next one.
  DrawTailLength();
  SwitchSheets();
}

void AnimationBase::SetDirection(float direction, bool rotate_sprite) {
  Quietly([&] {
    const SpriteFacing facing = SpriteFacing::Of(direction);
    Engine::SpriteRenderer& renderer = *m_sprite_render;
    renderer.flipX = facing.mirrored;
    if (rotate_sprite) {
      const Engine::Vector3 angles = renderer.GetTransform().EulerAngles();
      renderer.GetTransform().SetEulerAngles({angles.x, facing.remainder, angles.z});
    }
    // Mirrored directions share a stored one, so the full direction is updated before the early
    // return. Turning between two such directions flips the sprite without restarting the clock.
    m_curFullDirection = facing.full;
    if (facing.stored == m_curDirection) return;
    m_curDirection = facing.stored;
    SwitchSheets();
  });
}

void AnimationBase::SwitchSheets() {
  GetFrameCount(m_curState);  // With no such sheet, the last one stays on show.
  m_sheetState = static_cast<int>(m_curState);
  m_sheetDirection = m_curDirection;
  RestartClock();
}

int AnimationBase::GetFrameCount(ENMU_SPRITE_STATE state) const {
  return static_cast<int>(m_state.Frames(static_cast<int>(state), m_curDirection).size());
}

float AnimationBase::GetUpdateRate(ENMU_SPRITE_STATE state) const {
  return m_state.State(static_cast<int>(state)).m_update_rate;
}

void AnimationBase::SetUpdateRate(ENMU_SPRITE_STATE state, float update_rate) {
  Engine::At(*m_state.Edit(), static_cast<int>(state)).m_update_rate = update_rate;
  // `m_frameTime` holds a copy of the current state's rate, so a new rate takes effect only
  // through a restart. The rates of other states are picked up when the unit switches to them.
  if (state == m_curState) RestartClock();
}

void AnimationBase::FadeIn() {
  Quietly([this] {
    if (m_enable_fade && !IsCrowded()) BeginFade(ENUM_FADE_STATE::FADE_IN, 0);
  });
}

// True means a fade-out has begun or a running fade was turned around. On false nothing will fade,
// so a caller should not wait for it.
bool AnimationBase::Fadeout() {
  bool fades = false;
  Quietly([&] {
    if (!m_enable_fade || IsCrowded() || !GetGameObject().ActiveInHierarchy()) return;
    BeginFade(ENUM_FADE_STATE::FADE_OUT, 1);
    fades = true;
  });
  return fades;
}

void AnimationBase::BeginFade(ENUM_FADE_STATE fade, float alpha) {
  Engine::SpriteRenderer& renderer = *m_sprite_render;
  // A fade under way only turns around.
  if (std::exchange(m_fadeState, fade) != ENUM_FADE_STATE::NONE) return;
  renderer.SetSharedMaterial(m_fade_out_mat);
  renderer.color.a = alpha;
  if (IsActiveAndEnabled()) RunFade();
}

void AnimationBase::RunFade() {
  // Stopping the earlier routine first keeps two of them from stepping alpha at once.
  m_fade.Stop();
  m_fade = StartRoutine(FadeRoutine());
}

Engine::Routine AnimationBase::FadeRoutine() {
  while (m_fadeState != ENUM_FADE_STATE::NONE) {
    // The guard sits inside the loop, so a failed step does not end the fade. The state is read
    // afresh on each pass, which is how a turned fade changes direction without a new routine.
    Engine::Guarded([this] { StepFade(); });
    co_await Engine::NextFrame();
  }
}

void AnimationBase::StepFade() {
  float& alpha = m_sprite_render->color.a;
  // A full fade takes a third of a second; at 0.02 seconds a frame each step is 0.06, and 17 steps
  // complete it.
  const float step = kFadeRate * Engine::Time::Delta();
  if (m_fadeState == ENUM_FADE_STATE::FADE_IN) {
    alpha += step;
    if (alpha >= 1) FinishFadeIn();
  } else {
    // Clamping to exactly 0 is what makes the equality test below reliable. A finished fade-out
    // keeps the fade material on, unlike a finished fade-in.
    alpha = std::max(alpha - step, 0.0f);
    if (alpha == 0) m_fadeState = ENUM_FADE_STATE::NONE;
  }
}

void AnimationBase::FinishFadeIn() {
  m_fadeState = ENUM_FADE_STATE::NONE;
  m_sprite_render->color.a = 1;
  m_sprite_render->SetSharedMaterial(m_normal_mat);
}

void AnimationBase::SetParticleParams(const std::string& path, int state, int frame) {
  if (std::ranges::find(m_enable_particle_path, path) == m_enable_particle_path.end()) return;
  m_attach_particle_path = path;
  m_attach_particle_trigger_state = state;
  m_attach_particle_trigger_frame = frame;
}

void AnimationBase::SetCurLodForParticle(int lod) {
  if (lod > kFarthestLod) return;
  // The farthest level takes the big projectile and nearer ones the small. Levels beyond the
  // farthest change nothing, and neither does an empty path, so the projectile in use stays.
  const Engine::InternedText path = lod == kFarthestLod ? m_attach_particle_path_big : m_attach_particle_path_small;
  if (!path.empty()) m_attach_particle_path = path;
}

void AnimationBase::Describe(Engine::Type<AnimationBase>& type) {
  using Engine::kVisibleToLua;
  using Engine::Pick;
  using Self = AnimationBase;
  using enum Troop::ENMU_SPRITE_STATE;
  using enum Troop::ENUM_FADE_STATE;
  // `m_state` and `m_shadow_state` are each registered twice under one name: as a field bound to
  // the member, and as a property whose getter hands out `Edit()`.
  type.Field("m_state", &Self::m_state)
      .Property(
          "m_state", [](Self& self) { return self.m_state.Edit(); },
          [](Self& self, const SpriteSheets& sheets) { self.m_state = sheets; })
      .Field("m_shadow_state", &Self::m_shadow_state)
      .Property(
          "m_shadow_state", [](Self& self) { return self.m_shadow_state.Edit(); },
          [](Self& self, const SpriteSheets& sheets) { self.m_shadow_state = sheets; })
      .Field("m_sprite_render", &Self::m_sprite_render, kVisibleToLua)
      .Field("m_atk_additional_num", &Self::m_atk_additional_num, kVisibleToLua)
      .Field("m_enable_particle_path", &Self::m_enable_particle_path, kVisibleToLua)
      .Field("m_attach_particle_path", &Self::m_attach_particle_path, kVisibleToLua)
      .Field("m_attach_particle_path_big", &Self::m_attach_particle_path_big, kVisibleToLua)
      .Field("m_attach_particle_path_small", &Self::m_attach_particle_path_small, kVisibleToLua)
      .Field("m_attach_particle_trigger_frame", &Self::m_attach_particle_trigger_frame, kVisibleToLua)
      .Field("m_attach_particle_trigger_state", &Self::m_attach_particle_trigger_state, kVisibleToLua)
      .Field("m_fire_offset", &Self::m_fire_offset, kVisibleToLua)
      .Field("m_fade_out_mat", &Self::m_fade_out_mat, kVisibleToLua)
      .Field("m_normal_mat", &Self::m_normal_mat, kVisibleToLua)
      .Field("m_enable_fade", &Self::m_enable_fade)
      .Field("m_playing_random_offset", &Self::m_playing_random_offset, kVisibleToLua)
      .Field("m_fState", &Self::m_fState, kVisibleToLua)
      .Property("FormationState", &Self::m_fState)
      .Property("CurDirection", &Self::m_curDirection)
      .Property("CurFrame", &Self::m_curFrame)
      .Property("CurFullDirection", &Self::m_curFullDirection)
      .Property("CurState", &Self::m_curState)
      .Property("ElapseFrame", &Self::ElapseFrame)
      .Property("IsAttacking", &Self::IsAttacking)
      .StaticProperty("curMapViewLevel", &Self::curMapViewLevel)
      .Constant("ATTACK_STATE", ATTACK_STATE)
      .Method("FadeIn", &Self::FadeIn)
      .Method("Fadeout", &Self::Fadeout)
      .Method("GetFrameCount", &Self::GetFrameCount)
      .Method("GetUpdateRate", &Self::GetUpdateRate)
      .Method("OnDespawn", &Self::OnDespawn)
      .Method("OnDisable", &Self::OnDisable)
      .Method("OnSpawn", &Self::OnSpawn)
      .Method("ReleaseParticle", &Self::ReleaseParticle)
      .Method("SetCurLodForParticle", &Self::SetCurLodForParticle)
      .Method("SetDirection", &Self::SetDirection, {false})
      .Method("SetParticleParams", &Self::SetParticleParams)
      .Method("SetState", Pick<ENMU_SPRITE_STATE, bool>(&Self::SetState), {true})
      .Method("SetState", Pick<ENMU_SPRITE_STATE, int, bool>(&Self::SetState))
      .Method("SetUpdateRate", &Self::SetUpdateRate)
      .Method("UpdateAnimation", &Self::UpdateAnimation)
      .Enum<ENMU_SPRITE_STATE>("ENMU_SPRITE_STATE", {{"IDLE", IDLE},
                                                     {"MOVE", MOVE},
                                                     {"FIGHT", FIGHT},
                                                     {"RUN", RUN},
                                                     {"WORK", WORK},
                                                     {"CARRY", CARRY},
                                                     {"BUILD", BUILD},
                                                     {"FIREFIGHTING", FIREFIGHTING},
                                                     {"HIDE", HIDE},
                                                     {"NUM", NUM}})
      .Enum<ENUM_FADE_STATE>("ENUM_FADE_STATE",
                             {{"NONE", NONE}, {"FADE_IN", FADE_IN}, {"FADE_OUT", FADE_OUT}, {"NORMAL", NORMAL}});
}

}  // namespace Troop
