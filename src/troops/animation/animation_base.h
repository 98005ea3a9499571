// Draws one soldier or city figure as a flip-book in eight directions, on a frame clock of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/resources/pool_item.h"
#include "engine/base/interned_text.h"
#include "engine/scene/behaviour.h"
#include "troops/animation/sprite_sheets.h"
#include "troops/animation/sprite_state.h"
#include "troops/description/troop_enums.h"

namespace Engine {
class Material;
class SpriteRenderer;
}  // namespace Engine

namespace Troop {

class Cell;

/// A state with no sheet throws from `SetState`, `GetFrameCount` and the update rates; the other operations cope.
class AnimationBase : public Engine::Behaviour, public Tolvane::IPoolItem {
 public:
  static void Describe(Engine::Type<AnimationBase>& type);

  using ENMU_SPRITE_STATE = Troop::ENMU_SPRITE_STATE;
  using ENUM_FADE_STATE = Troop::ENUM_FADE_STATE;
  static constexpr int ATTACK_STATE = static_cast<int>(ENMU_SPRITE_STATE::FIGHT);

  /// Set by scripts. Nobody shoots while it is above 3.
  static inline int curMapViewLevel = 0;

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { CancelInvokeSelf(); }
  void OnSpawn() override;
  void OnDespawn() override {}

  /// One step to the next frame. A failure is logged.
  void UpdateAnimation();

  /// Both do nothing when `state` is current. Without `start_frame`, a random one.
  void SetState(ENMU_SPRITE_STATE state, bool loop);
  virtual void SetState(ENMU_SPRITE_STATE state, int start_frame, bool loop);
  /// `direction` is degrees clockwise from north; `rotate_sprite` turns the sprite by what the eight leave over.
  virtual void SetDirection(float direction, bool rotate_sprite);

  int GetFrameCount(ENMU_SPRITE_STATE state) const;
  /// Seconds a frame.
  float GetUpdateRate(ENMU_SPRITE_STATE state) const;
  void SetUpdateRate(ENMU_SPRITE_STATE state, float update_rate);

  /// Neither fades on a crowded screen.
  void FadeIn();
  bool Fadeout();

  /// Takes all three only when `path` is one of `m_enable_particle_path`. The attack window stays as it was made.
  void SetParticleParams(const std::string& path, int state, int frame);
  void SetCurLodForParticle(int lod);
  void ReleaseParticle() { m_attach_particle_path = {}; }
  bool IsAttacking() const;

  /// Starts the frame clock with `time` seconds on it.
  void InvokeRepeatingSelf(float time, float repeatRate);
  void CancelInvokeSelf() { m_clockRunning = false; }

  ENMU_SPRITE_STATE CurState() const { return m_curState; }
  int CurFrame() const { return m_curFrame; }
  int CurDirection() const { return m_curDirection; }
  int CurFullDirection() const { return m_curFullDirection; }
  /// How many frames the clock stepped in its last tick.
  int ElapseFrame() const { return m_elapseFrame; }
  ENUM_FADE_STATE FadeState() const { return m_fadeState; }
  const SpriteSheets& Sheets() const { return m_state; }
  Engine::Ref<Engine::SpriteRenderer> Renderer() const { return m_sprite_render; }
  /// Whether the unit shows `state` where it is turned: always, unless it was marked incomplete.
  bool Shows(ENMU_SPRITE_STATE state) const;
  /// Its template's faults have been reported: from now on it keeps its last frame where a sheet is missing, and
  /// draws nothing without its renderer, instead of failing at each switch and each frame.
  void MarkIncomplete() { m_sheetsComplete = false; }

 protected:
  static bool IsCrowded();

  /// What `UpdateAnimation` guards.
  virtual void StepFrame();
  void Show(int state, int direction, int frame);
  void FindUnit();
  Engine::Ref<Cell> Unit() const { return m_cell; }
  void ReportNoProjectile() const;

 private:
  void SwitchSheets();
  void RestartClock();
  void DrawTailLength();
  /// Answers the idle frame to show in the pause between two attacks, or -1.
  int AdvanceCrowdedAttack(int frame_count);
  void Advance(int frame_count);
  bool InAttackPhase() const;

  void BeginFade(ENUM_FADE_STATE fade, float alpha);
  void RunFade();
  Engine::Routine FadeRoutine();
  void StepFade();
  void FinishFadeIn();

  // What every frame touches lies together.
  bool m_clockRunning = false;
  bool m_sheetsComplete = true;
  bool m_loop = true;
  float m_accumulator = 0;
  float m_frameTime = 0.33f;
  int m_elapseFrame = 0;
  int m_curFrame = 0;
  ENMU_SPRITE_STATE m_curState = ENMU_SPRITE_STATE::IDLE;
  int m_curDirection = 0;
  int m_curFullDirection = 0;
  // The sheet on show. A script may write the state or the direction without switching it.
  int m_sheetState = 0;
  int m_sheetDirection = 0;
  int m_firstAttackFrame = 0;
  int m_lastAttackFrame = 0;
  SpriteSheets m_state;
  Engine::Ref<Engine::SpriteRenderer> m_sprite_render;
  Engine::Ref<Cell> m_cell;

  int m_tailCounter = 0;
  int m_tailLength = 8;
  int m_atk_additional_num = 8;
  float m_playing_random_offset = 0.016f;
  ENUM_FADE_STATE m_fadeState = ENUM_FADE_STATE::NONE;
  bool m_enable_fade = true;
  Engine::RoutineHandle m_fade;
  std::shared_ptr<Engine::Material> m_fade_out_mat;
  std::shared_ptr<Engine::Material> m_normal_mat;

  SpriteSheets m_shadow_state;                          // Only carried for scripts,
  ENMU_SQUARE_STAT m_fState = ENMU_SQUARE_STAT::FIGHT;  // as this is.
  std::vector<std::string> m_enable_particle_path;
  Engine::InternedText m_attach_particle_path_big;
  Engine::InternedText m_attach_particle_path_small;

 protected:
  Engine::InternedText m_attach_particle_path;
  int m_attach_particle_trigger_frame = -1;
  int m_attach_particle_trigger_state = -1;
  std::vector<Engine::Vector3> m_fire_offset;  // By full direction; y is not used.
};

}  // namespace Troop
