/*
 * Steps a sprite renderer through a list of sprites on a repeating timer. Enabling a book that is
 * set to play starts the timer, disabling cancels it, and Advance moves the frame index and shows
 * its sprite. m_autoPlay doubles as the playing flag, which is how a paused book resumes when
 * enabled.
 */
#include "presentation/ambient/flip_book.h"

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace Presentation {
namespace {

using Engine::kVisibleToLua;

constexpr float kLongestFirstDelay = 0.016f;  // Spreads the copies of one frame over two.

}  // namespace

void FlipBook::Describe(Engine::Type<FlipBook>& type) {
  type.Field("m_cur_sprite", &FlipBook::m_cur_sprite, kVisibleToLua)
      .Field("m_cur_frame", &FlipBook::m_cur_frame, kVisibleToLua)
      .Field("m_update_rate", &FlipBook::m_update_rate, kVisibleToLua)
      .Field("m_autoPlay", &FlipBook::m_autoPlay, kVisibleToLua)
      .Field("m_isNeat", &FlipBook::m_isNeat, kVisibleToLua);
}

void FlipBook::OnCreate() {
  m_renderer = GetComponent<Engine::SpriteRenderer>();
  if (m_autoPlay && !m_isNeat) m_cur_frame = Engine::Random::Range(0, static_cast<int>(m_cur_sprite.size()));
}

void FlipBook::OnEnable() {
  if (m_autoPlay) StartTimer();
}

void FlipBook::StartTimer() {
  CancelInvoke();  // One that was told to play while hidden has a timer already.
  // Only the first delay is random; later steps come m_update_rate apart.
  InvokeRepeating({this, &FlipBook::Advance}, Engine::Random::Range(0.0f, kLongestFirstDelay), m_update_rate);
}

void FlipBook::Play() {
  // A book that is already playing keeps its timer and its rhythm.
  if (!std::exchange(m_autoPlay, true)) StartTimer();
}

void FlipBook::Stop() {
  if (!std::exchange(m_autoPlay, false)) return;
  CancelInvoke();
  // m_cur_frame stays where it was, so a later Play goes on from there.
  m_renderer->sprite = Engine::At(m_cur_sprite, 0);
}

void FlipBook::Advance() {
  // ssize is signed, so an empty list compares with -1 and gives 0, where an unsigned size would
  // wrap.
  m_cur_frame = m_cur_frame >= std::ssize(m_cur_sprite) - 1 ? 0 : m_cur_frame + 1;
  m_renderer->sprite = Engine::At(m_cur_sprite, m_cur_frame);
}

void TextureSheetAnimationSimple::Describe(Engine::Type<TextureSheetAnimationSimple>& type) {
  type.Static("PlayS", &PlayS).Static("StopS", &StopS);
}

void TextureSheetAnimationSimple::Advance() {
  try {
    FlipBook::Advance();
  } catch (const std::exception& error) {
    Engine::Log::Error("{}", error.what());
  }
}

}  // namespace Presentation
