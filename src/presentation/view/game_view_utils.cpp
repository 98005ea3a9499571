/*
 * Fits the camera to screens narrower than the design. `CaculateScal` compares the two aspects and
 * leaves its result in the static `m_scale`, which `CameraScale` reads and fills on demand.
 * `Describe` exposes these values by name, and its setter for `CameraScale` writes straight into
 * `m_scale`.
 */
#include "presentation/view/game_view_utils.h"

#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/screen.h"

namespace Presentation {
namespace {

using Engine::Screen;
using Engine::ToText;

constexpr float kEpsilon = 0.0001f;

}  // namespace

void GameViewUtils::Describe(Engine::Type<GameViewUtils>& type) {
  type.StaticProperty("Portrait", &m_portrait)
      .StaticProperty("m_scale", &m_scale)
      .StaticProperty("CameraScale", &CameraScale, [](float scale) { m_scale = scale; })
      .StaticProperty("DefaultName", &DefaultName)
      .StaticProperty("GameSceneName", &GameSceneName)
      .StaticProperty("GameDisplayWidth", &GameDisplayWidth)
      .StaticProperty("GameDisplayHeight", &GameDisplayHeight)
      .StaticProperty("EditorDisplayWidth", &EditorDisplayWidth)
      .StaticProperty("EditorDisplayHeigth", &EditorDisplayHeigth)
      .StaticProperty("DisplayRow", &DisplayRow)
      .StaticProperty("DisplayColumn", &DisplayColumn)
      .Static("GetScale", &GetScale)
      .Static("CaculateScal", &CaculateScal)
      .Method("GetDeffDisplaySet", &GameViewUtils::GetDeffDisplaySet);
}

float GameViewUtils::CameraScale() {
  // Zero or less stands for not worked out yet, so setting the `CameraScale` property to 0 makes
  // the next read compute it again.
  if (m_scale <= kEpsilon) CaculateScal();
  return m_scale;
}

void GameViewUtils::CaculateScal() {
  const float screen = Screen::Size().x / Screen::Size().y;
  const float design = GameDisplayWidth() / GameDisplayHeight();
  m_scale = 1;
  if (std::abs(screen - design) <= kEpsilon) return;
  // A screen of 2048 by 1536 has aspect 1.3333 against the landscape design's 1.7778, which gives
  // a scale of about 1.3333. A wider screen only logs its ratio and keeps 1.
  if (screen < design) {
    m_scale = design / screen;
    Engine::Log::Info("CameraAdjust:1adjustor:{},device_aspect:{}device_width:{}device_height:{},standard_aspect{}",
                      ToText(m_scale), ToText(screen), Screen::Width(), Screen::Height(), ToText(design));
  } else {
    Engine::Log::Info("CameraAdjust:2m_scale:{}", ToText(screen / design));
    Engine::Log::Info("CameraAdjust:3m_scale:{}", ToText(m_scale));
  }
}

float GameViewUtils::GetScale() { return Screen::Size().y / S_Landscape_height; }

bool GameViewUtils::GetDeffDisplaySet() const { return Screen::Size() == m_old; }

}  // namespace Presentation
